/*
 * Keeps the game folder and the auto-load choice as text values under one registry key, trying the
 * machine-wide root before the current user's. Reading moves on to the user's root when the
 * machine's path comes out empty; writing does so only when access is denied. A store creates the
 * key first, because storeValue only opens an existing one. Both roots share the subkey from
 * registryKey(), which a ScopedRegistryKey can replace.
 */
#include "GameFolderStore.h"

#include "Settings.h"

#include <QByteArray>

#include <cstring>

namespace talvane::gamefolder {

using namespace platform;

long putValue(RegKey key, const QString& name, quint32 type, const QVariant& value) {
    if (type == kRegSz) {
        const QByteArray text = value.toString().toLocal8Bit();
        // The extra byte is the terminating NUL that QByteArray keeps after its data, so "abc" is
        // stored as 4 bytes.
        return regSetValueEx(key, name.toLocal8Bit(), kRegSz,
                             reinterpret_cast<const quint8*>(text.constData()), quint32(text.size() + 1));
    }
    if (type == kRegDword) {
        const qint32 number = value.toInt();
        quint8 bytes[4];
        std::memcpy(bytes, &number, 4);
        return regSetValueEx(key, name.toLocal8Bit(), kRegDword, bytes, 4);
    }
    return kErrorSuccess;
}

long queryValue(RegKey key, const QString& name, QVariant& value) {
    const QByteArray valueName = name.toLocal8Bit();
    quint32 type = 0;
    quint32 size = 0;
    // With no buffer, this call yields just the type and byte count, which choose the branch and
    // size the buffer below.
    long rc = regQueryValueEx(key, valueName, &type, nullptr, &size);
    if (rc != kErrorSuccess)
        return rc;
    if (type == kRegSz) {
        if (size == 0)
            return kErrorSuccess; // a zero-size text leaves the value as it was
        QByteArray buffer(qsizetype(size), '\0');
        rc = regQueryValueEx(key, valueName, &type, reinterpret_cast<quint8*>(buffer.data()), &size);
        // The text without its terminating NUL: the first size - 1 characters.
        value = rc == kErrorSuccess ? QString::fromLocal8Bit(buffer.left(qsizetype(size) - 1)) : QString();
        return rc;
    }
    if (type == kRegDword) {
        quint8 bytes[4] = {};
        quint32 four = 4;
        rc = regQueryValueEx(key, valueName, &type, bytes, &four);
        if (rc == kErrorSuccess) {
            qint32 number = 0;
            std::memcpy(&number, bytes, 4);
            value = number;
        }
        return rc;
    }
    // Other types leave value untouched and are reported as an error.
    return kUnreadableType;
}

namespace {

constinit Seam<QByteArray> g_registryKey;

QString readGamePathUnder(RegKey root) {
    RegKey key = 0;
    regOpenKeyEx(root, registryKey(), 0, kKeyQueryValue, &key);
    // Starts as empty text, so a query that leaves it untouched reads as no path, which
    // readGamePath() relies on to try the next root.
    QVariant value = QString();
    queryValue(key, QString::fromLatin1(kGamePathValue), value);
    regCloseKey(key);
    return value.toString();
}

long storeValue(RegKey root, const QString& name, const QString& text) {
    RegKey key = 0;
    const long opened = regOpenKeyEx(root, registryKey(), 0, kKeySetValue, &key);
    if (opened != kErrorSuccess)
        return opened;
    const long result = putValue(key, name, kRegSz, text);
    regCloseKey(key);
    return result;
}

long storeUnder(RegKey root, const QString& folder, bool autoLoad) {
    RegKey key = 0;
    quint32 disposition = 0;
    const long created = regCreateKeyEx(root, registryKey(), 0, kKeyValuesAccess, &key, &disposition);
    if (created != kErrorSuccess)
        return created;
    regCloseKey(key);
    const long path = storeValue(root, QString::fromLatin1(kGamePathValue), folder);
    // Written even if the path failed; the path's error takes precedence in the result, and the
    // choice's shows only when the path succeeded.
    const long choice = storeValue(root, QString::fromLatin1(kAutoLoadValue),
                                   QString::fromLatin1(autoLoad ? settings::kYes : settings::kNo));
    return path != kErrorSuccess ? path : choice;
}

} // namespace

QByteArray registryKey() {
    const QByteArray* replacement = g_registryKey.replacement();
    return replacement ? *replacement : QByteArray(kRegistryKey);
}

ScopedRegistryKey::ScopedRegistryKey(QByteArray key) : Override(g_registryKey, std::move(key)) {}

QString readGamePath() {
    const QString machine = readGamePathUnder(kHkeyLocalMachine);
    return machine.isEmpty() ? readGamePathUnder(kHkeyCurrentUser) : machine;
}

long store(const QString& folder, bool autoLoad) {
    const long machine = storeUnder(kHkeyLocalMachine, folder, autoLoad);
    // Without administrator rights the player still has a folder of their own.
    if (machine == kErrorAccessDenied)
        return storeUnder(kHkeyCurrentUser, folder, autoLoad);
    return machine;
}

QString location() {
    return registryLocation(kHkeyLocalMachine, registryKey());
}

} // namespace talvane::gamefolder
