/*
 * Converts between Qt values and the raw bytes of the registry functions, for text and 32-bit
 * numbers.
 */
#include "ModRegistry.h"

#include <QByteArray>

#include <cstring>

namespace talvane {

using namespace platform;

long PutRegValue(RegKey key, const QString& name, quint32 type, const QVariant& value) {
    if (type == kRegSz) {
        const QByteArray text = value.toString().toLocal8Bit();
        // The size counts the NUL that QByteArray keeps after its text: abc goes out as 4 bytes.
        return regSetValueEx(key, name.toLocal8Bit(), kRegSz,
                             reinterpret_cast<const quint8*>(text.constData()), quint32(text.size() + 1));
    }
    if (type == kRegDword) {
        const qint32 number = value.toInt();
        quint8 bytes[4];
        // The number's bytes go out in the machine's own order, and QueryRegValue reads them back
        // the same way.
        std::memcpy(bytes, &number, 4);
        return regSetValueEx(key, name.toLocal8Bit(), kRegDword, bytes, 4);
    }
    return 0;
}

long QueryRegValue(RegKey key, const QString& name, QVariant& value) {
    const QByteArray valueName = name.toLocal8Bit();
    quint32 type = 0;
    quint32 size = 0;
    // The first call passes no buffer: it learns the type, which picks the branch below, and the
    // length, which sizes the text buffer.
    long rc = regQueryValueEx(key, valueName, &type, nullptr, &size);
    if (rc != kErrorSuccess)
        return rc;
    if (type == kRegSz) {
        if (size == 0)
            return 0; // a zero-size text leaves the value as it was
        QByteArray buffer(qsizetype(size), '\0');
        rc = regQueryValueEx(key, valueName, &type, reinterpret_cast<quint8*>(buffer.data()), &size);
        // The text without its terminating NUL: the first size - 1 characters.
        value = rc == kErrorSuccess ? QString::fromLocal8Bit(buffer.left(qsizetype(size) - 1)) : QString();
        return rc;
    }
    if (type == kRegDword) {
        quint8 bytes[4] = {};
        // The room offered is 4 bytes, so a longer value fails here and leaves value alone.
        quint32 four = 4;
        rc = regQueryValueEx(key, valueName, &type, bytes, &four);
        if (rc == kErrorSuccess) {
            qint32 number = 0;
            std::memcpy(&number, bytes, 4);
            value = number;
        }
        return rc;
    }
    return -1;
}

} // namespace talvane
