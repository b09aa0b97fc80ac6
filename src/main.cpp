// Talvane: puts the game's voice-chat commands on keys.
#include "gui/Program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talvane"));
    QApplication::setDesktopFileName(QStringLiteral("talvane"));
    talvane::Program program;
    program.start();
    return app.exec();
}
