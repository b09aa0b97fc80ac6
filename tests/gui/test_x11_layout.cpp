// The player's layout as the program reads it from a real X server while the
// player switches layouts (setxkbmap) and groups (a group lock, as a group
// key makes), and the places
// of real key presses (xdotool) under a layout other than US. The server is
// Xorg with the dummy driver (XServer.h); skipped with the reason where it
// cannot start, or where setxkbmap or xdotool is missing.
#include "ProbeSupport.h"
#include "TestSupport.h"
#include "XServer.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

using namespace talvane;

namespace {

class X11LayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"setxkbmap", "xdotool"})
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                GTEST_SKIP() << "needs " << tool
                             << " (x11-xkb-utils, xdotool; scripts/deps.sh installs them)";
        m_server = std::make_unique<test::XServer>();
        if (!m_server->failure().isEmpty())
            GTEST_SKIP() << m_server->failure();
        setLayout({"-layout", "us"});
        startProbe({});
    }
    // The probe, its key box and keyboard taking the names these engines give the keys.
    void startProbe(const QStringList& arguments) {
        stopProbe();
        m_probe.setProcessEnvironment(m_server->environment());
        m_probe.start(QStringLiteral(TALVANE_LAYOUT_PROBE), arguments);
        const QString window = waitFor(QStringLiteral("window "), 20000);
        ASSERT_FALSE(window.isEmpty())
            << "the probe's window shows; it said: " << m_seen.join(QStringLiteral(" | "));
        m_window = window.mid(7);
    }
    void stopProbe() {
        if (m_probe.state() != QProcess::NotRunning) {
            m_probe.kill();
            m_probe.waitForFinished(5000);
        }
        m_seen.clear();
    }
    void TearDown() override {
        stopProbe();
        m_server.reset();
    }
    void setLayout(const QStringList& arguments) {
        ASSERT_EQ(m_server->run(QStringLiteral("setxkbmap"), arguments), QString());
    }
    void press(const QString& key) {
        ASSERT_EQ(m_server->run(QStringLiteral("xdotool"), {"windowfocus", "--sync", m_window}), QString());
        ASSERT_EQ(m_server->run(QStringLiteral("xdotool"), {"key", key}), QString());
    }
    // The probe's next line that starts with this text (skipping others), or
    // an empty text when none comes in time.
    QString waitFor(const QString& start, int milliseconds = 5000) {
        return probe::waitForLine(m_probe, m_seen, start, milliseconds);
    }
    // The probe reports this layout, at once or after the changes still on their way.
    void expectLayout(const QString& layout) {
        const QString line = QStringLiteral("layout ") + layout;
        QString seen;
        while (!(seen = waitFor(QStringLiteral("layout "))).isEmpty() && seen != line) {
        }
        EXPECT_EQ(seen, line) << "the probe said: " << m_seen.join(QStringLiteral(" | "));
    }
    void expectPlace(const QString& key, const QString& place) {
        press(key);
        EXPECT_EQ(waitFor(QStringLiteral("place ")), QStringLiteral("place ") + place)
            << key << "; the probe said: " << m_seen.join(QStringLiteral(" | "));
    }

    std::unique_ptr<test::XServer> m_server;
    QProcess m_probe;
    QString m_window;
    QStringList m_seen;
};

TEST_F(X11LayoutTest, FollowsTheLayoutTheServerSwitchesTo) {
    expectLayout(QStringLiteral("AD06=y AB01=z AD11=[ name=English (US)"));
    setLayout({"-layout", "de"});
    expectLayout(QStringLiteral("AD06=z AB01=y AD11=ü name=German"));
    setLayout({"-layout", "fr"});
    expectLayout(QStringLiteral("AD06=y AB01=w AD11=^* name=French"));
    setLayout({"-layout", "us"});
    expectLayout(QStringLiteral("AD06=y AB01=z AD11=[ name=English (US)"));
}

TEST_F(X11LayoutTest, FollowsTheGroupThePlayerSwitchesTo) {
    setLayout({"-layout", "us,ru"});
    ASSERT_TRUE(m_server->lockGroup(1));
    expectLayout(QStringLiteral("AD06=н AB01=я AD11=х name=Russian"));
    ASSERT_TRUE(m_server->lockGroup(0));
    expectLayout(QStringLiteral("AD06=y AB01=z AD11=[ name=English (US)"));
    // A new keymap while the second group is active: the group stays, the layouts change.
    ASSERT_TRUE(m_server->lockGroup(1));
    expectLayout(QStringLiteral("AD06=н AB01=я AD11=х name=Russian"));
    setLayout({"-layout", "us,de"});
    expectLayout(QStringLiteral("AD06=z AB01=y AD11=ü name=German"));
}

TEST_F(X11LayoutTest, KeysArePlacedByWhereTheyAreNotWhatTheyType) {
    setLayout({"-layout", "de"});
    expectLayout(QStringLiteral("AD06=z AB01=y AD11=ü name=German"));
    expectPlace(QStringLiteral("udiaeresis"), QStringLiteral("AD11"));
    expectPlace(QStringLiteral("z"), QStringLiteral("AD06"));
    expectPlace(QStringLiteral("y"), QStringLiteral("AB01"));
    expectPlace(QStringLiteral("F5"), QStringLiteral("none"));
}

// As the player meets it: keys pressed into a key box and the keyboard's caps,
// while the layout changes under the program.
TEST_F(X11LayoutTest, APressedKeyWritesTheEnginesNameAndTheCapsShowTheLayout) {
    setLayout({"-layout", "de"});
    startProbe({"--engines", "IortcwLinux,OriginalLinux"});
    EXPECT_EQ(waitFor(QStringLiteral("caps ")), QStringLiteral("caps Z Y Ü"));
    const auto expectText = [this](const QString& key, const QString& text) {
        press(key);
        EXPECT_EQ(waitFor(QStringLiteral("text ")), QStringLiteral("text ") + text)
            << key << "; the probe said: " << m_seen.join(QStringLiteral(" | "));
    };
    expectText(QStringLiteral("udiaeresis"), QStringLiteral("WORLD_47"));
    // iortcw on X11 gets no key for the dead acute; the original game on Linux gets MOUSE3's number.
    expectText(QStringLiteral("dead_acute"), QStringLiteral("MOUSE3"));
    expectText(QStringLiteral("z"), QStringLiteral("z"));
    setLayout({"-layout", "fr"});
    EXPECT_EQ(waitFor(QStringLiteral("caps ")), QStringLiteral("caps Y W ^"));
    press(QStringLiteral("ctrl+a"));
    expectText(QStringLiteral("ugrave"), QStringLiteral("WORLD_52"));

    // The original game on Windows with its German table.
    setLayout({"-layout", "de"});
    startProbe({"--engines", "OriginalWindows", "--language", "2"});
    expectText(QStringLiteral("udiaeresis"), QStringLiteral("="));
}

} // namespace
