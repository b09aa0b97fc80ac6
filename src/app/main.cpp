// Talvane: puts the game's voice-chat commands on keys.
#include "Form1.h"
#include "Windows.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talvane"));
    QApplication::setDesktopFileName(QStringLiteral("talvane"));
    talvane::Form1* main = talvane::Window<talvane::Form1>::load();
    // Form_Load has already run inside load(); showing the window regardless would undo its hide()
    // while the folder dialog is up.
    if (!main->hiddenAtStart())
        talvane::Window<talvane::Form1>::show();
    return app.exec();
}
