// The main window tells the player, while they type, whether the game will do
// what each box means: the box's look and tooltip, what a screen reader hears,
// the tab's header, and Save's message.
#include "GuiSupport.h"
#include "core/game/Installations.h"
#include "gui/MainWindow.h"
#include "gui/widgets/KeyBox.h"
#include "gui/widgets/TabControl.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>

using namespace talvane;
using talvane::test::writeBytes;

namespace {

class HintsInWindowTest : public talvane::test::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        storeGamePath(game());
    }
    void type(int number, const QString& text) {
        QApplication::setActiveWindow(m_main);
        QTest::mouseClick(box(number), Qt::LeftButton, {}, box(number)->rect().center());
        box(number)->selectAll();
        if (text.isEmpty())
            QTest::keyClick(box(number), Qt::Key_Delete);
        else
            QTest::keyClicks(box(number), text);
    }
    QString description(int number) const {
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(box(number));
        return access ? access->text(QAccessible::Description) : QString();
    }
    MainWindow* m_main = nullptr;
};

TEST_F(HintsInWindowTest, ATypedNameSaysWhatTheGameDoesWithIt) {
    m_main = start();
    struct Case {
        const char* typed;
        bool problem;
        const char* tip; // the tooltip; the screen reader hears the same
    };
    const Case cases[] = {
        {"F5", false, "F5"},
        {"numpad1", true, "numpad1\nThe game has no key named \"numpad1\"; the keypad 1 key is kp_end."},
        {"ESCAPE", true, "ESCAPE\nEscape opens the game's menu; a binding on it never runs."},
        {"F13", true, "F13\nF13 works in iortcw only."},
        {"A", true,
         "A\nIn the original game (1.4) \"A\" never runs: letters arrive in lower case. Write \"a\"."},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        type(2, QString::fromLatin1(c.typed));
        EXPECT_EQ(box(2)->showsProblem(), c.problem) << c.typed;
        EXPECT_EQ(box(2)->toolTip(), c.tip) << c.typed;
        EXPECT_EQ(description(2), c.tip) << c.typed;
        EXPECT_EQ(m_main->tabs()->tab(0)->showsProblem(), c.problem) << c.typed;
    }
}

// One key in two boxes: both say so, and both clear when one is changed.
TEST_F(HintsInWindowTest, TwoBoxesWithOneKey) {
    m_main = start();
    type(2, "F1");  // Statements → "Enemy Weak!"
    type(32, "F1"); // Global → "Great Shot!"
    EXPECT_EQ(box(2)->toolTip(), "F1\nF1 is also on Global \u2192 \"Great Shot!\"; the game keeps the later "
                                 "box, so this one binds nothing.");
    EXPECT_EQ(box(32)->toolTip(), "F1\nF1 is also on Statements \u2192 \"Enemy Weak!\"; this box wins.");
    EXPECT_TRUE(box(2)->showsProblem());
    EXPECT_FALSE(box(32)->showsProblem()) << "the later box works";
    EXPECT_TRUE(m_main->tabs()->tab(0)->showsProblem());
    EXPECT_FALSE(m_main->tabs()->tab(4)->showsProblem());
    // Letter case does not make another key.
    type(2, "f1");
    EXPECT_TRUE(box(2)->showsProblem());
    type(32, "F2");
    EXPECT_EQ(box(2)->toolTip(), "f1");
    EXPECT_EQ(box(32)->toolTip(), "F2");
    EXPECT_FALSE(box(2)->showsProblem());
    EXPECT_FALSE(m_main->tabs()->tab(0)->showsProblem());
}

// Stored keys show their hints from the start, on tabs not shown too.
TEST_F(HintsInWindowTest, StoredKeysAndHiddenTabs) {
    writeBytes(iniPath(), "[Talk]\r\nThanks=Esc\r\n");
    m_main = start();
    EXPECT_TRUE(box(24)->showsProblem());
    EXPECT_EQ(box(24)->toolTip(),
              "Esc\nThe game has no key named \"Esc\", and Escape cannot be bound: it opens the "
              "game's menu.");
    EXPECT_TRUE(m_main->tabs()->tab(3)->showsProblem());
    EXPECT_EQ(m_main->tabs()->currentIndex(), 0);
}

// Hints never stop a Save; they follow its first line.
TEST_F(HintsInWindowTest, SaveListsTheBoxesThatWillNotWork) {
    m_main = start();
    type(1, "F5");
    messages.clear();
    QTest::mouseClick(m_main->saveButton(), Qt::LeftButton);
    EXPECT_EQ(messages, QStringList{"File Created"});
    type(2, "numpad1");
    type(9, "F13");
    messages.clear();
    QTest::mouseClick(m_main->saveButton(), Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0],
              "File Created\n\nThese boxes will not work as meant in the game:\n"
              "Statements \u2192 \"Enemy Weak!\": The game has no key named \"numpad1\"; the keypad 1 "
              "key is kp_end.\n"
              "Requests \u2192 \"Medic!\": F13 works in iortcw only.");
    EXPECT_TRUE(QFile::exists(mainFolder() + "/Kestrune.cfg"));
}

// The game's own config, as the game wrote it last in its home: a box taking
// a key the game uses for something else says so; a voice chat the game kept
// on a key no box holds is listed by Save.
TEST_F(HintsInWindowTest, TheGamesOwnBindings) {
    const game::SearchRoots roots = scratchRoots();
    const bool windows = roots.platform == game::Platform::Windows;
    const QString homeMain = windows ? roots.documents + "/RTCW/main" : roots.home + "/.wolf/main";
    writeBytes(homeMain + "/wolfconfig_mp.cfg",
               "unbindall\r\nbind w \"+forward\"\r\nbind F5 \"vsay_team Medic\"\r\n");
    m_main = start();
    type(1, "w");
    EXPECT_EQ(box(1)->toolTip(), "w\nIn the game, w is bound to +forward; Save's script takes it over.");
    EXPECT_FALSE(box(1)->showsProblem()) << "the box works: it takes the key over";
    type(9, "F5");
    EXPECT_EQ(box(9)->toolTip(), "F5") << "a voice chat on the key is no conflict";
    type(9, "F6");
    messages.clear();
    QTest::mouseClick(m_main->saveButton(), Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("File Created\n")) << messages[0];
    EXPECT_TRUE(messages[0].contains("F5 still sends Medic in the game from an earlier Save: unbind F5"))
        << messages[0];
}

} // namespace
