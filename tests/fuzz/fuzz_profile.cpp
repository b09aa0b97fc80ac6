// Random settings files, then random reads and writes of random names: no
// crash, a write reads back as written, and nothing outside its line changes.
#include "platform/ProfileText.h"

#include "FuzzSupport.h"

using talvane::platform::ProfileText;

namespace {

// Names compare without the blanks around them: white space and ^Z.
QByteArray bare(QByteArray name) {
    // From \t to \r is bytes 9 to 13, so line breaks count as blanks too.
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r') || c == '\x1A'; };
    while (!name.isEmpty() && blank(name.front()))
        name.remove(0, 1);
    while (!name.isEmpty() && blank(name.back()))
        name.chop(1);
    return name;
}

bool sameName(const QByteArray& a, const QByteArray& b) {
    return bare(a).compare(bare(b), Qt::CaseInsensitive) == 0;
}

// The bytes a write replaced must lie inside one line.
void requireOneLine(QByteArray before, const QByteArray& after) {
    // The written bytes are expected without the byte order mark. Left in here, it would differ at
    // the first byte, and the replaced part would seem to start at the top of the file.
    if (before.startsWith("\xEF\xBB\xBF"))
        before.remove(0, 3);
    qsizetype prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    // Stopping at the prefix keeps the two matches from overlapping. From "k=1\n" to "k=12\n" the
    // prefix is 3 and the suffix 1, so nothing counts as replaced.
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const QByteArray replaced = before.mid(prefix, before.size() - prefix - suffix);
    require(!replaced.contains('\r') && !replaced.contains('\n'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzedDataProvider data(bytes, size);
    ProfileText text(take(data, 4096));
    // Each round uses up at least one byte while any remain, so the loop ends; strings taken after
    // that are empty.
    while (data.remaining_bytes() > 0) {
        const QByteArray section = take(data, 24), key = take(data, 24), value = take(data, 64);
        const QByteArray otherSection = take(data, 24), otherKey = take(data, 24);
        const bool write = data.ConsumeBool();
        // Read before the write, because setValue changes text in place.
        const auto otherBefore = text.value(otherSection, otherKey);
        if (!write || !ProfileText::isWritable(section, key, value)) {
            text.value(section, key);
            continue;
        }
        const QByteArray before = text.bytes();
        text.setValue(section, key, value);
        require(text.value(section, key) == value);
        requireOneLine(before, text.bytes());
        // Another spelling of the written name, such as " KEY" for "key", may change its value
        // along with it.
        if (!(sameName(section, otherSection) && sameName(key, otherKey)) &&
            text.value(otherSection, otherKey) != otherBefore) {
            // Percent-encoding keeps line breaks, null bytes and other unprintable bytes visible
            // on one line each.
            std::fprintf(stderr, "wrote [%s] %s=%s; other [%s] %s\nbefore: %s\nafter: %s\n",
                         section.toPercentEncoding().constData(), key.toPercentEncoding().constData(),
                         value.toPercentEncoding().constData(), otherSection.toPercentEncoding().constData(),
                         otherKey.toPercentEncoding().constData(), before.toPercentEncoding().constData(),
                         text.bytes().toPercentEncoding().constData());
            require(false);
        }
    }
    return 0;
}
