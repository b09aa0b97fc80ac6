/*
 * Starts a private Xorg process from a configuration written to a temporary folder and runs
 * programs against it. The constructor does the whole setup and stops at the first step that
 * fails, leaving the reason in m_failure and m_display empty, so a test has to look at failure()
 * before anything else. The display number the server reports goes into m_display, through which
 * environment(), run() and lockGroup() reach the server.
 */
#include "XServer.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>

#include <X11/XKBlib.h>
#include <unistd.h>

namespace talvane::test {

namespace {

// A screen for the dummy driver; no input devices from udev, none wanted: the
// server's virtual core keyboard is the one setxkbmap and xdotool work on.
const char kConfig[] = R"(Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 16384
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 28.0-80.0
  VertRefresh 48.0-75.0
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Modes "1024x768"
  EndSubSection
EndSection
Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "DontVTSwitch" "true"
EndSection
)";

} // namespace

XServer::XServer() {
    const QString xorg = QStandardPaths::findExecutable(QStringLiteral("Xorg"));
    if (xorg.isEmpty()) {
        m_failure =
            QStringLiteral("needs Xorg with the dummy driver (xserver-xorg-core, xserver-xorg-video-dummy; "
                           "scripts/deps.sh installs them)");
        return;
    }
    if (geteuid() != 0) {
        m_failure = QStringLiteral("needs root: Xorg refuses to start for other users away from the console");
        return;
    }
    if (!m_dir.isValid()) {
        m_failure = QStringLiteral("no temporary folder for the server's configuration");
        return;
    }
    QFile config(m_dir.filePath(QStringLiteral("xorg.conf")));
    // sizeof counts the literal's closing zero byte, which write() leaves out, hence the - 1; a
    // short write counts as a failure too.
    if (!config.open(QIODevice::WriteOnly) || config.write(kConfig) != qint64(sizeof kConfig - 1)) {
        m_failure = QStringLiteral("cannot write ") + config.fileName();
        return;
    }
    // Closing flushes the buffered text, so that Xorg finds the whole file when it starts.
    config.close();
    // An empty folder for -configdir, so that the system's configuration snippets stay out.
    const QString snippets = m_dir.filePath(QStringLiteral("xorg.conf.d"));
    if (!QDir().mkpath(snippets)) {
        m_failure = QStringLiteral("cannot make ") + snippets;
        return;
    }
    // Errors go to a file that startFailure() reads back, which leaves standard output to the
    // display number alone.
    m_server.setStandardErrorFile(m_dir.filePath(QStringLiteral("stderr.txt")));
    // With -displayfd 1 the server picks a free display itself and writes its number to standard
    // output. Without -noreset it would reset when its last client leaves, and a layout set by one
    // run() would be lost before the next.
    m_server.start(xorg, {QStringLiteral("-noreset"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                          QStringLiteral("-config"), config.fileName(), QStringLiteral("-configdir"),
                          snippets, QStringLiteral("-logfile"), m_dir.filePath(QStringLiteral("xorg.log")),
                          QStringLiteral("-keeptty"), QStringLiteral("-sharevts"),
                          QStringLiteral("-novtswitch"), QStringLiteral("-displayfd"), QStringLiteral("1")});
    // The server names its display on standard output once it takes connections.
    if (!m_server.waitForReadyRead(20000)) {
        m_failure = startFailure(QStringLiteral("Xorg did not start"));
        return;
    }
    const QString number = QString::fromLatin1(m_server.readLine()).trimmed();
    if (number.isEmpty()) {
        m_failure = startFailure(QStringLiteral("Xorg named no display"));
        return;
    }
    // A reported "1\n" becomes ":1".
    m_display = QLatin1Char(':') + number;
}

XServer::~XServer() {
    if (m_server.state() == QProcess::NotRunning)
        return;
    // SIGTERM lets Xorg remove its lock file and socket; kill() is the last resort after five
    // seconds. This happens before m_dir is destroyed and its folder removed.
    m_server.terminate();
    if (!m_server.waitForFinished(5000)) {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
}

QString XServer::startFailure(const QString& why) const {
    // The server's errors are the lines it marks (EE).
    QFile log(m_dir.filePath(QStringLiteral("stderr.txt")));
    // Stays empty when the log cannot be opened or has no marked line; the result is then just the
    // given reason.
    QStringList errors;
    if (log.open(QIODevice::ReadOnly))
        for (const QByteArray& line : log.readAll().split('\n'))
            if (line.startsWith("(EE)") && line.trimmed() != "(EE)")
                errors << QString::fromLocal8Bit(line);
    return why + (errors.isEmpty() ? QString() : QStringLiteral(": ") + errors.join(QStringLiteral(" / ")));
}

QProcessEnvironment XServer::environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

bool XServer::lockGroup(int group) const {
    Display* display = XOpenDisplay(m_display.toLocal8Bit().constData());
    if (!display)
        return false;
    // Groups count from 0, so with the layouts "us,de" group 1 is "de". The call only queues the
    // request; XSync then waits until the server has handled it.
    const bool locked = XkbLockGroup(display, XkbUseCoreKbd, unsigned(group));
    XSync(display, False);
    XCloseDisplay(display);
    return locked;
}

QString XServer::run(const QString& program, const QStringList& arguments) const {
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return program + QStringLiteral(" is missing");
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(path, arguments);
    // Also false when the program could not be started, which therefore gets the same message.
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return program + QStringLiteral(" did not finish");
    }
    // The exit code means something only after a normal exit, so a crash is tested for first.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) + QStringLiteral(": ") +
               QString::fromLocal8Bit(process.readAllStandardError());
    return {};
}

} // namespace talvane::test
