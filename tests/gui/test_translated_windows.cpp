// The windows in another language: every text of ours a player sees or hears
// goes through Qt's translation system, while what files hold, what the game
// reads and what the program looks things up by stays as it is.
#include "Boxes.h"
#include "GuiSupport.h"
#include "core/commands/Catalogue.h"
#include "core/keyboard/CapTable.h"
#include "gui/Program.h"
#include "gui/widgets/FolderList.h"
#include "gui/widgets/KeyBox.h"
#include "gui/widgets/TabControl.h"
#include "gui/windows/AboutBox.h"
#include "gui/windows/FolderDialog.h"
#include "gui/windows/HelpWindow.h"
#include "gui/windows/KeyboardWindow.h"
#include "gui/windows/MainWindow.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

using namespace talvane;
using talvane::test::boxOf;
using talvane::test::readBytes;

namespace {

// A language in which every text of ours reads «text», in small letters: the
// placeholders (%1, %n) stay for the program to fill, as in any translation,
// and what it fills in keeps its letters (INS, Kestrune). Qt's own texts (a
// line edit's menu) are left to Qt.
class MarkingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QByteArrayView(context).startsWith('Q'))
            return {};
        QString text = QString::fromUtf8(source);
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == QLatin1Char('%'))
                ++i;
            else
                text[i] = text[i].toLower();
        }
        return QStringLiteral("«") + text + QStringLiteral("»");
    }
};

bool marked(const QString& text) {
    return text.startsWith(QStringLiteral("«")) && text.endsWith(QStringLiteral("»"));
}

// Each text, unless empty or one of the exceptions, reads as translated.
void expectTranslated(const QString& text, const QString& where) {
    EXPECT_TRUE(text.isEmpty() || marked(text)) << where.toStdString() << ": " << text.toStdString();
}

void expectWidgetTranslated(QWidget* widget) {
    const QString where = widget->objectName().isEmpty()
                              ? QString::fromLatin1(widget->metaObject()->className())
                              : widget->objectName();
    expectTranslated(widget->toolTip(), where + QStringLiteral(" tooltip"));
    expectTranslated(widget->accessibleName(), where + QStringLiteral(" accessible name"));
    expectTranslated(widget->accessibleDescription(), where + QStringLiteral(" accessible description"));
    if (auto* label = qobject_cast<QLabel*>(widget))
        expectTranslated(label->text(), where);
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        expectTranslated(button->text(), where);
    if (auto* frame = qobject_cast<QGroupBox*>(widget))
        expectTranslated(frame->title(), where);
}

class TranslatedWindowsTest : public talvane::test::StartedGuiTest {
protected:
    TranslatedWindowsTest() { QCoreApplication::installTranslator(&m_translator); }
    ~TranslatedWindowsTest() override { QCoreApplication::removeTranslator(&m_translator); }

    void SetUp() override {
        StartedGuiTest::SetUp();
        QApplication::setActiveWindow(m_main);
    }
    void showTab(int box) const {
        if (!this->box(box)->isVisible())
            QTest::mouseClick(m_main->tabs()->tab(commands::kCatalogue[box].tab), Qt::LeftButton);
    }
    void type(int box, const char* text) const {
        showTab(box);
        QTest::mouseClick(this->box(box), Qt::LeftButton);
        QTest::keyClicks(this->box(box), text);
    }

private:
    MarkingTranslator m_translator;
};

