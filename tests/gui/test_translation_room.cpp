// Every text a player sees goes through the translations, and every window
// makes room for texts longer than English: a pseudo-translation (each text
// wrapped in « » and lengthened by a third) is installed, taking only the texts
// the translation files hold, so a text that escapes the wrapping is one that
// never reached a translator. The script and the settings file stay English to the byte.
// The suite runs at 1x and, with TALVANE_TEST_SCALE=2, at twice the scale.
#include "Boxes.h"
#include "FixedClock.h"
#include "GuiSupport.h"
#include "TranslationFiles.h"
#include "core/commands/Catalogue.h"
#include "core/stores/LanguageStore.h"
#include "gui/Program.h"
#include "gui/Translations.h"
#include "gui/widgets/KeyBox.h"
#include "gui/widgets/TabControl.h"
#include "gui/windows/AboutBox.h"
#include "gui/windows/FolderDialog.h"
#include "gui/windows/HelpWindow.h"
#include "gui/windows/KeyboardWindow.h"
#include "gui/windows/MainWindow.h"
#include "talvane/version.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QTest>
#include <QTranslator>

using namespace talvane;
using talvane::test::readBytes;

namespace {

class PseudoTranslator : public QTranslator {
public:
    PseudoTranslator() {
        const QStringList files = talvane::test::translationFilePaths();
        if (files.isEmpty())
            return;
        for (const talvane::test::TsMessage& message : talvane::test::readTsFile(files.first()).messages)
            m_known.insert(message.context + QChar(4) + message.source);
    }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        const QString text = QString::fromUtf8(source);
        if (!m_known.contains(QString::fromUtf8(context) + QChar(4) + text))
            return {};
        return wrapped(text);
    }
    static QString wrapped(const QString& text) {
        return QStringLiteral("«") + text + QString(text.size() / 3, QLatin1Char('~')) + QStringLiteral("»");
    }
    // Or a text no language changes: the program's name, with its version, and its web address.
    static bool isWrapped(QString text) {
        if (text == QLatin1String(kProgramName) ||
            text == QLatin1String(kProgramName) + QLatin1Char(' ') + QLatin1String(kVersionText) ||
            text == QLatin1String(kWebAddress))
            return true;
        text.remove(QLatin1Char('&')); // a mnemonic's mark
        return text.startsWith(QStringLiteral("«")) && text.endsWith(QStringLiteral("»"));
    }

private:
    QSet<QString> m_known;
};

class TranslationRoomTest : public talvane::test::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        QCoreApplication::installTranslator(&m_translator);
    }
    void TearDown() override {
        unloadAll();
        removeTranslations();
        QCoreApplication::removeTranslator(&m_translator);
        GuiTest::TearDown();
    }

    // Every text control of a window: its text wrapped (under the pseudo-translation), and room for it.
    void expectTranslatedAndFitting(QWidget* window, bool pseudo = true) {
        SCOPED_TRACE(window->objectName().toStdString());
        const auto isWrapped = [pseudo](const QString& text) {
            return !pseudo || PseudoTranslator::isWrapped(text);
        };
        EXPECT_TRUE(isWrapped(window->windowTitle())) << window->windowTitle();
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            const std::string name =
                widget->objectName().toStdString() + " (" + widget->metaObject()->className() + ")";
            for (const QString& text : {widget->toolTip(), widget->accessibleDescription()}) {
                if (!text.isEmpty()) {
                    EXPECT_TRUE(isWrapped(text)) << name << ": " << text;
                }
            }
            if (widget->inherits("talvane::KeyCap"))
                continue; // the game's key names, fitted by their own font
            QString text;
            if (auto* label = qobject_cast<QLabel*>(widget))
                text = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                text = button->text();
            if (text.isEmpty())
                continue;
            EXPECT_TRUE(isWrapped(text)) << name << ": " << text;
            // A wrapped label may lose its last line's descent; a button's text
            // needs its margins, not the style's least width for a button.
            auto* label = qobject_cast<QLabel*>(widget);
            auto* button = qobject_cast<QPushButton*>(widget);
            if (label && label->wordWrap()) {
                EXPECT_LE(label->heightForWidth(label->width()), label->height() + 2) << name << ": " << text;
            } else if (button) {
                const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
                EXPECT_LE(button->fontMetrics().horizontalAdvance(text.remove(QLatin1Char('&'))) + 2 * margin,
                          button->width())
                    << name << ": " << text;
            } else {
                EXPECT_LE(widget->sizeHint().width(), widget->width()) << name << ": " << text;
            }
        }
        for (QMenuBar* bar : window->findChildren<QMenuBar*>())
            for (QAction* action : bar->actions()) {
                EXPECT_TRUE(isWrapped(action->text())) << action->text();
                if (!action->menu())
                    continue;
                for (QAction* item : action->menu()->actions()) {
                    if (!item->isSeparator()) {
                        EXPECT_TRUE(isWrapped(item->text())) << item->text();
                    }
                }
            }
    }

    // Opens every window and checks each.
    void expectEveryWindow(bool pseudo) {
        storeGamePath(game());
        MainWindow* main = start();
        for (int tab = 0; tab < commands::kTabCount; ++tab)
            QTest::mouseClick(main->tabs()->tab(tab), Qt::LeftButton);
        expectTranslatedAndFitting(main, pseudo);
        for (const auto& [item, window] :
             std::initializer_list<std::pair<const char*, std::function<QWidget*()>>>{
                 {"showKeyboardItem", [this] { return program().keyboardWindow(); }},
                 {"helpItem", [this] { return program().helpWindow(); }},
                 {"aboutItem", [this] { return program().aboutBox(); }},
                 {"setGameFolderItem", [this] { return program().folderDialog(); }}}) {
            if (!window())
                chooseMenuItem(item); // the keyboard opens by itself where it was left open
            QWidget* shown = window();
            ASSERT_NE(shown, nullptr) << item;
            expectTranslatedAndFitting(shown, pseudo);
        }
    }

    PseudoTranslator m_translator;
};

