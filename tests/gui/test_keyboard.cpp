// The keyboard window and its key map.
#include "GuiSupport.h"
#include "core/KeyNames.h"
#include "core/Settings.h"
#include "gui/KeyboardWindow.h"
#include "gui/MainWindow.h"
#include "gui/Program.h"
#include "gui/widgets/KeyBox.h"

#include <QPushButton>
#include <QSet>

using namespace talvane;

namespace {

class KeyboardTest : public talvane::test::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        storeGamePath(game());
        m_main = start();
    }
    // Runs a name through a box's pipeline with the editing flag off, so it is not translated.
    void check(const QString& name) {
        settings::setEditingFlag(false, m_main->settingsFile());
        box(1)->assign(QString());
        box(1)->assign(name);
    }
    MainWindow* m_main = nullptr;
};

TEST_F(KeyboardTest, EachNameMarksExactlyItsButton) {
    int names = 0;
    QSet<int> buttons;
    for (int i = 0; i < kKeyboardKeyCount; ++i) {
        if (!kKeyboardKeys[i].name)
            continue;
        ++names;
        if (KeyboardWindow* open = program().keyboardWindow())
            open->close();
        check(QString::fromLatin1(kKeyboardKeys[i].name));
        KeyboardWindow* keyboard = program().keyboardWindow();
        ASSERT_NE(keyboard, nullptr) << kKeyboardKeys[i].name;
        for (int j = 0; j < kKeyboardKeyCount; ++j)
            EXPECT_EQ(keyboard->isMarked(j), i == j) << kKeyboardKeys[i].name << " / button " << j;
        EXPECT_EQ(keyboard->button(i)->palette().color(QPalette::Button), QColor(192, 0, 0));
        EXPECT_EQ(keyboard->button(i)->accessibleDescription(), "bound");
        buttons.insert(i);
    }
    EXPECT_EQ(names, 88);
    EXPECT_EQ(buttons.size(), 88);
}

TEST_F(KeyboardTest, NearMissesMarkNothingAndLoadNothing) {
    for (const char* name : {"ESC", "Esc", "PGDN", "KP_ENTER", "Space", "f1", "kp_pgdn", "+", "\"1\"", "",
                             " esc", "esc ", "Tab", "SHIFT", "ctrl"}) {
        check(QString::fromLatin1(name));
        EXPECT_EQ(program().keyboardWindow(), nullptr) << name;
    }
}

TEST_F(KeyboardTest, SymbolNamesAndKeypadNames) {
    const std::pair<const char*, int> cases[] = {
        {"esc", 0}, {"KP_PGDN", 88},   {"*", 100},      {"-", 20},          {"/", 64},
        {".", 65},  {"1", 17},         {"kp_end", 90},  {"`", 16},          {"\\", 33},
        {",", 66},  {"downarrow", 84}, {"uparrow", 86}, {"kp_numlock", 102}};
    for (const auto& [name, index] : cases)
        EXPECT_EQ(keyboardKeyIndex(QString::fromLatin1(name)), index) << name;
}

TEST_F(KeyboardTest, WindowShapeAndNames) {
    check("q");
    KeyboardWindow* keyboard = program().keyboardWindow();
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
    EXPECT_EQ(keyboard->findChild<QPushButton*>("key0"), keyboard->button(0));
    // Marking again changes nothing; other buttons keep the face colour.
    check("q");
    EXPECT_TRUE(keyboard->isMarked(45));
    EXPECT_NE(keyboard->button(44)->palette().color(QPalette::Button), QColor(192, 0, 0));
}

} // namespace