// Tabs, captions, menus and buttons are translated; the settings file's
// sections and entries and the script keep their English names, and the keys
// typed under translated captions land in the right entries.
TEST_F(TranslatedWindowsTest, TheMainWindowIsTranslatedAndItsFilesAreNot) {
    EXPECT_EQ(m_main->tabs()->tab(0)->text(), "«statements»");
    // In English each tab reads as its settings section is named.
    for (int tab = 0; tab < commands::kTabCount; ++tab)
        EXPECT_EQ(m_main->tabs()->tab(tab)->text(),
                  QStringLiteral("«%1»").arg(QString::fromLatin1(commands::kTabSections[tab]).toLower()));
    EXPECT_EQ(box(boxOf("Global", "Yes (Global)"))->accessibleName(), "«yes (global)»");
    for (QWidget* widget : m_main->findChildren<QWidget*>())
        if (!qobject_cast<KeyBox*>(widget)) // a box's hints are its own matter
            expectWidgetTranslated(widget);
    for (int box = 0; box < commands::kBoxCount; ++box)
        expectTranslated(this->box(box)->accessibleName(), QStringLiteral("box %1").arg(box));
    for (QAction* menu : m_main->menuBar()->actions()) {
        expectTranslated(menu->text(), menu->objectName());
        for (QAction* item : menu->menu()->actions())
            expectTranslated(item->text(), item->objectName());
    }

    type(boxOf("Statements", "Taking Fire!"), "F5");
    type(boxOf("Talk", "Yes (Team)"), "t");
    type(boxOf("Global", "Yes (Global)"), "g");
    type(boxOf("Class", "I'm a Lieutenant"), "x");
    QTest::mouseClick(m_main->saveButton(), Qt::LeftButton);
    const QByteArray ini = readBytes(iniPath());
    for (const char* line : {"[Statements]\r\n", "\r\nTaking Fire=F5\r\n", "[Talk]\r\nYes=t\r\n",
                             "[Global]\r\nYes=g\r\n", "[Class]\r\n", "\r\nI'm a Lieutenant=x\r\n"})
        EXPECT_TRUE(ini.contains(line)) << line;
    const QByteArray script = readBytes(mainFolder() + "/Kestrune.cfg");
    EXPECT_TRUE(script.contains("Bind F5 \"vsay_team TakingFire\"")) << script.toStdString();
    for (const QByteArray& file : {ini, script})
        EXPECT_FALSE(file.contains("«")) << file.toStdString();
}

// The caps keep the game's labels; their spoken names and tooltips are
// translated, and a pressed key or a clicked cap still writes the game's name.
TEST_F(TranslatedWindowsTest, TheKeyboardSpeaksTranslatedAndWritesTheGamesNames) {
    chooseMenuItem("showKeyboardItem");
    KeyboardWindow* keyboard = program().keyboardWindow();
    ASSERT_NE(keyboard, nullptr);
    expectTranslated(keyboard->windowTitle(), "keyboard title");
    for (int i = 0; i < keyboard::kCapCount; ++i) {
        const keyboard::Cap& cap = keyboard::kCaps[i];
        QPushButton* button = keyboard->button(i);
        EXPECT_EQ(button->text(), QString::fromLatin1(cap.caption)) << i;
        // A cap without a spoken name is spoken by its label (F1, Q, 7), which stays.
        if (cap.spoken)
            EXPECT_TRUE(marked(button->accessibleName())) << i << " " << cap.spoken;
        else
            EXPECT_EQ(button->accessibleName(), button->text()) << i;
        expectTranslated(button->toolTip(), QStringLiteral("cap %1 tooltip").arg(i));
    }
    const int insert = keyboard::capOfExactName("ins");
    EXPECT_EQ(keyboard->button(insert)->text(), "INS");
    EXPECT_EQ(keyboard->button(insert)->accessibleName(), "«insert»");
    EXPECT_EQ(keyboard->button(insert)->toolTip(),
              "«click a key box first; then a click here puts ins into it.»");
    const int escape = 0;
    EXPECT_EQ(keyboard->button(escape)->toolTip(),
              "«escape opens the game's menu: a binding on it never runs.»");

    const int medic = boxOf("Requests", "Medic!");
    showTab(medic);
    QTest::mouseClick(box(medic), Qt::LeftButton);
    QTest::keyClick(box(medic), Qt::Key_PageUp);
    EXPECT_EQ(box(medic)->text(), "pgup");
    EXPECT_EQ(keyboard->button(insert)->toolTip(), "«click to put ins into the key box you used last.»");
    QTest::mouseClick(keyboard->button(insert), Qt::LeftButton);
    EXPECT_EQ(box(medic)->text(), "ins");
    EXPECT_EQ(keyboard->button(insert)->accessibleDescription(), "«bound»");
}

