// Random registry stores: no crash, what parses formats back to the same
// store, and a value written reads back exactly with the others unchanged.
#include "platform/RegistryFormat.h"

#include "FuzzSupport.h"

using namespace talvane::platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzedDataProvider data(bytes, size);
    auto doc = RegDocument::parse(take(data, 4096));
    if (!doc)
        doc = RegDocument{};
    const QByteArray text = doc->format();
    const auto again = RegDocument::parse(text);
    require(again && again->format() == text);

    // Key paths never hold a line break or a closing bracket the format cannot carry.
    QByteArray path = "HKEY_LOCAL_MACHINE\\" + take(data, 32);
    path.replace('\r', ' ').replace('\n', ' ').replace(']', ')');
    path = path.trimmed();
    if (!RegDocument::isStorablePath(path))
        return 0;
    const QByteArray name = take(data, 32);
    const quint32 type = data.ConsumeIntegralInRange<quint32>(0, 11);
    const QByteArray value = take(data, 128);
    if (!RegDocument::isStorableName(name))
        return 0;
    RegKeyData* key = doc->key(path);
    if (!key) {
        doc->keys.append({path, {}});
        key = &doc->keys.back();
    }
    if (RegValue* existing = key->value(name))
        *existing = {existing->name, type, value};
    else
        key->values.append({name, type, value});
    const RegDocument written = *doc;
    const auto read = RegDocument::parse(written.format());
    if (!read)
        std::fprintf(stderr, "unreadable: %s\n", written.format().toPercentEncoding().constData());
    require(read.has_value());
    for (const RegKeyData& k : written.keys) {
        const RegKeyData* back = read->key(k.path);
        require(back != nullptr);
        for (const RegValue& v : k.values) {
            const RegValue* r = back->value(v.name);
            require(r != nullptr && r->type == v.type && r->data == v.data);
        }
    }
    return 0;
}
