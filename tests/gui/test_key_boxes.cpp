// Every change of a box runs its pipeline: keypad translation while the
// editing flag is on, the text written back, the key marked on the keyboard.
#include "Boxes.h"
#include "GuiSupport.h"
#include "core/stores/Settings.h"
#include "gui/Program.h"
#include "gui/widgets/KeyBox.h"
#include "gui/windows/KeyboardWindow.h"
#include "gui/windows/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPushButton>
#include <QTest>

using namespace talvane;
using talvane::test::boxOf;
using talvane::test::kAllClear;
using talvane::test::kAmmo;
using talvane::test::kEnemyWeak;
using talvane::test::kIncoming;
using talvane::test::kMedic;
using talvane::test::kPathCleared;
using talvane::test::writeBytes;

namespace {

// Indexes of boxes, found from the tab's name and the box's caption while compiling.
constexpr int kFireInTheHole = boxOf("Statements", "Fire in the hole!");
constexpr int kImOnDefense = boxOf("Statements", "I'm on defense");
constexpr int kImAttacking = boxOf("Statements", "I'm attacking");
constexpr int kTakingFire = boxOf("Statements", "Taking Fire!");
constexpr int kINeedBackup = boxOf("Requests", "I need backup!");
constexpr int kNeedAEngineer = boxOf("Requests", "Need a Engineer!");
constexpr int kCoverMe = boxOf("Requests", "Cover me!");

// Fixture for typing into the boxes of the main window. A test starts the program, changes a box
// through type(), a paste or assign(), and then compares the box's text and the list from marks(),
// which together show what the pipeline made of the change.
class KeyBoxTest : public talvane::test::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        storeGamePath(game());
    }
    // The buttons marked now, by index.
    QList<int> marks() const {
        // Stays empty both when no keyboard window exists and when nothing is marked. The indexes
        // come in rising order, whatever the order of typing, so expected lists must be sorted.
        QList<int> marked;
        if (KeyboardWindow* keyboard = program().keyboardWindow())
            for (int i = 0; i < 104; ++i)
                if (keyboard->isMarked(i))
                    marked << i;
        return marked;
    }
    // Selecting everything first makes the first character replace the old text. Each character is
    // a keystroke and so a change of its own, which runs the pipeline on every prefix of the text.
    void type(int index, const QString& text) {
        box(index)->setFocus();
        box(index)->selectAll();
        QTest::keyClicks(box(index), text);
    }
};

TEST_F(KeyBoxTest, KeypadTranslationFollowsTheFlag) {
    struct Case {
        const char* flag; // nullptr: no value; "<nofile>": no settings file
        const char* typed;
        const char* result;
        QList<int> marked;
    };
    // The mark tells the two keys apart: 90 is the keypad's 1, 17 the other 1. Only the flag "1"
    // turns translation on. The box's whole text has to be the keypad character: typing " 1" gives
    // " " and then " 1", never "1" alone, so nothing is translated.
    const Case cases[] = {
        {"1", "1", "kp_end", {90}},   {"1", "3", "KP_PGDN", {88}}, {"1", "*", "*", {100}},
        {"1", "+", "kp_plus", {95}},  {"1", "\"1\"", "\"1\"", {}}, {"1", " 1", " 1", {}},
        {"1", "x", "x", {72}},        {"0", "1", "1", {17}},       {nullptr, "1", "1", {17}},
        {"<nofile>", "1", "1", {17}}, {"yes", "5", "5", {26}},
    };
    for (const Case& c : cases) {
        // The flag is written after the start, because the start leaves translation on, as the
        // tests below that set no flag show. The box looks the flag up when it changes.
        start();
        if (c.flag == nullptr)
            writeBytes(iniPath(), "[Options]\r\n");
        else if (QByteArray(c.flag) == "<nofile>")
            QFile::remove(iniPath());
        else
            stores::settings::write("Options", "ini", c.flag, iniPath());
        type(kIncoming, c.typed);
        EXPECT_EQ(box(kIncoming)->text(), c.result) << c.flag << " " << c.typed;
        EXPECT_EQ(marks(), c.marked) << c.flag << " " << c.typed;
        unloadAll();
        QFile::remove(iniPath());
    }
}

