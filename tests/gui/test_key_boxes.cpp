// Every change of a box runs its pipeline: keypad translation while the
// editing flag is on, the text written back, the key marked on the keyboard.
#include "GuiSupport.h"
#include "core/stores/Settings.h"
#include "gui/KeyboardWindow.h"
#include "gui/MainWindow.h"
#include "gui/Program.h"
#include "gui/widgets/KeyBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPushButton>
#include <QTest>

using namespace talvane;
using talvane::test::writeBytes;

namespace {

class KeyBoxTest : public talvane::test::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        storeGamePath(game());
    }
    // The buttons marked now, by index.
    QList<int> marks() const {
        QList<int> marked;
        if (KeyboardWindow* keyboard = program().keyboardWindow())
            for (int i = 0; i < 104; ++i)
                if (keyboard->isMarked(i))
                    marked << i;
        return marked;
    }
    void type(int number, const QString& text) {
        box(number)->setFocus();
        box(number)->selectAll();
        QTest::keyClicks(box(number), text);
    }
};

TEST_F(KeyBoxTest, KeypadTranslationFollowsTheFlag) {
    struct Case {
        const char* flag; // nullptr: no value; "<nofile>": no settings file
        const char* typed;
        const char* result;
        QList<int> marked;
    };
    const Case cases[] = {
        {"1", "1", "kp_end", {90}},   {"1", "3", "KP_PGDN", {88}}, {"1", "*", "*", {100}},
        {"1", "+", "kp_plus", {95}},  {"1", "\"1\"", "\"1\"", {}}, {"1", " 1", " 1", {}},
        {"1", "x", "x", {72}},        {"0", "1", "1", {17}},       {nullptr, "1", "1", {17}},
        {"<nofile>", "1", "1", {17}}, {"yes", "5", "5", {26}},
    };
    for (const Case& c : cases) {
        start();
        if (c.flag == nullptr)
            writeBytes(iniPath(), "[Options]\r\n");
        else if (QByteArray(c.flag) == "<nofile>")
            QFile::remove(iniPath());
        else
            stores::settings::write("Options", "ini", c.flag, iniPath());
        type(4, c.typed);
        EXPECT_EQ(box(4)->text(), c.result) << c.flag << " " << c.typed;
        EXPECT_EQ(marks(), c.marked) << c.flag << " " << c.typed;
        unloadAll();
        QFile::remove(iniPath());
    }
}

// What a keypad key types becomes a name that marks that keypad key, and no other.
TEST_F(KeyBoxTest, EveryKeypadCharacterMarksItsKeypadKey) {
    const std::pair<const char*, const char*> keys[] = {
        {"1", "Keypad 1"},     {"2", "Keypad 2"},      {"3", "Keypad 3"},     {"4", "Keypad 4"},
        {"5", "Keypad 5"},     {"6", "Keypad 6"},      {"7", "Keypad 7"},     {"8", "Keypad 8"},
        {"9", "Keypad 9"},     {"0", "Keypad 0"},      {"-", "Keypad Minus"}, {"+", "Keypad Plus"},
        {"/", "Keypad Slash"}, {".", "Keypad Period"},
    };
    start();
    for (const auto& [typed, spoken] : keys) {
        if (KeyboardWindow* keyboard = program().keyboardWindow())
            keyboard->close();
        type(3, typed);
        EXPECT_NE(box(3)->text(), typed) << typed << " is translated";
        const QList<int> marked = marks();
        ASSERT_EQ(marked.size(), 1) << typed;
        EXPECT_EQ(program().keyboardWindow()->button(marked[0])->accessibleName(), spoken) << typed;
    }
}

TEST_F(KeyBoxTest, PastedTextIsTakenWhole) {
    start();
    QApplication::clipboard()->setText("12");
    box(2)->setFocus();
    box(2)->paste();
    EXPECT_EQ(box(2)->text(), "12");
    EXPECT_TRUE(marks().isEmpty());
    QApplication::clipboard()->setText("sixteen chars!!!");
    box(3)->paste();
    EXPECT_EQ(box(3)->text(), "") << "a paste that does not fit is refused whole";
}

