#pragma once

#include <QLocale>
#include <QString>

namespace talvane {

// The languages Talvane speaks, each named in its own language (never translated).
struct Language {
    const char* code;
    const char* name; // UTF-8
};
inline constexpr Language kLanguages[] = {{"en", "English"},
                                          {"de", "Deutsch"},
                                          {"fr", "Fran\xc3\xa7"
                                                 "ais"}};

// The language to speak: the one the player chose from the Options menu
// (stored per user) where it is one Talvane speaks, else the system's
// user-interface languages.
QLocale chosenLanguage();

// Installs Talvane's translation for the first of the locale's user-interface
// languages that Talvane has (German, French), and Qt's own translation of its
// texts (the message box's buttons, a text box's menu) where the system has it.
// English needs none. Returns the language installed ("de", "fr"), else empty.
// An application object must exist. Every window then receives a language
// change and sets its texts again.
QString installTranslations(const QLocale& locale = chosenLanguage());

// The language installed now: "de", "fr", or "en" when none is.
QString currentLanguage();

// Removes what installTranslations() installed: English again.
void removeTranslations();

} // namespace talvane
