/*
 * Turns registry keys and values held in memory into REGEDIT4 text and back. Reading works in two
 * passes: continued lines are joined first, then each line is taken as a key header or as a value
 * whose name and data are split and decoded. Apart from blank lines and comments, a line that fits
 * neither makes the whole parse fail, so a partly read store is not handed out. Writing picks for
 * each value a form that the reader turns back into the same type and bytes.
 */
#include "RegistryFormat.h"

namespace talvane::platform {

namespace {

constexpr QByteArrayView kHeader("REGEDIT4");

// Serves for value names as well as key paths. Only ASCII letters fold; other bytes must match
// exactly.
bool samePath(QByteArrayView a, QByteArrayView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QByteArray quoted(QByteArrayView text) {
    QByteArray out = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    return out + '"';
}

// Reads a quoted string at text[pos]; pos moves past the closing quote.
std::optional<QByteArray> unquote(QByteArrayView text, qsizetype& pos) {
    if (pos >= text.size() || text[pos] != '"')
        return std::nullopt;
    QByteArray out;
    for (++pos; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '"') {
            ++pos;
            return out;
        }
        // A backslash escapes only another backslash or a quote; before anything else it stands
        // for itself.
        if (c == '\\' && pos + 1 < text.size() && (text[pos + 1] == '\\' || text[pos + 1] == '"'))
            ++pos;
        out += text[pos];
    }
    return std::nullopt;
}

std::optional<QByteArray> parseHexBytes(QByteArrayView text) {
    QByteArray out;
    const QByteArray compact = text.toByteArray().replace(' ', "").replace('\t', "");
    // An empty list is a value of no bytes, but an empty part within a list, as in 01,,02, fails
    // the whole value.
    if (compact.isEmpty())
        return out;
    for (const QByteArray& part : compact.split(',')) {
        bool ok = false;
        const uint byte = part.toUInt(&ok, 16);
        if (!ok || part.size() > 2 || byte > 0xFF)
            return std::nullopt;
        out += char(byte);
    }
    return out;
}

std::optional<RegValue> parseData(QByteArray name, QByteArrayView data) {
    RegValue value{std::move(name), 0, {}};
    if (data.startsWith('"')) {
        qsizetype pos = 0;
        const auto text = unquote(data, pos);
        if (!text || pos != data.size())
            return std::nullopt;
        value.type = 1;
        // The quoted form leaves out the closing NUL that the stored bytes include: "abc" becomes
        // four bytes.
        value.data = *text + '\0';
        return value;
    }
    if (data.startsWith("dword:")) {
        const QByteArrayView digits = data.sliced(6);
        bool ok = false;
        const uint number = digits.toByteArray().toUInt(&ok, 16);
        if (!ok || digits.isEmpty() || digits.size() > 8)
            return std::nullopt;
        value.type = 4;
        // Low byte first, as the registry stores it: dword:0000000a gives 0A 00 00 00.
        for (int i = 0; i < 4; ++i)
            value.data += char((number >> (8 * i)) & 0xFF);
        return value;
    }
    qsizetype colon = data.indexOf(':');
    if (colon < 0)
        return std::nullopt;
    const QByteArrayView kind = data.first(colon);
    if (kind == "hex") {
        value.type = 3;
    } else if (kind.startsWith("hex(") && kind.endsWith(')')) {
        bool ok = false;
        // The type stands between the brackets in hexadecimal: hex(2) is 6 long, so one character
        // is taken from offset 4.
        value.type = kind.sliced(4, kind.size() - 5).toByteArray().toUInt(&ok, 16);
        if (!ok)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    const auto bytes = parseHexBytes(data.sliced(colon + 1));
    if (!bytes)
        return std::nullopt;
    value.data = *bytes;
    return value;
}

QByteArray formatData(const RegValue& value) {
    const QByteArrayView data(value.data);
    // Text goes in quotes when it is one line of text with its one NUL at the end.
    const QByteArrayView text = data.chopped(data.isEmpty() ? 0 : 1);
    // Text without its NUL, or with two, goes out as hex instead: reading the quoted form adds
    // exactly one NUL and would change the bytes.
    if (value.type == 1 && data.endsWith('\0') && !text.contains('\0') && !text.contains('\r') &&
        !text.contains('\n'))
        return quoted(text);
    if (value.type == 4 && data.size() == 4) {
        quint32 number = 0;
        for (int i = 3; i >= 0; --i)
            number = (number << 8) | quint8(data[i]);
        return "dword:" + QByteArray::number(number, 16).rightJustified(8, '0');
    }
    // Also takes a type 4 value that is not four bytes long, which the dword form could not give
    // back.
    QByteArray out = "hex(" + QByteArray::number(value.type, 16) + "):";
    for (qsizetype i = 0; i < data.size(); ++i) {
        if (i)
            out += ',';
        out += QByteArray::number(quint8(data[i]), 16).rightJustified(2, '0');
    }
    return out;
}

// Where a value line's data begins (after "name"= or @=), or -1.
qsizetype dataStart(QByteArrayView line, QByteArray* name) {
    // The name is read before '=' is looked for, so an '=' inside a quoted name does not split the
    // line. For @="x" the result is 2.
    qsizetype pos = 0;
    if (line.startsWith('@')) {
        pos = 1;
        name->clear();
    } else if (const auto quotedName = unquote(line, pos)) {
        *name = *quotedName;
    } else {
        return -1;
    }
    return pos < line.size() && line[pos] == '=' ? pos + 1 : -1;
}

// Physical lines, trimmed, with continued hex data joined: regedit breaks long
// hex values over several lines, each but the last ending in a backslash.
QList<QByteArray> logicalLines(QByteArrayView text) {
    QList<QByteArray> lines;
    QByteArray pending;
    for (QByteArray line : text.toByteArray().split('\n')) {
        // Trimming also drops the CR of a CRLF line end.
        line = pending + line.trimmed();
        pending.clear();
        QByteArray name;
        const qsizetype data = dataStart(line, &name);
        if (data > 0 && line.endsWith('\\') &&
            QByteArrayView(line).sliced(data).trimmed().startsWith("hex")) {
            pending = line.chopped(1);
            continue;
        }
        lines << line;
    }
    // The text ended in a continuation; what was gathered is kept so that the parser still judges
    // it.
    if (!pending.isEmpty())
        lines << pending;
    return lines;
}

} // namespace

RegValue* RegKeyData::value(QByteArrayView name) {
    for (RegValue& v : values)
        if (samePath(v.name, name))
            return &v;
    return nullptr;
}

const RegValue* RegKeyData::value(QByteArrayView name) const {
    // The shared lookup changes nothing, and its result is const again on return.
    return const_cast<RegKeyData*>(this)->value(name);
}

// The pointer leads into keys, so appending a key may leave it dangling.
RegKeyData* RegDocument::key(QByteArrayView path) {
    for (RegKeyData& k : keys)
        if (samePath(k.path, path))
            return &k;
    return nullptr;
}

const RegKeyData* RegDocument::key(QByteArrayView path) const {
    return const_cast<RegDocument*>(this)->key(path);
}

bool RegDocument::isStorableName(QByteArrayView name) {
    return !name.contains('\r') && !name.contains('\n');
}

// A leading '-' is refused because parse() rejects a header starting with "[-", and with it the
// whole store.
bool RegDocument::isStorablePath(QByteArrayView path) {
    return !path.isEmpty() && isStorableName(path) && !path.contains(']') && !path.startsWith('-');
}

bool RegDocument::hasKey(QByteArrayView path) const {
    for (const RegKeyData& k : keys) {
        const QByteArrayView p(k.path);
        // The backslash test keeps a mere prefix from counting: with only
        // HKEY_LOCAL_MACHINE\Software listed, HKEY_LOCAL_MACHINE exists but
        // HKEY_LOCAL_MACHINE\Soft does not.
        if (samePath(p, path) ||
            (p.size() > path.size() && p[path.size()] == '\\' && samePath(p.first(path.size()), path)))
            return true;
    }
    return false;
}

std::optional<RegDocument> RegDocument::parse(QByteArrayView text) {
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    const QList<QByteArray> lines = logicalLines(text);
    if (lines.isEmpty() || lines.front() != kHeader)
        return std::nullopt;
    RegDocument doc;
    RegKeyData* current = nullptr;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        if (line.isEmpty() || line.startsWith(';'))
            continue;
        if (line.startsWith('[')) {
            if (!line.endsWith(']') || line.size() < 3 || line.startsWith("[-"))
                return std::nullopt;
            const QByteArray path = line.sliced(1, line.size() - 2);
            // A path listed again adds to the earlier key, so parsing leaves no duplicate keys.
            current = doc.key(path);
            if (!current) {
                doc.keys.append({path, {}});
                // Taken after the append, which may move the list's elements; current is looked up
                // anew at each header.
                current = &doc.keys.back();
            }
            continue;
        }
        // A value before the first header belongs to no key.
        if (!current)
            return std::nullopt;
        QByteArray name;
        const qsizetype data = dataStart(line, &name);
        if (data < 0)
            return std::nullopt;
        auto value = parseData(name, QByteArrayView(line).sliced(data).trimmed());
        if (!value)
            return std::nullopt;
        // The last of several values with one name wins, in the first one's place.
        if (RegValue* existing = current->value(name))
            *existing = std::move(*value);
        else
            current->values.append(std::move(*value));
    }
    return doc;
}

// Names and paths are written unchecked, so they must already satisfy isStorableName() and
// isStorablePath() or the text may not read back.
QByteArray RegDocument::format() const {
    QByteArray out = kHeader.toByteArray() + "\n";
    for (const RegKeyData& k : keys) {
        out += "\n[" + k.path + "]\n";
        for (const RegValue& v : k.values)
            out += (v.name.isEmpty() ? QByteArray("@") : quoted(v.name)) + '=' + formatData(v) + '\n';
    }
    return out;
}

} // namespace talvane::platform
