// Talvane: puts the game's voice-chat commands on keys.
#include "core/cli/CommandLine.h"
#include "gui/Program.h"
#include "gui/Translations.h"
#include "platform/Console.h"
#include "talvane/version.h"

#include <QApplication>

namespace {
int answerCommandLine(talvane::cli::Request request, const QByteArray& unknown) {
    switch (request) {
    case talvane::cli::Request::Version:
        return talvane::platform::writeToConsole(talvane::cli::versionText()) ? 0 : 1;
    case talvane::cli::Request::Help:
        return talvane::platform::writeToConsole(talvane::cli::helpText()) ? 0 : 1;
    case talvane::cli::Request::Unknown:
        talvane::platform::tellStartError(talvane::cli::unknownOptionText(unknown));
        return talvane::cli::kUsageExitCode;
    case talvane::cli::Request::Start:
        break;
    }
    return 0;
}
} // namespace

int main(int argc, char* argv[]) {
    // Answered before the window's application object exists, which needs a
    // display; a core application object (no display) carries the translations.
    QByteArray unknown;
    const talvane::cli::Request request = talvane::cli::readCommandLine(argc, argv, &unknown);
    if (request != talvane::cli::Request::Start) {
        QCoreApplication answering(argc, argv);
        talvane::installTranslations();
        return answerCommandLine(request, unknown);
    }
    QApplication app(argc, argv);
    // In the language the player chose, else the system's where Talvane has
    // it, before any window shows.
    talvane::installTranslations();
    QApplication::setApplicationName(QStringLiteral("Talvane"));
    QApplication::setDesktopFileName(QString::fromLatin1(talvane::kAppId));
    talvane::Program program;
    program.start();
    return app.exec();
}