TEST_F(TranslationRoomTest, EveryWindowShowsOnlyTranslatedTextsAndEachFits) {
    expectEveryWindow(true);
}

// The real translations: every text fits in German and in French too.
TEST_F(TranslationRoomTest, EveryWindowFitsInGermanAndInFrench) {
    QCoreApplication::removeTranslator(&m_translator);
    for (const QLocale::Language language : {QLocale::German, QLocale::French}) {
        SCOPED_TRACE(QLocale::languageToString(language).toStdString());
        ASSERT_FALSE(installTranslations(QLocale(language)).isEmpty());
        expectEveryWindow(false);
        unloadAll();
        removeTranslations();
    }
}

// Where every control of the open windows stands, and each window's size.
using Layout = QMap<QString, QRect>;
Layout layoutOf(const QList<QWidget*>& windows) {
    Layout layout;
    for (QWidget* window : windows) {
        const QString name = window->objectName();
        layout[name] = QRect(QPoint(), window->size());
        const QList<QWidget*> widgets = window->findChildren<QWidget*>();
        for (qsizetype i = 0; i < widgets.size(); ++i)
            if (!widgets[i]->isWindow())
                layout[QStringLiteral("%1/%2 %3").arg(name).arg(i).arg(widgets[i]->objectName())] =
                    widgets[i]->geometry();
    }
    return layout;
}