// What a keypad key types becomes a name that marks that keypad key, and no other.
TEST_F(KeyBoxTest, EveryKeypadCharacterMarksItsKeypadKey) {
    // The keypad's star is left out, as its text stays "*" and the check for a translation would
    // fail.
    const std::pair<const char*, const char*> keys[] = {
        {"1", "Keypad 1"},     {"2", "Keypad 2"},      {"3", "Keypad 3"},     {"4", "Keypad 4"},
        {"5", "Keypad 5"},     {"6", "Keypad 6"},      {"7", "Keypad 7"},     {"8", "Keypad 8"},
        {"9", "Keypad 9"},     {"0", "Keypad 0"},      {"-", "Keypad Minus"}, {"+", "Keypad Plus"},
        {"/", "Keypad Slash"}, {".", "Keypad Period"},
    };
    start();
    for (const auto& [typed, spoken] : keys) {
        // Closing the keyboard discards its marks; otherwise the key typed before would still be
        // marked and the count below would be wrong.
        if (KeyboardWindow* keyboard = program().keyboardWindow())
            keyboard->close();
        type(kAllClear, typed);
        EXPECT_NE(box(kAllClear)->text(), typed) << typed << " is translated";
        const QList<int> marked = marks();
        ASSERT_EQ(marked.size(), 1) << typed;
        EXPECT_EQ(program().keyboardWindow()->button(marked[0])->accessibleName(), spoken) << typed;
    }
}

TEST_F(KeyBoxTest, PastedTextIsTakenWhole) {
    start();
    // Typed, the "1" would stand alone for a moment and be translated. Pasted, "12" is one change
    // and names no key, so it stays and marks nothing.
    QApplication::clipboard()->setText("12");
    box(kEnemyWeak)->setFocus();
    box(kEnemyWeak)->paste();
    EXPECT_EQ(box(kEnemyWeak)->text(), "12");
    EXPECT_TRUE(marks().isEmpty());
    // Sixteen characters are one more than a box takes. The paste is not cut to fifteen.
    QApplication::clipboard()->setText("sixteen chars!!!");
    box(kAllClear)->paste();
    EXPECT_EQ(box(kAllClear)->text(), "") << "a paste that does not fit is refused whole";
}

TEST_F(KeyBoxTest, NoLineBreakOrControlCharacterGetsIn) {
    start();
    box(kEnemyWeak)->setFocus();
    QTest::keyClicks(box(kEnemyWeak), "f5");
    for (const char* pasted : {"\nquit", "a\r\nb", "\t", "x\x01"}) {
        QApplication::clipboard()->setText(pasted);
        box(kEnemyWeak)->paste();
        EXPECT_EQ(box(kEnemyWeak)->text(), QString("f5")) << "pasted " << pasted;
    }
    // A stored value holding one loads as it is, and can still be edited away.
    unloadAll();
    // Written straight to the file, since the box itself refuses a tab.
    writeBytes(iniPath(), "[Statements]\r\nEnemy Weak!=a\tb\r\n");
    start();
    ASSERT_EQ(box(kEnemyWeak)->text(), "a\tb");
    box(kEnemyWeak)->setFocus();
    box(kEnemyWeak)->end(false);
    // The first Backspace leaves "a" and the tab, so the box must accept a text that still holds a
    // control character when it comes from deleting.
    QTest::keyClick(box(kEnemyWeak), Qt::Key_Backspace);
    QTest::keyClick(box(kEnemyWeak), Qt::Key_Backspace);
    EXPECT_EQ(box(kEnemyWeak)->text(), "a");
}

TEST_F(KeyBoxTest, TypingOverTheTranslatedNameGivesItAgain) {
    start();
    type(kPathCleared, "1");
    ASSERT_EQ(box(kPathCleared)->text(), "kp_end");
    // The result equals the text the box had before, yet the "1" in between must still be
    // translated.
    type(kPathCleared, "1");
    EXPECT_EQ(box(kPathCleared)->text(), "kp_end");
}

TEST_F(KeyBoxTest, StoredBareDigitLoadsUntranslated) {
    writeBytes(iniPath(), "[Options]\r\nini=1\r\n[Statements]\r\nPath Cleared=1\r\n");
    start();
    EXPECT_EQ(box(kPathCleared)->text(), "1");
    // Loading does not translate, even with the flag stored as on, so the mark is 17 and not the
    // keypad's 90.
    EXPECT_EQ(marks(), QList<int>{17});
    EXPECT_EQ(stores::settings::read("Options", "ini", "", iniPath()), "1");
    // Typed again over itself while editing, it is a keystroke like any other.
    type(kPathCleared, "1");
    EXPECT_EQ(box(kPathCleared)->text(), "kp_end");
}

