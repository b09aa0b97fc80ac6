#include "ProfileText.h"

namespace talvane::platform {

namespace {

constexpr QByteArrayView kUtf8Bom("\xEF\xBB\xBF");

// Blanks as the profile functions see them: white space, and ^Z, the old DOS
// end-of-file mark.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n' || c == '\x1A';
}

QByteArrayView trimmed(QByteArrayView text) {
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isBlank(text[from]))
        ++from;
    while (to > from && isBlank(text[to - 1]))
        --to;
    return text.sliced(from, to - from);
}

bool sameName(QByteArrayView a, QByteArrayView b) {
    a = trimmed(a);
    b = trimmed(b);
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A line's text as the parser sees it: a NUL byte ends it.
QByteArrayView parsedText(QByteArrayView line) {
    const qsizetype nul = line.indexOf('\0');
    return nul < 0 ? line : line.first(nul);
}

// The section name when the line is a header: '[' first, the last ']' closes it.
std::optional<QByteArrayView> headerName(QByteArrayView text) {
    text = trimmed(text);
    if (!text.startsWith('['))
        return std::nullopt;
    const qsizetype close = text.lastIndexOf(']');
    if (close < 1)
        return std::nullopt;
    return trimmed(text.sliced(1, close - 1));
}

} // namespace

ProfileText::ProfileText(QByteArray bytes) : m_bytes(std::move(bytes)) {}

std::optional<ProfileText::Line> ProfileText::nextLine(qsizetype from) const {
    if (from >= m_bytes.size())
        return std::nullopt;
    qsizetype i = from;
    while (i < m_bytes.size() && m_bytes[i] != '\r' && m_bytes[i] != '\n')
        ++i;
    Line line{from, i, i};
    if (i < m_bytes.size()) {
        line.end = i + 1;
        if (m_bytes[i] == '\r' && i + 1 < m_bytes.size() && m_bytes[i + 1] == '\n')
            line.end = i + 2;
    }
    return line;
}

ProfileText::Located ProfileText::locate(QByteArrayView section, QByteArrayView key) const {
    Located found;
    const QByteArrayView all(m_bytes);
    qsizetype pos = all.startsWith(kUtf8Bom) ? kUtf8Bom.size() : 0;
    while (auto line = nextLine(pos)) {
        pos = line->end;
        const QByteArrayView text = parsedText(all.sliced(line->start, line->contentEnd - line->start));
        const QByteArrayView content = trimmed(text);
        if (const auto name = headerName(text)) {
            if (found.header)
                break; // only the first matching section is searched
            if (sameName(*name, section)) {
                found.header = line;
                found.last = line;
            }
            continue;
        }
        if (!found.header || content.isEmpty())
            continue;
        found.last = line;
        if (found.key || content.startsWith(';') || content.startsWith('['))
            continue;
        const qsizetype eq = content.indexOf('=');
        if (eq >= 0 && sameName(content.first(eq), key))
            found.key = line;
    }
    return found;
}

QByteArray ProfileText::storedValue(const Line& line) const {
    const QByteArrayView text =
        parsedText(QByteArrayView(m_bytes).sliced(line.start, line.contentEnd - line.start));
    QByteArrayView value = trimmed(text.sliced(text.indexOf('=') + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.sliced(1, value.size() - 2);
    return value.toByteArray();
}

std::optional<QByteArray> ProfileText::value(QByteArrayView section, QByteArrayView key) const {
    const Located found = locate(section, key);
    if (!found.key)
        return std::nullopt;
    return storedValue(*found.key);
}

bool ProfileText::isWritable(QByteArrayView section, QByteArrayView key, QByteArrayView value) {
    const auto breaksLine = [](QByteArrayView text) {
        return text.contains('\r') || text.contains('\n') || text.contains('\0');
    };
    const QByteArrayView s = trimmed(section);
    const QByteArrayView k = trimmed(key);
    if (s.isEmpty() || k.isEmpty() || breaksLine(section) || breaksLine(key) || breaksLine(value))
        return false;
    // Such a key would read back as another line kind, or not at all.
    return !k.contains('=') && !k.startsWith(';') && !k.startsWith('[');
}

QByteArray ProfileText::encodeValue(QByteArrayView value) {
    // Reading trims blanks and removes one pair of quotes, so a value that
    // starts or ends with either gets a protecting pair of double quotes.
    const auto special = [](char c) { return isBlank(c) || c == '"' || c == '\''; };
    if (!value.isEmpty() && (special(value.front()) || special(value.back())))
        return '"' + value.toByteArray() + '"';
    return value.toByteArray();
}

void ProfileText::setValue(QByteArrayView section, QByteArrayView key, QByteArrayView value) {
    // A UTF-8 byte-order mark would hide the first section from Windows.
    if (QByteArrayView(m_bytes).startsWith(kUtf8Bom))
        m_bytes.remove(0, kUtf8Bom.size());

    const Located found = locate(section, key);
    if (found.key) {
        const Line& line = *found.key;
        if (storedValue(line) == value)
            return; // the same value: the line stays as it was written
        const QByteArrayView text(m_bytes.constData() + line.start, line.contentEnd - line.start);
        qsizetype indent = 0;
        while (indent < text.size() && isBlank(text[indent]))
            ++indent;
        const QByteArrayView content = trimmed(text);
        const QByteArray fileKey = trimmed(content.first(content.indexOf('='))).toByteArray();
        m_bytes.replace(line.start, line.contentEnd - line.start,
                        text.first(indent).toByteArray() + fileKey + '=' + encodeValue(value));
        return;
    }
    const QByteArray entry = trimmed(key).toByteArray() + '=' + encodeValue(value);
    if (found.header) {
        qsizetype at = found.last->end;
        QByteArray insert = entry + "\r\n";
        if (found.last->end == found.last->contentEnd)
            insert.prepend("\r\n"); // the section's last line ends the file without a line end
        m_bytes.insert(at, insert);
        return;
    }
    if (!m_bytes.isEmpty() && !m_bytes.endsWith('\n') && !m_bytes.endsWith('\r'))
        m_bytes.append("\r\n");
    m_bytes.append('[' + trimmed(section).toByteArray() + "]\r\n" + entry + "\r\n");
}

} // namespace talvane::platform