// The player picks a language from the Options menu while every window is
// open: each speaks it at once, fits it, and the next start speaks it too;
// back in English, every control stands where it stood.
TEST_F(TranslationRoomTest, ALanguageChosenFromTheMenuReachesEveryOpenWindowAndTheNextStart) {
    QCoreApplication::removeTranslator(&m_translator);
    talvane::test::ScopedFixedClock fixedClock;
    storeGamePath(game());
    MainWindow* main = start();
    QTest::mouseClick(box(0), Qt::LeftButton);
    QTest::keyClicks(box(0), "xyz"); // a name no engine knows: a hint that says so
    QTest::mouseClick(box(1), Qt::LeftButton);
    QTest::keyClicks(box(1), "F5");
    for (const char* item : {"showKeyboardItem", "helpItem", "aboutItem", "setGameFolderItem"})
        chooseMenuItem(item);
    const QList<QWidget*> windows = {main, program().keyboardWindow(), program().helpWindow(),
                                     program().aboutBox(), program().folderDialog()};
    for (QWidget* window : windows)
        ASSERT_NE(window, nullptr);
    const Layout english = layoutOf(windows);
    const QString englishHint = box(0)->toolTip();
    ASSERT_FALSE(englishHint.isEmpty());
    KeyboardWindow* keyboard = program().keyboardWindow();
    QWidget* cap = keyboard->findChild<QWidget*>(QStringLiteral("key0"));
    const QString englishCapTip = cap->toolTip();
    QStringList saveMessages;
    QList<QByteArray> scripts;

    const struct {
        const char* item;
        const char* code;
        const char* save;
        const char* statements;
        const char* keyboard;
        const char* help;
        const char* folderDialog;
        const char* undo; // Qt's own text: a text box's menu
        const char* helpMenu;
    } cases[] = {
        {"languageItem_de", "de", "Speichern", "Meldungen", "Tastatur", "Hilfe zu Talvane", "RTCW-Optionen",
         "&R\xc3\xbc"
         "ckg\xc3\xa4ngig",
         "Hilfe"},
        {"languageItem_fr", "fr", "Enregistrer", "Annonces", "Clavier", "Aide de Talvane", "Options de RTCW",
         "&Annuler", "Aide"},
        {"languageItem_en", "en", "Save", "Statements", "KeyBoard", "Help Using Talvane", "RTCW Options",
         "&Undo", "Help"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        messages.clear();
        chooseMenuItem(c.item);
        EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
        EXPECT_EQ(main->saveButton()->text(), QString::fromUtf8(c.save));
        EXPECT_EQ(main->findChild<QMenu*>(QStringLiteral("helpMenu"))->title(),
                  QString::fromUtf8(c.helpMenu));
        EXPECT_EQ(main->tabs()->tab(0)->text(), QString::fromUtf8(c.statements));
        EXPECT_EQ(keyboard->windowTitle(), QString::fromUtf8(c.keyboard));
        EXPECT_EQ(program().helpWindow()->windowTitle(), QString::fromUtf8(c.help));
        EXPECT_EQ(program().folderDialog()->windowTitle(), QString::fromUtf8(c.folderDialog));
        EXPECT_TRUE(main->languageItem(QString::fromLatin1(c.code))->isChecked());
        const bool english = QByteArrayView(c.code) == "en";
        EXPECT_EQ(box(0)->toolTip() == englishHint, english) << box(0)->toolTip();
        EXPECT_EQ(cap->toolTip() == englishCapTip, english) << cap->toolTip();
#ifndef Q_OS_WIN // the Windows tests run without the files the package puts beside the program
        const std::unique_ptr<QMenu> menu(box(0)->createStandardContextMenu());
        EXPECT_EQ(menu->actions().value(0)->text().section(QLatin1Char('\t'), 0, 0),
                  QString::fromUtf8(c.undo));
#endif
        for (QWidget* window : windows)
            expectTranslatedAndFitting(window, false);
        EXPECT_EQ(stores::language::read(), QString::fromLatin1(c.code)) << "kept for the next start";
        EXPECT_EQ(chosenLanguage().name().left(2), QString::fromLatin1(c.code));
        // Save speaks it too; what the game reads stays the same to the byte.
        messages.clear();
        QTest::mouseClick(main->saveButton(), Qt::LeftButton);
        ASSERT_EQ(messages.size(), 1);
        saveMessages << messages[0];
        scripts << readBytes(mainFolder() + "/Kestrune.cfg");
        EXPECT_TRUE(scripts.last().contains("Bind F5 ")) << scripts.last().toStdString();
        EXPECT_EQ(scripts.last(), scripts.first());
    }
    EXPECT_TRUE(saveMessages[2].startsWith(QStringLiteral("File Created"))) << saveMessages[2];
    EXPECT_NE(saveMessages[0], saveMessages[2]);
    EXPECT_NE(saveMessages[1], saveMessages[2]);
    EXPECT_NE(saveMessages[0], saveMessages[1]);
    // English again: every control where it stood.
    const Layout back = layoutOf(windows);
    for (auto it = english.begin(); it != english.end(); ++it)
        EXPECT_EQ(back.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(back.size(), english.size());
}

TEST_F(TranslationRoomTest, SavesMessageIsTranslatedAndTheFilesStayEnglish) {
    talvane::test::ScopedFixedClock fixedClock;
    storeGamePath(game());
    MainWindow* main = start();
    for (int i = 0; i < commands::kBoxCount; ++i) {
        if (!box(i)->isVisible())
            QTest::mouseClick(main->tabs()->tab(commands::kCatalogue[i].tab), Qt::LeftButton);
        QTest::mouseClick(box(i), Qt::LeftButton);
        QTest::keyClicks(box(i), talvane::test::kTypedKeys[i]);
    }
    QTest::mouseClick(main->saveButton(), Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(PseudoTranslator::isWrapped(messages[0])) << messages[0];
    EXPECT_EQ(readBytes(mainFolder() + "/Kestrune.cfg"),
              readBytes(TALVANE_TEST_DATA "/expected/Kestrune.cfg"));
    EXPECT_EQ(readBytes(iniPath()), readBytes(TALVANE_TEST_DATA "/expected/Talvane.ini"));

    // A second Save with keys moved: every line of the longer message is a translated one.
    QTest::mouseClick(main->tabs()->tab(0), Qt::LeftButton);
    box(0)->selectAll();
    QTest::keyClick(box(0), Qt::Key_Delete);
    clickSave();
    ASSERT_EQ(messages.size(), 1);
    for (const QString& line : messages[0].split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        EXPECT_TRUE(PseudoTranslator::isWrapped(line)) << line << "\nin\n" << messages[0];
}

} // namespace
