#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace talvane::test {

// An X server of the test's own whose keyboard layout can be switched
// (setxkbmap): Xorg with the dummy video driver and no input devices, on a free
// display. Xvfb keeps its US keymap whatever setxkbmap uploads, so it does not
// serve here. Xorg runs as root only (Debian's wrapper refuses other users who
// are not at the console); in a container it needs -keeptty -sharevts
// -novtswitch, since it has no terminal of its own and must not switch the
// machine's virtual terminals.
class XServer {
public:
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Empty once the server runs; otherwise why it does not, for a test to skip with.
    const QString& failure() const { return m_failure; }
    // The display, ":N".
    const QString& display() const { return m_display; }
    // The environment for a program on this display, on Qt's X11 platform.
    QProcessEnvironment environment() const;

    // Runs a program (setxkbmap, xdotool) on this display; empty when it
    // succeeded, else what it said.
    QString run(const QString& program, const QStringList& arguments) const;

    // Locks the keyboard's group, as a group key does (XKB's LockGroup
    // action); false when the server cannot be reached. xdotool cannot do it:
    // it puts back the group it found after every key it presses.
    bool lockGroup(int group) const;

private:
    QString startFailure(const QString& why) const;

    QTemporaryDir m_dir;
    QProcess m_server;
    QString m_display;
    QString m_failure;
};

} // namespace talvane::test
