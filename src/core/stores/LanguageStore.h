#pragma once

#include "platform/Registry.h"

#include <QString>

// The language the player chose from the Options menu, kept per user in the
// value Language of the key Software\Talvane under HKEY_CURRENT_USER (beside
// the game folder's values; versions before it never read it): "en", "de" or
// "fr". Nothing stored means the system's language.
namespace talvane::stores::language {

inline constexpr char kLanguageValue[] = "Language";

// The stored choice, or an empty text when none can be read: no key, no
// value, another type, or a text longer than any language's code.
QString read();

// Creates the key and stores the choice. 0 when it landed, else the result code.
long store(const QString& language);

// Where the choice is stored, in words for a message.
QString location();

} // namespace talvane::stores::language
