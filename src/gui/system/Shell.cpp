/*
 * Passes web addresses and command lines to the desktop through Qt, unless a scoped override has
 * put a replacement in the matching seam, which is looked up afresh on each call.
 */
#include "gui/system/Shell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace talvane {

namespace {
// constinit makes the compiler reject any run-time initialisation, so both seams are ready before
// other files' static objects are constructed.
constinit platform::Seam<WebAddressOpener> g_opener;
constinit platform::Seam<ProgramStarter> g_starter;
} // namespace

void openWebAddress(const QString& address) {
    if (const WebAddressOpener* opener = g_opener.replacement()) {
        (*opener)(address);
        return;
    }
    QDesktopServices::openUrl(QUrl(address));
}

bool startProgram(const QString& commandLine) {
    if (const ProgramStarter* starter = g_starter.replacement())
        return (*starter)(commandLine);
    // Double quotes keep spaces together: "my editor" -n gives the two parts my editor and -n.
    QStringList parts = QProcess::splitCommand(commandLine);
    // An empty or blank command line gives no parts, and takeFirst() needs at least one.
    if (parts.isEmpty())
        return false;
    const QString program = parts.takeFirst();
    return QProcess::startDetached(program, parts);
}

ScopedWebAddressOpener::ScopedWebAddressOpener(WebAddressOpener opener)
    : Override(g_opener, std::move(opener)) {}

ScopedProgramStarter::ScopedProgramStarter(std::optional<ProgramStarter> starter)
    : Override(g_starter, std::move(starter)) {}

} // namespace talvane