TEST_F(KeyBoxTest, NoLineBreakOrControlCharacterGetsIn) {
    start();
    box(2)->setFocus();
    QTest::keyClicks(box(2), "f5");
    for (const char* pasted : {"\nquit", "a\r\nb", "\t", "x\x01"}) {
        QApplication::clipboard()->setText(pasted);
        box(2)->paste();
        EXPECT_EQ(box(2)->text(), QString("f5")) << "pasted " << pasted;
    }
    // A stored value holding one loads as it is, and can still be edited away.
    unloadAll();
    writeBytes(iniPath(), "[Statements]\r\nEnemy Weak!=a\tb\r\n");
    start();
    ASSERT_EQ(box(2)->text(), "a\tb");
    box(2)->setFocus();
    box(2)->end(false);
    QTest::keyClick(box(2), Qt::Key_Backspace);
    QTest::keyClick(box(2), Qt::Key_Backspace);
    EXPECT_EQ(box(2)->text(), "a");
}

TEST_F(KeyBoxTest, TypingOverTheTranslatedNameGivesItAgain) {
    start();
    type(1, "1");
    ASSERT_EQ(box(1)->text(), "kp_end");
    type(1, "1");
    EXPECT_EQ(box(1)->text(), "kp_end");
}

TEST_F(KeyBoxTest, StoredBareDigitLoadsUntranslated) {
    writeBytes(iniPath(), "[Options]\r\nini=1\r\n[Statements]\r\nPath Cleared=1\r\n");
    start();
    EXPECT_EQ(box(1)->text(), "1");
    EXPECT_EQ(marks(), QList<int>{17});
    EXPECT_EQ(stores::settings::read("Options", "ini", "", iniPath()), "1");
    // Typed again over itself while editing, it is a keystroke like any other.
    type(1, "1");
    EXPECT_EQ(box(1)->text(), "kp_end");
}

TEST_F(KeyBoxTest, EveryPrefixThatIsAKeyIsMarked) {
    start();
    type(5, "space");
    EXPECT_EQ(marks(), (QList<int>{60, 79}));
    type(6, "del");
    EXPECT_EQ(marks(), (QList<int>{49, 59, 60, 79}));
}

TEST_F(KeyBoxTest, ClearingMarksNothingAndKeepsTheOldMark) {
    start();
    type(7, "q");
    box(7)->clear();
    EXPECT_EQ(box(7)->text(), "");
    EXPECT_EQ(marks(), QList<int>{45});
}

TEST_F(KeyBoxTest, FocusSelectsTheWholeText) {
    start();
    box(8)->assign("kp_leftarrow");
    QApplication::setActiveWindow(program().mainWindow());
    box(8)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box(8)->selectionStart(), 0);
    EXPECT_EQ(box(8)->selectedText().size(), 12);
    QTest::keyClicks(box(8), "q");
    EXPECT_EQ(box(8)->text(), "q");
    box(9)->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(box(9)->selectionStart(), -1) << "an empty box has nothing to select";
    // A click that brings the focus keeps the whole text selected.
    box(10)->assign("F5");
    QTest::mouseClick(box(10), Qt::LeftButton, {}, QPoint(2, 5));
    EXPECT_EQ(box(10)->selectedText(), "F5");
}

TEST_F(KeyBoxTest, FifteenCharactersTypedAtMost) {
    start();
    type(11, "abcdefghijklmnop");
    EXPECT_EQ(box(11)->text(), "abcdefghijklmno");
    // A longer stored text is kept, may shrink, but does not grow.
    const QString forty(40, QLatin1Char('w'));
    box(12)->assign(forty);
    EXPECT_EQ(box(12)->text(), forty);
    box(12)->setFocus();
    box(12)->end(false);
    QTest::keyClick(box(12), Qt::Key_A);
    EXPECT_EQ(box(12)->text(), forty);
    QTest::keyClick(box(12), Qt::Key_Backspace);
    EXPECT_EQ(box(12)->text(), QString(39, QLatin1Char('w')));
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
    type(13, "g");
    ASSERT_NE(program().keyboardWindow(), nullptr);
    EXPECT_FALSE(program().keyboardWindow()->isVisible());
    EXPECT_EQ(marks(), QList<int>{57});
}

} // namespace
