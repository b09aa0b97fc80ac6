/*
 * Hands a web address or a command line to the system, unless a replacement function is set, which
 * then takes the call and, for programs, decides the result.
 */
#include "Shell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace talvane {

namespace {
std::function<void(const QString&)>& opener() {
    static std::function<void(const QString&)> f;
    return f;
}
std::function<bool(const QString&)>& starter() {
    static std::function<bool(const QString&)> f;
    return f;
}
} // namespace

void openWebAddress(const QString& address) {
    if (opener()) {
        opener()(address);
        return;
    }
    QDesktopServices::openUrl(QUrl(address));
}

bool startProgram(const QString& commandLine) {
    if (starter())
        return starter()(commandLine);
    // Quotes keep a path with spaces whole: "a b" -c gives two parts, a b and -c. A blank line
    // gives none, and takeFirst needs at least one.
    QStringList parts = QProcess::splitCommand(commandLine);
    if (parts.isEmpty())
        return false;
    const QString program = parts.takeFirst();
    return QProcess::startDetached(program, parts);
}

void setWebAddressOpener(std::function<void(const QString&)> f) {
    opener() = std::move(f);
}
void setProgramStarter(std::function<bool(const QString&)> f) {
    starter() = std::move(f);
}

} // namespace talvane
