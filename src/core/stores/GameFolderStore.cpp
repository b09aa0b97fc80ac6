/*
 * Stores the game folder and the auto-load choice as registry texts and reads the folder back.
 * store() tries the machine-wide root and turns to the user's only when access is denied;
 * readGamePath() asks in the same order, so a machine-wide folder hides the user's own. Both take
 * the key's name from registryKey(), which a ScopedRegistryKey replaces while it lives. putValue()
 * and queryValue() work on a key the caller has opened and must close.
 */
#include "core/stores/GameFolderStore.h"

#include "core/stores/Settings.h"
#include "platform/RegistryText.h"

#include <QByteArray>

#include <cstring>

namespace talvane::stores::gamefolder {

using namespace platform;

long putValue(RegKey key, const QString& name, quint32 type, const QVariant& value) {
    if (type == kRegSz) {
        const QByteArray text = value.toString().toLocal8Bit();
        // The extra byte is the NUL that QByteArray keeps behind its data: "abc" is written as 4
        // bytes.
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

namespace {

// Text without its terminating NUL (the first size - 1 characters) and
// numbers, read whatever their length.
constexpr TextReadOptions kValueReading{.textEnd = TextEnd::LastByteCut, .numbers = NumberText::Decimal};

} // namespace

long queryValue(RegKey key, const QString& name, QVariant& value) {
    const RegistryText read = readRegistryText(key, name.toLocal8Bit(), kValueReading);
    switch (read.status) {
    case TextStatus::Read:
        // Numbers arrive as decimal digits, so a stored 42 comes as "42" and is turned back into
        // an int.
        value = read.type == kRegDword ? QVariant(read.text.toInt()) : QVariant(read.text);
        return kErrorSuccess;
    case TextStatus::Empty:
        return kErrorSuccess; // a zero-size text leaves the value as it was
    case TextStatus::OtherType:
        return kUnreadableType;
    case TextStatus::ReadFailed:
        // A text that fails to read leaves value empty, so callers must go by the result code.
        if (read.type == kRegSz)
            value = QString();
        return read.result;
    case TextStatus::Missing:
    case TextStatus::TooLong:
        break;
    }
    return read.result;
}

namespace {

// constinit makes the seam ready before any dynamic initialisation runs.
constinit Seam<QByteArray> g_registryKey;

// Every status but Read becomes an empty text, which is what sends readGamePath() on to the user's
// root.
QString readGamePathUnder(RegKey root) {
    const RegistryText read = readRegistryText(root, registryKey(), kGamePathValue, kValueReading);
    return read.status == TextStatus::Read ? read.text : QString();
}

// Opens the key but does not create it, so storeUnder() has to create it first.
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
    // This handle only made sure the key exists; storeValue() opens its own for each value.
    regCloseKey(key);
    const long path = storeValue(root, QString::fromLatin1(kGamePathValue), folder);
    const long choice =
        storeValue(root, QString::fromLatin1(kAutoLoadValue),
                   QString::fromLatin1(autoLoad ? stores::settings::kYes : stores::settings::kNo));
    // Both values are tried even if the first fails, and the folder's error is reported before the
    // choice's.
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
    // Any other failure is returned as it is, without trying the user's root.
    return machine;
}

QString location() {
    return registryLocation(kHkeyLocalMachine, registryKey());
}

} // namespace talvane::stores::gamefolder
