/*
 * Reads and writes one text value under the current user's root, in the key named by
 * gamefolder::registryKey(), so a replaced key applies here too. Writing goes through
 * gamefolder::putValue(), which adds the terminating NUL.
 */
#include "core/stores/LanguageStore.h"

#include "core/stores/GameFolderStore.h"
#include "platform/RegistryText.h"

namespace talvane::stores::language {

using namespace platform;

namespace {

// A language's code is a few letters ("de", "pt_BR"); anything longer is not one.
constexpr TextReadOptions kChoiceReading{.maxBytes = 16, .textEnd = TextEnd::TrailingNul};

} // namespace

QString read() {
    const RegistryText read =
        readRegistryText(kHkeyCurrentUser, gamefolder::registryKey(), kLanguageValue, kChoiceReading);
    // A number under this name is refused by the type check, and blanks around the text are
    // dropped, so " de " reads as "de".
    return read.status == TextStatus::Read && read.type == kRegSz ? read.text.trimmed() : QString();
}

long store(const QString& language) {
    RegKey key = 0;
    quint32 disposition = 0;
    const long created =
        regCreateKeyEx(kHkeyCurrentUser, gamefolder::registryKey(), 0, kKeyValuesAccess, &key, &disposition);
    if (created != kErrorSuccess)
        return created;
    const long result = gamefolder::putValue(key, QString::fromLatin1(kLanguageValue), kRegSz, language);
    regCloseKey(key);
    return result;
}

QString location() {
    return registryLocation(kHkeyCurrentUser, gamefolder::registryKey());
}

} // namespace talvane::stores::language
