// The player's layout in the windows: what a pressed key writes, what the
// hints say and offer, and the on-screen keyboard's caps, with the layout put
// in place of the system's (the XKB and Windows readings have tests of their own).
#include "Boxes.h"
#include "GuiSupport.h"
#include "LayoutFixture.h"
#include "core/keyboard/CapTable.h"
#include "gui/Program.h"
#include "gui/system/SystemLayoutReader.h"
#include "gui/widgets/KeyBox.h"
#include "gui/windows/KeyboardWindow.h"
#include "gui/windows/MainWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace talvane;
using talvane::test::boxOf;
using talvane::test::kEnemyWeak;
using talvane::test::kPathCleared;
using talvane::test::readBytes;

namespace {

layouts::PlayerLayout fixtureLayout(const char* name) {
    static const layoutfixture::LayoutFixture fixture = layoutfixture::readLayoutFixture();
    return fixture.layouts.value(QString::fromLatin1(name));
}

// The native scan code the platform's Qt gives the key at a place.
quint32 nativeScanCode(const char* xkbName) {
    const int place = layouts::placeOfXkbName(xkbName);
    const int code = layouts::kKeyPlaces[place].code;
    for (const quint32 candidate : {quint32(code + 8), quint32(code)}) {
        const QKeyEvent probe(QEvent::KeyPress, 0, Qt::NoModifier, candidate, 0, 0);
        if (placeOfKeyEvent(probe) == place)
            return candidate;
    }
    return 0;
}

class LayoutsInWindowTest : public talvane::test::GuiTest {
protected:
    // The programs in the game folder choose the engines; the config its language.
    void startWith(const char* layout, const QStringList& programs, int gameLanguage = 0) {
        for (const QString& program : programs)
            talvane::test::writeBytes(game() + QLatin1Char('/') + program, "program");
        if (gameLanguage)
            talvane::test::writeBytes(mainFolder() + QStringLiteral("/wolfconfig_mp.cfg"),
                                      "seta cl_language \"" + QByteArray::number(gameLanguage) + "\"\r\n");
        m_layout.emplace(fixtureLayout(layout));
        storeGamePath(game());
        m_main = start();
        waitForGameConfig();
    }
    // A key pressed as the platform delivers it (the key, its place and what
    // it types) into a box that has the focus, as a click gives it.
    void press(int index, Qt::Key key, const char* place, const QString& text) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, nativeScanCode(place), 0, 0, text);
        QApplication::sendEvent(box(index), &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, nativeScanCode(place), 0, 0, text);
        QApplication::sendEvent(box(index), &up);
    }
    static int usCap(const char* name) { return keyboard::capOfExactName(QString::fromLatin1(name)); }

    // The system now reports the US layout, as after the player switches layouts.
    void switchToUs() {
        m_layout.reset();
        layouts::PlayerLayout us = layouts::usLayout();
        us.id = QStringLiteral("English (US)");
        m_layout.emplace(us);
        QCoreApplication::processEvents();
    }
    std::optional<SystemLayoutReader::ScopedLayout> m_layout;
    MainWindow* m_main = nullptr;
};

TEST_F(LayoutsInWindowTest, APressedKeyTheGameCannotReadWritesTheNameOfTheFoldersEngine) {
    struct Case {
        const char* layout;
        QStringList programs;
        int language;
        Qt::Key key;
        const char* place;
        QString text;
        QString written;
    } cases[] = {
        {"de", {"iowolfmp.x86_64", "wolf.x86"}, 0, Qt::Key_Udiaeresis, "AD11", "ü", "WORLD_47"},
        {"de", {"WolfMP.exe"}, 0, Qt::Key_Udiaeresis, "AD11", "ü", "["},
        {"de", {"WolfMP.exe"}, 2, Qt::Key_Udiaeresis, "AD11", "ü", "="},
        {"de", {"wolf.x86"}, 0, Qt::Key_Adiaeresis, "AC11", "ä", "AUX12"},
        {"fr", {"WolfMP.exe"}, 1, Qt::Key_Ugrave, "AC11", "ù", "%"},
        // Printable ASCII types as in any text box, whatever the engines call its key.
        {"de", {"WolfMP.exe"}, 0, Qt::Key_Z, "AD06", "z", "z"},
        {"fr", {"iowolfmp.x86_64"}, 0, Qt::Key_Ampersand, "AE01", "&", "&"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written.toStdString());
        startWith(c.layout, c.programs, c.language);
        clickBox(kPathCleared);
        press(kPathCleared, c.key, c.place, c.text);
        EXPECT_EQ(box(kPathCleared)->text(), c.written);
        unloadAll();
        m_layout.reset();
        for (const QString& program : c.programs)
            QFile::remove(game() + QLatin1Char('/') + program);
        QFile::remove(mainFolder() + QStringLiteral("/wolfconfig_mp.cfg"));
    }
}

TEST_F(LayoutsInWindowTest, AKeyNoEngineCanBindWritesNothingAndSaysWhy) {
    startWith("de", {"iowolfmp.x86_64"});
    clickBox(kPathCleared);
    QTest::keyClick(box(kPathCleared), Qt::Key_F5);
    press(kPathCleared, Qt::Key_Dead_Acute, "AE12", QString());
    EXPECT_EQ(box(kPathCleared)->text(), QStringLiteral("F5"));
    EXPECT_EQ(
        box(kPathCleared)->whyNothing(),
        QStringLiteral("With your German keyboard, this key reaches the game as no key at all, so nothing "
                       "can be bound to it."));
}

