// The keyboard window and its key map.
#include "Boxes.h"
#include "GuiSupport.h"
#include "core/console/KeyWords.h"
#include "core/keyboard/CapTable.h"
#include "core/keys/KeySet.h"
#include "core/stores/Settings.h"
#include "gui/Program.h"
#include "gui/widgets/KeyBox.h"
#include "gui/windows/KeyboardWindow.h"
#include "gui/windows/MainWindow.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QSet>

using namespace talvane;
using talvane::test::boxOf;
using talvane::test::kPathCleared;
using talvane::test::readBytes;

namespace {

class KeyboardTest : public talvane::test::StartedGuiTest {
protected:
    // Runs a name through a box's pipeline with the editing flag off, so it is not translated.
    void check(const QString& name) {
        stores::settings::setEditingFlag(false, program().keys()->settingsFile());
        box(kPathCleared)->assign(QString());
        box(kPathCleared)->assign(name);
    }
};

// The checked-in list of the 88 names, each with the key it marks and that key's caption.
TEST_F(KeyboardTest, EachNameMarksExactlyItsKey) {
    const QList<QByteArray> lines = readBytes(TALVANE_TEST_DATA "/keyboard-keys.tsv").split('\n');
    int names = 0;
    for (const QByteArray& line : lines) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.split('\t');
        ASSERT_EQ(fields.size(), 3) << line;
        const int index = fields[0].toInt();
        const QString name = QString::fromLatin1(fields[1]);
        ++names;
        if (KeyboardWindow* open = program().keyboardWindow())
            open->close();
        check(name);
        KeyboardWindow* keyboard = program().keyboardWindow();
        ASSERT_NE(keyboard, nullptr) << name;
        for (int key = 0; key < keyboard::kCapCount; ++key)
            EXPECT_EQ(keyboard->isMarked(key), key == index) << name << " / key " << key;
        EXPECT_EQ(keyboard->button(index)->text(), QString::fromLatin1(fields[2])) << name;
        EXPECT_EQ(keyboard->button(index)->palette().color(QPalette::Button), QColor(192, 0, 0)) << name;
        EXPECT_EQ(keyboard->button(index)->accessibleDescription(), "bound") << name;
    }
    EXPECT_EQ(names, 87);
    int named = 0;
    for (const keyboard::Cap& key : keyboard::kCaps) {
        named += key.name ? 1 : 0;
        // A cap marks only for a name the game binds: the box's hint would
        // otherwise say "no such key" while the keyboard shows it bound.
        if (key.name) {
            const console::Verdict verdict = console::judge(QString::fromLatin1(key.name));
            EXPECT_TRUE(verdict.in(console::Engine::Original).bindsAKey() ||
                        verdict.in(console::Engine::Iortcw).bindsAKey())
                << key.name;
        }
    }
    EXPECT_EQ(named, names) << "a name the list does not know";
}

TEST_F(KeyboardTest, NearMissesMarkNothingAndLoadNothing) {
    for (const char* name : {"esc", "ESC", "Esc", "PGDN", "KP_ENTER", "Space", "f1", "kp_pgdn", "+", "\"1\"",
                             "", " esc", "esc ", "Tab", "SHIFT", "ctrl"}) {
        // Each case starts without a keyboard window, so a fault shows in its own case only.
        if (KeyboardWindow* open = program().keyboardWindow())
            open->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        check(QString::fromLatin1(name));
        const KeyboardWindow* keyboard = program().keyboardWindow();
        EXPECT_EQ(keyboard, nullptr) << name << ": the keyboard window was loaded";
        for (int key = 0; keyboard && key < keyboard::kCapCount; ++key)
            EXPECT_FALSE(keyboard->isMarked(key)) << name << " marks key " << key;
    }
}

TEST_F(KeyboardTest, SymbolNamesAndKeypadNames) {
    const std::pair<const char*, int> cases[] = {
        {"esc", -1}, {"KP_PGDN", 88},   {"*", 100},      {"-", 20},          {"/", 64},
        {".", 65},   {"1", 17},         {"kp_end", 90},  {"`", 16},          {"\\", 33},
        {",", 66},   {"downarrow", 84}, {"uparrow", 86}, {"kp_numlock", 102}};
    for (const auto& [name, index] : cases)
        EXPECT_EQ(keyboard::capOfExactName(QString::fromLatin1(name)), index) << name;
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