// The box's menu: the fix and the key names are translated, what they write is not.
TEST_F(TranslatedWindowsTest, TheBoxMenuIsTranslatedAndWritesTheGamesNames) {
    const int enemyWeak = boxOf("Statements", "Enemy Weak!");
    type(enemyWeak, "numpad1");
    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(box(enemyWeak))->actionInterface();
    ASSERT_NE(actions, nullptr);
    // Action names stay the same in every language; the name shown is translated.
    ASSERT_TRUE(actions->actionNames().contains("Use kp_end"));
    EXPECT_EQ(actions->localizedActionName("Use kp_end"), "«use kp_end»");
    EXPECT_EQ(actions->localizedActionDescription("Use kp_end"), "«writes kp_end in the box»");

    QTest::mouseClick(m_main->windowHandle(), Qt::RightButton, {},
                      box(enemyWeak)->mapTo(m_main, QPoint(4, box(enemyWeak)->height() / 2)));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions().value(0)->text(), "«use kp_end»");
    auto* names = menu->findChild<QMenu*>("keyNameMenu");
    ASSERT_NE(names, nullptr);
    expectTranslated(names->title(), "key name menu");
    for (QAction* item : names->actions())
        expectTranslated(item->text(), item->objectName());
    QAction* mouse1 = names->findChild<QAction*>("MOUSE1");
    ASSERT_NE(mouse1, nullptr);
    EXPECT_EQ(mouse1->text(), "«mouse button 1 (left)»");
    mouse1->trigger();
    menu->close();
    EXPECT_EQ(box(enemyWeak)->text(), "MOUSE1");
    actions->doAction("Use kp_end"); // nothing to fix any more: nothing happens
    EXPECT_EQ(box(enemyWeak)->text(), "MOUSE1");
}

// The help names the game's keys, files and commands as they are, inside translated lines.
TEST_F(TranslatedWindowsTest, TheHelpKeepsTheGamesNames) {
    chooseMenuItem("helpItem");
    HelpWindow* help = program().helpWindow();
    ASSERT_NE(help, nullptr);
    expectTranslated(help->windowTitle(), "help title");
    QStringList shown;
    for (QWidget* widget : help->findChildren<QWidget*>()) {
        if (widget->objectName() == "webLink")
            continue;
        expectWidgetTranslated(widget);
        if (auto* label = qobject_cast<QLabel*>(widget))
            shown << label->text();
    }
    for (const char* line : {"«insert = INS»", "«number lock = KP_NUMLOCK»", "«downarrow = Downarrow»",
                             "«you can push a key like [F5] in the box, click it on the keyboard window, or "
                             "type it.»"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(line))) << line;
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const QString& text) {
        return text.contains("every autoexec.cfg there too") && text.contains("type /exec Kestrune in");
    }));
}

// The about box and the folder dialog: every caption translated but the
// program's name and the web address.
TEST_F(TranslatedWindowsTest, TheAboutBoxAndTheFolderDialogAreTranslated) {
    chooseMenuItem("aboutItem");
    AboutBox* about = program().aboutBox();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), "«about Talvane»");
    EXPECT_EQ(about->findChild<QLabel*>("title")->text(), "Talvane");
    for (QWidget* widget : about->findChildren<QWidget*>())
        if (widget->objectName() != "title" && widget->objectName() != "webLink")
            expectWidgetTranslated(widget);
    EXPECT_TRUE(about->findChild<QLabel*>("disclaimer")
                    ->text()
                    .contains("Kestrune.cfg, Talvane.ini and autoexec.cfg"));
    about->close();

    chooseMenuItem("setGameFolderItem");
    FolderDialog* dialog = program().folderDialog();
    ASSERT_NE(dialog, nullptr);
    expectTranslated(dialog->windowTitle(), "folder dialog title");
    for (QWidget* widget : QList<QWidget*>{dialog->setDirButton(), dialog->autoLoadBox(), dialog->driveList(),
                                           dialog->folderList(), dialog->installationList()})
        expectWidgetTranslated(widget);
    for (QGroupBox* frame : dialog->findChildren<QGroupBox*>())
        expectWidgetTranslated(frame);
    // The folder chosen in a translated dialog is the folder, whatever the captions say.
    chooseGameFolder(game(), true);
    EXPECT_EQ(program().keys()->gameFolder(), QDir::toNativeSeparators(game()));
    EXPECT_TRUE(program().keys()->autoLoad());
}

} // namespace
