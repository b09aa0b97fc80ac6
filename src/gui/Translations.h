#pragma once

#include <QLocale>

namespace talvane {

// Installs Talvane's translation for the first of the locale's user-interface
// languages that Talvane has (German, French), and Qt's own translation of its
// texts (the message box's buttons, a text box's menu) where the system has it.
// English needs none. Returns the language installed ("de", "fr"), else empty.
// An application object must exist.
QString installTranslations(const QLocale& locale = QLocale::system());

// Removes what installTranslations() installed: English again.
void removeTranslations();

} // namespace talvane
