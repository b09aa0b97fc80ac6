// The keyboard window and its key map.
#include "GuiSupport.h"
#include "app/Form1.h"
#include "app/Windows.h"
#include "keyboard/KeyMap.h"
#include "keyboard/frmKeyBoard.h"

#include <QPushButton>
#include <QSet>

using namespace talvane;

namespace {

// Each test gets a main window of its own; names go in through KeyName and KB_Check, and the tests
// look at what becomes of the keyboard window.
class KeyboardTest : public talvane::test::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // Stored before start(), so the path is in place when the main window comes up.
        storeGamePath(game());
        m_main = start();
    }
    void check(const QString& name) {
        m_main->KeyName = name;
        m_main->KB_Check();
    }
    Form1* m_main = nullptr;
};

TEST_F(KeyboardTest, EachNameMarksExactlyItsButton) {
    int names = 0;
    QSet<int> buttons;
    for (int i = 0; i < kKeyButtonCount; ++i) {
        // Buttons without a name in the table cannot be asked for, so they are passed over and not
        // counted.
        if (!kKeyButtons[i].name)
            continue;
        ++names;
        // Starting without a window clears the last mark and shows that the check itself loads
        // one.
        Window<frmKeyBoard>::unload();
        check(QString::fromLatin1(kKeyButtons[i].name));
        frmKeyBoard* keyboard = Window<frmKeyBoard>::loaded();
        ASSERT_NE(keyboard, nullptr) << kKeyButtons[i].name;
        for (int j = 0; j < kKeyButtonCount; ++j)
            EXPECT_EQ(keyboard->isMarked(j), i == j) << kKeyButtons[i].name << " / button " << j;
        EXPECT_EQ(keyboard->button(i)->palette().color(QPalette::Button), QColor(192, 0, 0));
        EXPECT_EQ(keyboard->button(i)->accessibleDescription(), "bound");
        buttons.insert(i);
    }
    EXPECT_EQ(names, 88);
    EXPECT_EQ(buttons.size(), 88);
}

// Names match exactly, with case, blanks and quotes counting: kp_pgdn fails here, while KP_PGDN is
// button 88 in the next test.
TEST_F(KeyboardTest, NearMissesMarkNothingAndLoadNothing) {
    for (const char* name : {"ESC", "Esc", "PGDN", "KP_ENTER", "Space", "f1", "kp_pgdn", "+", "\"1\"", "",
                             " esc", "esc ", "Tab", "SHIFT", "ctrl"}) {
        check(QString::fromLatin1(name));
        // Nothing unloads the window between names, so one wrongly loaded would fail the names
        // after it as well.
        EXPECT_EQ(Window<frmKeyBoard>::loaded(), nullptr) << name;
    }
}

TEST_F(KeyboardTest, SymbolNamesAndKeypadNames) {
    const std::pair<const char*, int> cases[] = {
        {"esc", 0}, {"KP_PGDN", 88},   {"*", 100},      {"-", 20},          {"/", 64},
        {".", 65},  {"1", 17},         {"kp_end", 90},  {"`", 16},          {"\\", 33},
        {",", 66},  {"downarrow", 84}, {"uparrow", 86}, {"kp_numlock", 102}};
    // Asks the key map directly, without a keyboard window.
    for (const auto& [name, index] : cases)
        EXPECT_EQ(keyButtonIndex(QString::fromLatin1(name)), index) << name;
}

TEST_F(KeyboardTest, WindowShapeAndNames) {
    // Any name in the map would load the window; q is button 45, which the marks at the end rely
    // on.
    check("q");
    frmKeyBoard* keyboard = Window<frmKeyBoard>::loaded();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(keyboard->windowTitle(), "KeyBoard");
    EXPECT_EQ(keyboard->size(), QSize(402, 134));
    EXPECT_EQ(keyboard->geometry().topLeft(), QPoint(605, 61));
    EXPECT_EQ(keyboard->findChildren<QPushButton*>().size(), 104);
    EXPECT_EQ(keyboard->button(84)->text(), "|");
    EXPECT_EQ(keyboard->button(84)->accessibleName(), "Down Arrow");
    EXPECT_EQ(keyboard->button(86)->accessibleName(), "Up Arrow");
    EXPECT_EQ(keyboard->button(76)->text(), "");
    EXPECT_EQ(keyboard->button(79)->geometry(), QRect(56, 104, 129, 17));
    // Buttons can be found by an object name that carries their index.
    EXPECT_EQ(keyboard->findChild<QPushButton*>("Command1(0)"), keyboard->button(0));
    // Marking again changes nothing; other buttons keep the face colour.
    check("q");
    EXPECT_TRUE(keyboard->isMarked(45));
    // Button 44 stands for the unmarked ones: it must not have the red that marks a bound key.
    EXPECT_NE(keyboard->button(44)->palette().color(QPalette::Button), QColor(192, 0, 0));
}

} // namespace
