// Real key presses through an X server (Xvfb) and Qt's X11 platform, where the
// keypad's quirks live: the keypad 5 arrives as Clear with Num Lock off, and
// Shift+F10 arrives as a plain key press. xdotool presses the keys through the
// server's own keyboard map. Skipped where Xvfb or xdotool is missing.
#include "ProbeSupport.h"
#include "TestSupport.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

using namespace talvane;

namespace {

class RealKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        m_xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (server.isEmpty() || m_xdotool.isEmpty())
            GTEST_SKIP() << "needs Xvfb and xdotool (scripts/deps.sh installs them)";
        // The server picks a free display and names it on standard output once it is ready.
        m_server.start(server, {"-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp"});
        ASSERT_TRUE(m_server.waitForReadyRead(10000)) << "Xvfb starts";
        const QByteArray display = m_server.readLine().trimmed();
        ASSERT_FALSE(display.isEmpty());
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(display));
        m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));

        m_probe.setProcessEnvironment(m_environment);
        m_probe.start(QStringLiteral(TALVANE_KEY_PROBE), {});
        const QString window = waitFor(QStringLiteral("window "), 20000);
        ASSERT_FALSE(window.isEmpty()) << "the probe's window shows";
        run({"windowfocus", "--sync", window.mid(7)});
    }
    void TearDown() override {
        for (QProcess* process : {&m_probe, &m_server}) {
            if (process->state() == QProcess::NotRunning)
                continue;
            process->kill();
            process->waitForFinished(5000);
        }
    }
    // Runs xdotool on the test's display.
    void run(const QStringList& arguments) {
        QProcess xdotool;
        xdotool.setProcessEnvironment(m_environment);
        xdotool.start(m_xdotool, arguments);
        ASSERT_TRUE(xdotool.waitForFinished(10000)) << arguments.join(' ');
        ASSERT_EQ(xdotool.exitCode(), 0) << arguments.join(' ') << xdotool.readAllStandardError();
    }
    void press(const QString& keys) { run(QStringList{"key", "--delay", "50"} + keys.split(' ')); }
    // The probe's next line that starts with this text (skipping others), or
    // an empty text when none comes in time.
    QString waitFor(const QString& start, int milliseconds = 5000) {
        return probe::waitForLine(m_probe, m_seen, start, milliseconds);
    }
    // After the keys, the box holds this text.
    void expectText(const QString& keys, const QString& text) {
        press(keys);
        EXPECT_EQ(waitFor(QStringLiteral("text ") + text), QStringLiteral("text ") + text)
            << keys << "; the probe said: " << m_seen.join(QStringLiteral(" | "));
    }
    void expectMenu(const QString& keys, const QString& menu) {
        press(keys);
        EXPECT_EQ(waitFor(QStringLiteral("menu ")), QStringLiteral("menu ") + menu)
            << keys << "; the probe said: " << m_seen.join(QStringLiteral(" | "));
    }

    QString m_xdotool;
    QProcess m_server;
    QProcess m_probe;
    QProcessEnvironment m_environment;
    QStringList m_seen;
};

TEST_F(RealKeysTest, PressedKeysAndTheMenuThroughX11) {
    // Xvfb starts with Num Lock off.
    expectText("F5", "F5");
    expectText("shift+F7", "F7");
    expectText("KP_Home", "kp_home");
    expectText("KP_Begin", "kp_5");
    expectText("KP_Next", "KP_PGDN");
    expectText("KP_Enter", "kp_enter");
    expectText("Pause", "PAUSE");
    expectMenu("shift+F10", "keyBoxMenu");
    expectMenu("Up Right", "keyNameMenu");
    expectText("Down Down Down Down Down Down Return", "MWHEELDOWN");
    expectMenu("Menu", "keyBoxMenu");
    press("Escape");
    // With Num Lock on, the keypad types its digit again.
    expectText("Num_Lock", "kp_numlock");
    expectText("KP_Home", "7");
}

} // namespace
