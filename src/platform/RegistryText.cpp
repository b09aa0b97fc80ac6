/*
 * Reads a registry value as text, together with a status and a result code. Type and size are
 * asked for first; they settle whether the value is converted as a number, turned away for its
 * type, emptiness or length, or fetched by a second query, then cut and converted. The overload
 * that takes a root and subkey opens the key, does the same and closes it again.
 */
#include "RegistryText.h"

#include <cstring>

namespace talvane::platform {

namespace {

QByteArray cutText(QByteArray data, TextEnd end) {
    switch (end) {
    case TextEnd::FirstNul:
        if (const qsizetype nul = data.indexOf('\0'); nul >= 0)
            data.truncate(nul);
        break;
    case TextEnd::LastByteCut:
        // The last byte goes whatever it is, so data stored without a closing NUL loses a byte of
        // its content.
        data.chop(1);
        break;
    case TextEnd::TrailingNul:
        if (data.endsWith('\0'))
            data.chop(1);
        break;
    }
    return data;
}

// Bytes go from last to first, each without a leading zero: 0A 01 gives "1A", which reads as 26.
// Digits that form no 64-bit number, or no digits at all, come back as they are after &h.
QString byteDigits(const QByteArray& bytes) {
    QString digits;
    for (qsizetype i = bytes.size() - 1; i >= 0; --i)
        digits += QString::number(quint8(bytes[i]), 16).toUpper();
    bool ok = false;
    const qulonglong number = digits.toULongLong(&ok, 16);
    return ok ? QString::number(number) : QStringLiteral("&h") + digits;
}

// A number is read into four bytes whatever size the value reports: a shorter
// one leaves the high bytes zero, a longer one does not fit.
RegistryText readNumber(RegKey key, const QByteArray& valueName, RegistryText read) {
    quint8 bytes[4] = {};
    quint32 four = 4;
    read.result = regQueryValueEx(key, valueName, &read.type, bytes, &four);
    if (read.result != kErrorSuccess) {
        read.status = TextStatus::ReadFailed;
        return read;
    }
    // Signed, so the bytes FF FF FF FF give "-1".
    qint32 number = 0;
    std::memcpy(&number, bytes, 4);
    read.status = TextStatus::Read;
    read.text = QString::number(number);
    return read;
}

bool givesText(quint32 type, const TextReadOptions& options) {
    return type == kRegSz || (type == kRegDword && options.numbers == NumberText::ByteDigits);
}

} // namespace

RegistryText readRegistryText(RegKey key, const QByteArray& valueName, const TextReadOptions& options) {
    RegistryText read;
    quint32 size = 0;
    read.result = regQueryValueEx(key, valueName, &read.type, nullptr, &size);
    if (read.result != kErrorSuccess)
        return read;
    if (read.type == kRegDword && options.numbers == NumberText::Decimal)
        return readNumber(key, valueName, read);
    if (!givesText(read.type, options) && !options.readsEveryType) {
        read.status = TextStatus::OtherType;
        return read;
    }
    if (size == 0) {
        read.status = TextStatus::Empty;
        return read;
    }
    if (size > options.maxBytes) {
        read.status = TextStatus::TooLong;
        // Set here because the size query itself succeeded; no data is fetched.
        read.result = kErrorMoreData;
        return read;
    }
    QByteArray data(qsizetype(size), '\0');
    read.result = regQueryValueEx(key, valueName, &read.type, reinterpret_cast<quint8*>(data.data()), &size);
    if (read.result != kErrorSuccess) {
        read.status = TextStatus::ReadFailed;
        return read;
    }
    // The value may have shrunk since its size was asked; one that grew fails above.
    data.truncate(qsizetype(size));
    const QByteArray text = cutText(data, options.textEnd);
    if (read.type == kRegSz)
        read.text = QString::fromLocal8Bit(text);
    else if (givesText(read.type, options))
        read.text = byteDigits(text);
    // With readsEveryType another type gets this far: its bytes are fetched, so a failed read
    // shows, but text stays unset.
    read.status = givesText(read.type, options) ? TextStatus::Read : TextStatus::OtherType;
    return read;
}

RegistryText readRegistryText(RegKey root, const QByteArray& subKey, const QByteArray& valueName,
                              const TextReadOptions& options) {
    const quint32 view = options.view == RegistryView::Programs32Bit ? kKeyWow64_32Key : 0;
    RegKey key = 0;
    // Any failure to open counts as Missing; the result keeps the actual code.
    if (const long opened = regOpenKeyEx(root, subKey, 0, options.access | view, &key);
        opened != kErrorSuccess)
        return RegistryText{TextStatus::Missing, opened, 0, {}};
    const RegistryText read = readRegistryText(key, valueName, options);
    regCloseKey(key);
    return read;
}

} // namespace talvane::platform