TEST_F(LayoutsInWindowTest, TheHintNamesTheKeyAndTheFixIsOneClickAway) {
    startWith("de", {"WolfMP.exe"});
    clickBox(kPathCleared);
    QTest::keyClicks(box(kPathCleared), QStringLiteral("z"));
    KeyBox* typed = box(kPathCleared);
    EXPECT_TRUE(typed->showsProblem());
    EXPECT_TRUE(typed->accessibleDescription().contains(QStringLiteral(
        "With your German keyboard, the original game (1.4) runs z on the key labelled Y. Use y "
        "for your Z key.")))
        << typed->accessibleDescription();
    // The badge opens the box's menu with the fix first.
    QTest::mouseClick(typed, Qt::LeftButton, {}, typed->badgeRect().center());
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().value(0)->text(), QStringLiteral("Use y"));
    QTest::keyClick(menu, Qt::Key_Return); // opened from the badge, the fix is the active entry
    EXPECT_EQ(typed->text(), QStringLiteral("y"));
    EXPECT_FALSE(typed->showsProblem());

    // A hint never changes what Save writes: a box left at z is written as z.
    clickBox(kEnemyWeak);
    QTest::keyClicks(box(kEnemyWeak), QStringLiteral("z"));
    QTest::mouseClick(m_main->findChild<QPushButton*>(QStringLiteral("saveButton")), Qt::LeftButton);
    const QByteArray script = readBytes(mainFolder() + QStringLiteral("/Kestrune.cfg"));
    EXPECT_TRUE(script.contains("Bind y \"vsay_team PathCleared\"")) << script.constData();
    EXPECT_TRUE(script.contains("Bind z \"vsay_team EnemyWeak\"")) << script.constData();
}

TEST_F(LayoutsInWindowTest, TheKeyboardShowsThePlayersKeysAndWritesTheEnginesNames) {
    startWith("de", {"WolfMP.exe"});
    clickBox(kPathCleared);
    KeyboardWindow* keyboard = openKeyboard();
    ASSERT_NE(keyboard, nullptr);
    const struct {
        const char* usName;
        const char* caption;
    } captions[] = {{"y", "Z"}, {"z", "Y"}, {"[", "Ü"}, {";", "Ö"},
                    {"'", "Ä"}, {"-", "ß"}, {"`", "^"}, {"=", "´"}};
    for (const auto& c : captions)
        EXPECT_EQ(keyboard->button(usCap(c.usName))->text(), QString::fromUtf8(c.caption)) << c.usName;
    EXPECT_EQ(keyboard->button(usCap("F1"))->text(), QStringLiteral("F1"));

    // The English original names the key labelled Z "y": a click writes that, and y marks it.
    QPushButton* zCap = keyboard->button(usCap("y"));
    QTest::mouseClick(zCap, Qt::LeftButton, {}, zCap->rect().center());
    EXPECT_EQ(box(kPathCleared)->text(), QStringLiteral("y"));
    EXPECT_TRUE(keyboard->isMarked(usCap("y")));
    EXPECT_FALSE(keyboard->isMarked(usCap("z")));

    // Another layout while the window is open: the caps follow it, and the marks with them.
    switchToUs();
    EXPECT_EQ(keyboard->button(usCap("y"))->text(), QStringLiteral("Y"));
    EXPECT_EQ(keyboard->button(usCap("`"))->text(), QStringLiteral("~")) << "the US keyboard looks as always";
    EXPECT_TRUE(keyboard->isMarked(usCap("y")));
}

TEST_F(LayoutsInWindowTest, OnAzertyANameMarksTheKeyItBinds) {
    startWith("fr", {"iowolfmp.x86_64"});
    clickBox(kPathCleared);
    QTest::keyClicks(box(kPathCleared), QStringLiteral("a"));
    KeyboardWindow* keyboard = openKeyboard();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_TRUE(keyboard->isMarked(usCap("q"))) << "the key labelled A stands where a US keyboard has Q";
    EXPECT_EQ(keyboard->button(usCap("q"))->text(), QStringLiteral("A"));
    EXPECT_FALSE(keyboard->isMarked(usCap("a")));
    const char* topRow[] = {"&", "é", "\"", "'", "("};
    for (int digit = 1; digit <= 5; ++digit)
        EXPECT_EQ(keyboard->button(usCap(QByteArray::number(digit).constData()))->text(),
                  QString::fromUtf8(topRow[digit - 1]));
}

// Marks accumulate: a key the boxes no longer hold stays marked. The one
// exception is a change of layout, which moves each name marked to the cap
// that now has it.
TEST_F(LayoutsInWindowTest, MarksStayButMoveWithTheLayout) {
    startWith("fr", {"iowolfmp.x86_64"});
    clickBox(kPathCleared);
    QTest::keyClicks(box(kPathCleared), QStringLiteral("a"));
    KeyboardWindow* keyboard = openKeyboard();
    ASSERT_NE(keyboard, nullptr);
    box(kPathCleared)->selectAll();
    QTest::keyClicks(box(kPathCleared), QStringLiteral("F5"));
    EXPECT_TRUE(keyboard->isMarked(usCap("q"))) << "a, no longer in a box, stays marked";
    EXPECT_TRUE(keyboard->isMarked(usCap("F5")));

    switchToUs();
    EXPECT_TRUE(keyboard->isMarked(usCap("a"))) << "the name a now binds the key labelled A";
    EXPECT_FALSE(keyboard->isMarked(usCap("q")));
    EXPECT_TRUE(keyboard->isMarked(usCap("F5")));
}

} // namespace
