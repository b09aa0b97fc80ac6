// The main window tells the player, while they type, whether the game will do
// what each box means: the box's look and tooltip, what a screen reader hears,
// the tab's header, and Save's message.
#include "Boxes.h"
#include "GuiSupport.h"
#include "core/commands/Catalogue.h"
#include "core/game/Installations.h"
#include "gui/widgets/KeyBox.h"
#include "gui/widgets/TabControl.h"
#include "gui/windows/MainWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>

using namespace talvane;
using talvane::test::boxOf;
using talvane::test::kEnemyWeak;
using talvane::test::kGreatShot;
using talvane::test::kMedic;
using talvane::test::kPathCleared;
using talvane::test::kThanks;
using talvane::test::writeBytes;

namespace {

constexpr int kHoldYourFire = boxOf("Requests", "Hold your Fire!");

class HintsInWindowTest : public talvane::test::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        storeGamePath(game());
    }
    QString description(int index) const {
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(box(index));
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
        replaceText(kEnemyWeak, QString::fromLatin1(c.typed));
        EXPECT_EQ(box(kEnemyWeak)->showsProblem(), c.problem) << c.typed;
        EXPECT_EQ(box(kEnemyWeak)->toolTip(), c.tip) << c.typed;
        EXPECT_EQ(description(kEnemyWeak), c.tip) << c.typed;
        EXPECT_EQ(m_main->tabs()->tab(commands::kStatements)->showsProblem(), c.problem) << c.typed;
    }
}

// The hints quote what was typed: text that looks like HTML shows as typed,
// and the screen reader hears it as it is.
TEST_F(HintsInWindowTest, TypedTextThatLooksLikeHtmlShowsAsTyped) {
    m_main = start();
    replaceText(kEnemyWeak, "<b>F5</b>");
    const QString hints = description(kEnemyWeak);
    EXPECT_TRUE(hints.startsWith("<b>F5</b>\n")) << hints;
    EXPECT_EQ(talvane::test::shownToolTip(box(kEnemyWeak), box(kEnemyWeak)->rect().center()), hints);
}

// One key in two boxes: both say so, and both clear when one is changed.
TEST_F(HintsInWindowTest, TwoBoxesWithOneKey) {
    m_main = start();
    replaceText(kEnemyWeak, "F1");
    replaceText(kGreatShot, "F1");
    EXPECT_EQ(box(kEnemyWeak)->toolTip(),
              "F1\nF1 is also on Global \u2192 \"Great Shot!\"; the game keeps the later "
              "box, so this one binds nothing.");
    EXPECT_EQ(box(kGreatShot)->toolTip(),
              "F1\nF1 is also on Statements \u2192 \"Enemy Weak!\"; this box wins.");
    EXPECT_TRUE(box(kEnemyWeak)->showsProblem());
    EXPECT_FALSE(box(kGreatShot)->showsProblem()) << "the later box works";
    EXPECT_TRUE(m_main->tabs()->tab(commands::kStatements)->showsProblem());
    EXPECT_FALSE(m_main->tabs()->tab(commands::kGlobal)->showsProblem());
    // Letter case does not make another key.
    replaceText(kEnemyWeak, "f1");
    EXPECT_TRUE(box(kEnemyWeak)->showsProblem());
    replaceText(kGreatShot, "F2");
    EXPECT_EQ(box(kEnemyWeak)->toolTip(), "f1");
    EXPECT_EQ(box(kGreatShot)->toolTip(), "F2");
    EXPECT_FALSE(box(kEnemyWeak)->showsProblem());
    EXPECT_FALSE(m_main->tabs()->tab(commands::kStatements)->showsProblem());
}

// Stored keys show their hints from the start, on tabs not shown too.
TEST_F(HintsInWindowTest, StoredKeysAndHiddenTabs) {
    writeBytes(iniPath(), "[Talk]\r\nThanks=Esc\r\n[Class]\r\nI'm a Medic=F13\r\n");
    m_main = start();
    const int medicClass = boxOf("Class", "I'm a Medic");
    EXPECT_TRUE(box(kThanks)->showsProblem());
    EXPECT_EQ(box(kThanks)->toolTip(),
              "Esc\nThe game has no key named \"Esc\", and Escape cannot be bound: it opens the "
              "game's menu.");
    EXPECT_TRUE(box(medicClass)->showsProblem());
    EXPECT_EQ(box(medicClass)->toolTip(), "F13\nF13 works in iortcw only.");
    for (int tab = 0; tab < commands::kTabCount; ++tab)
        EXPECT_EQ(m_main->tabs()->tab(tab)->showsProblem(), tab == commands::kTalk || tab == commands::kClass)
            << commands::kTabCaptions[tab];
    EXPECT_EQ(m_main->tabs()->currentIndex(), 0);
}

// Hints never stop a Save; they follow its first line.
TEST_F(HintsInWindowTest, SaveListsTheBoxesThatWillNotWork) {
    m_main = start();
    replaceText(kPathCleared, "F5");
    clickSave();
    EXPECT_EQ(messages, QStringList{"File Created"});
    replaceText(kEnemyWeak, "numpad1");
    replaceText(kMedic, "F13");
    clickSave();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0],
              "File Created\n\nThese boxes will not work as meant in the game:\n"
              "Statements \u2192 \"Enemy Weak!\": The game has no key named \"numpad1\"; the keypad 1 "
              "key is kp_end.\n"
              "Requests \u2192 \"Medic!\": F13 works in iortcw only.");
    EXPECT_TRUE(QFile::exists(mainFolder() + "/Kestrune.cfg"));
}

// The game's own config, as the game wrote it last in its home: a box taking
// a key the player moves with is a problem, in the window and in Save's
// message; a key bound to anything else is a remark; a voice chat the game
// kept on a key no box holds is listed by Save.
TEST_F(HintsInWindowTest, TheGamesOwnBindings) {
    writeBytes(gameConfig(),
               "unbindall\r\nbind w \"+forward\"\r\nbind j \"say hello\"\r\nbind F5 \"vsay_team Medic\"\r\n");
    m_main = start();
    waitForGameConfig();
    replaceText(kHoldYourFire, "w");
    EXPECT_EQ(box(kHoldYourFire)->toolTip(),
              "w\nw moves you forward in the game: after Save it sends Hold your Fire! instead.");
    EXPECT_TRUE(box(kHoldYourFire)->showsProblem()) << "the player can no longer walk forward";
    EXPECT_TRUE(m_main->findChild<TabControl*>("tabs")->tab(commands::kRequests)->showsProblem());
    replaceText(kPathCleared, "j");
    EXPECT_EQ(box(kPathCleared)->toolTip(),
              "j\nIn the game, j is bound to say hello; Save's script takes it over.");
    EXPECT_FALSE(box(kPathCleared)->showsProblem())
        << "a remark: the key plays no part in moving or shooting";
    replaceText(kMedic, "F5");
    EXPECT_EQ(box(kMedic)->toolTip(), "F5") << "a voice chat on the key is no conflict";
    replaceText(kMedic, "F6");
    clickSave();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(
        messages[0],
        "File Created\n\n"
        "Keys taken from the game:\n"
        "Requests \u2192 \"Hold your Fire!\": w moves you forward in the game: after Save it sends Hold "
        "your Fire! instead.\n\n"
        "Voice chats the game kept on keys no box holds (type the command in the game's console to clear "
        "one):\n"
        "F5 still sends Medic in the game: unbind F5");
    EXPECT_EQ(box(kHoldYourFire)->text(), "w") << "Save never changes a box";
}

} // namespace