TEST_F(KeyBoxTest, EveryPrefixThatIsAKeyIsMarked) {
    start();
    type(kFireInTheHole, "space");
    // On the way to "space" the box holds "s", which is a key too, so two keys are marked. "del"
    // adds two more in the same way, for "d" and "del", and the earlier marks stay.
    EXPECT_EQ(marks(), (QList<int>{60, 79}));
    type(kImOnDefense, "del");
    EXPECT_EQ(marks(), (QList<int>{49, 59, 60, 79}));
}

TEST_F(KeyBoxTest, ClearingMarksNothingAndKeepsTheOldMark) {
    start();
    type(kImAttacking, "q");
    box(kImAttacking)->clear();
    EXPECT_EQ(box(kImAttacking)->text(), "");
    EXPECT_EQ(marks(), QList<int>{45});
}

TEST_F(KeyBoxTest, FocusSelectsTheWholeText) {
    start();
    box(kTakingFire)->assign("kp_leftarrow");
    // Only a box in the active window gets the focus event that selects its text.
    QApplication::setActiveWindow(program().mainWindow());
    box(kTakingFire)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box(kTakingFire)->selectionStart(), 0);
    EXPECT_EQ(box(kTakingFire)->selectedText().size(), 12);
    QTest::keyClicks(box(kTakingFire), "q");
    EXPECT_EQ(box(kTakingFire)->text(), "q");
    box(kMedic)->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(box(kMedic)->selectionStart(), -1) << "an empty box has nothing to select";
    // A click that brings the focus keeps the whole text selected.
    box(kAmmo)->assign("F5");
    // A plain click would set the cursor and drop the selection.
    QTest::mouseClick(box(kAmmo), Qt::LeftButton, {}, QPoint(2, 5));
    EXPECT_EQ(box(kAmmo)->selectedText(), "F5");
}

TEST_F(KeyBoxTest, FifteenCharactersTypedAtMost) {
    start();
    type(kINeedBackup, "abcdefghijklmnop");
    EXPECT_EQ(box(kINeedBackup)->text(), "abcdefghijklmno");
    // A longer stored text is kept, may shrink, but does not grow.
    const QString forty(40, QLatin1Char('w'));
    // assign() is not bound by the limit for typing. The A typed at the end is refused, while
    // Backspace is taken although 39 characters are still too many.
    box(kNeedAEngineer)->assign(forty);
    EXPECT_EQ(box(kNeedAEngineer)->text(), forty);
    box(kNeedAEngineer)->setFocus();
    box(kNeedAEngineer)->end(false);
    QTest::keyClick(box(kNeedAEngineer), Qt::Key_A);
    EXPECT_EQ(box(kNeedAEngineer)->text(), forty);
    QTest::keyClick(box(kNeedAEngineer), Qt::Key_Backspace);
    EXPECT_EQ(box(kNeedAEngineer)->text(), QString(39, QLatin1Char('w')));
}

TEST_F(KeyBoxTest, ClosingTheKeyboardDiscardsItsMarks) {
    writeBytes(iniPath(), "[Options]\r\nShow KeyBoard=Yes\r\n[Talk]\r\nThanks=t\r\n");
    MainWindow* main = start();
    KeyboardWindow* keyboard = program().keyboardWindow();
    ASSERT_TRUE(keyboard && keyboard->isVisible());
    EXPECT_EQ(marks(), QList<int>{41});
    keyboard->close();
    EXPECT_FALSE(main->showKeyboardItem()->isChecked());
    EXPECT_EQ(program().keyboardWindow(), nullptr);
    // Typing makes a new keyboard window, which stays hidden but holds the marks. It has only the
    // mark for "g": the 41 for the stored "t" is not brought back.
    type(kCoverMe, "g");
    ASSERT_NE(program().keyboardWindow(), nullptr);
    EXPECT_FALSE(program().keyboardWindow()->isVisible());
    EXPECT_EQ(marks(), QList<int>{57});
}

} // namespace
