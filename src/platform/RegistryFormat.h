#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

namespace talvane::platform {

struct RegValue {
    QByteArray name; // empty: the key's default value
    quint32 type = 0;
    QByteArray data; // exactly the stored bytes
};

struct RegKeyData {
    QByteArray path; // full path with the root's name, e.g. HKEY_LOCAL_MACHINE\Software\Talvane
    QList<RegValue> values;

    RegValue* value(QByteArrayView name);
    const RegValue* value(QByteArrayView name) const;
};

// The registry store as REGEDIT4 text: REG_SZ as "text", REG_DWORD as
// dword:0000000a, everything else as hex(N):.. bytes.
struct RegDocument {
    QList<RegKeyData> keys;

    RegKeyData* key(QByteArrayView path);
    const RegKeyData* key(QByteArrayView path) const;
    // A key exists when it or a key below it is listed.
    bool hasKey(QByteArrayView path) const;

    // Names and key paths the text format can carry (no line breaks; no ']' in a path).
    static bool isStorableName(QByteArrayView name);
    static bool isStorablePath(QByteArrayView path);

    // Nothing when the text is not a store this program can read whole.
    static std::optional<RegDocument> parse(QByteArrayView text);
    QByteArray format() const;
};

} // namespace talvane::platform
