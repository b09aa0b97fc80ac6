// With a translation installed, what the core tells the player goes through it
// one whole sentence at a time, with the key names, files and counts filled in
// after; what the game, the settings file and the memory of keys read never does.
#include "Boxes.h"
#include "FixedClock.h"
#include "TestSupport.h"
#include "core/cli/CommandLine.h"
#include "core/commands/Catalogue.h"
#include "core/game/Installations.h"
#include "core/hints/BoxHints.h"
#include "core/hints/LayoutHints.h"
#include "core/layouts/EngineNames.h"
#include "core/save/Save.h"
#include "core/stores/Settings.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QTranslator>

using namespace talvane;
using namespace talvane::test;

namespace {

// Every text as "[Context|source]": a text that was pieced together shows
// as several marks, a text that was never translated as none.
class MarkingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        return QStringLiteral("[%1|").arg(QLatin1String(context)) + QString::fromUtf8(source) +
               QLatin1Char(']');
    }
};

QString marked(const char* context, const QString& text) {
    return QStringLiteral("[%1|%2]").arg(QLatin1String(context), text);
}

// Where a box stands, its tab's and its own caption each marked.
QString place(const char* tab, const char* caption) {
    return marked("Hints", marked("Catalogue", QLatin1String(tab)) + " \u2192 \"" +
                               marked("Catalogue", QLatin1String(caption)) + '"');
}

class TranslatedTexts : public TempFolders {
protected:
    TranslatedTexts() {
        // One application for the whole run; translators come and go with each test.
        static int argc = 1;
        static char name[] = "test_translated_texts";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
        QCoreApplication::installTranslator(&m_translator);
    }
    ~TranslatedTexts() override { QCoreApplication::removeTranslator(&m_translator); }

private:
    MarkingTranslator m_translator;
};

TEST_F(TranslatedTexts, HintsAreWholeSentencesWithTheNamesFilledIn) {
    EXPECT_EQ(
        hints::boxHints({"numpad1"}).first().lines,
        QStringList{marked("Console", "The game has no key named \"numpad1\"; the keypad 1 key is kp_end.")});
    EXPECT_EQ(hints::boxHints({"0x173"}).first().lines,
              (QStringList{
                  marked("Hints", "The original game (1.4) has no key named \"0x173\"."),
                  marked("Hints",
                         "In iortcw " + marked("Hints", "\"0x173\" is the console key: it opens the "
                                                        "game's console, so a binding on it never runs."))}));
    // The count is filled in after the translation, in its plural form.
    const QString tooLong(256, 'x');
    EXPECT_EQ(
        hints::boxHints({tooLong}).first().lines,
        QStringList{marked("Hints", "The key name \"" + tooLong.left(40) +
                                        "\u2026\" is longer than 255 "
                                        "characters, the most the game reads as one key name; Save will "
                                        "refuse it.")});
    // Lists and counts are frames of their own; each place is marked whole.
    QStringList texts(commands::kBoxCount);
    for (const int box : {kPathCleared, kEnemyWeak, kIncoming, kMedic, kAmmo, kGreatShot})
        texts[box] = "F1";
    const QString list = marked("Hints", marked("Hints", place("Statements", "Path Cleared") + ", " +
                                                             place("Statements", "Enemy Weak!")) +
                                             ", " + place("Statements", "Incoming"));
    EXPECT_EQ(hints::boxHints(texts)[kGreatShot].lines,
              QStringList{marked("Hints", "F1 is also on " + marked("Hints", list + " and 2 more boxes") +
                                              "; this box wins.")});

    // The layout's name is translated where it is shown; the layout is still known by the system's name.
    layouts::FolderKeyboard keyboard;
    keyboard.layout = layouts::usLayout();
    keyboard.layout.id = "German";
    keyboard.layout.keys[layouts::placeOfXkbName("AD06")] = {U'z', false, U'Z'};
    keyboard.layout.keys[layouts::placeOfXkbName("AB01")] = {U'y', false, U'Y'};
    keyboard.builds = layouts::EngineBuild::OriginalWindows;
    EXPECT_EQ(keyboard.layout.id, "German");
    EXPECT_EQ(
        hints::layoutHint("z", layouts::KeyMap(keyboard)).lines,
        QStringList{marked("Hints", "With your " + marked("Layouts", "German") +
                                        " keyboard, the original game (1.4) runs z on the key labelled Y.") +
                    ' ' + marked("Hints", "Use y for your Z key.")});
    // The names XKB and Windows give the layouts Talvane knows are translated; any other is shown as it is.
    for (const char* known : {"English (US)", "English", "German", "French", "Russian"}) {
        keyboard.layout.id = known;
        EXPECT_EQ(layouts::shownName(keyboard.layout), marked("Layouts", known));
    }
    keyboard.layout.id = "German (Switzerland)";
    EXPECT_EQ(layouts::shownName(keyboard.layout), "German (Switzerland)");
}

TEST_F(TranslatedTexts, SavesMessageIsTranslatedAndNothingItWritesIs) {
    const FixedClock clock;
    const QStringList refused = boxTexts({{kMedic, "a b"}});
    EXPECT_EQ(
        save::writeScript(game(), true, refused, clock).message,
        marked("Save", place("Requests", "Medic!") +
                           ": the key name \"a b\" contains a blank, which ends a key name in the game. "
                           "Nothing was saved."));

    const QStringList keys = boxTexts({{kPathCleared, "F1"}, {kEnemyWeak, "F1"}, {kMedic, "Esc"}});
    const save::Outcome outcome = save::writeScript(game(), true, keys, clock);
    EXPECT_EQ(outcome.message.section('\n', 0, 0), marked("Save", "File Created"));
    EXPECT_TRUE(outcome.message.contains(marked("Save", "These boxes will not work as meant in the game:")))
        << outcome.message;
    ASSERT_TRUE(stores::settings::storeKeys(keys, iniPath()).ok());
    EXPECT_EQ(stores::settings::loadKeys(iniPath()), keys);
    EXPECT_TRUE(readBytes(mainFolder() + "/Kestrune.cfg").startsWith(kScriptHeader));
    // No mark in any file: the script, the hook, the settings file.
    int files = 0;
    for (QDirIterator it(root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();
         ++files) {
        const QString file = it.next();
        EXPECT_FALSE(readBytes(file).contains("|")) << file;
    }
    EXPECT_GE(files, 3);

    // The reasons the platform gives, with the file and the count filled in.
    EXPECT_EQ(platform::replaceFile(root() + "/missing/x.cfg", "x").reason,
              marked("Platform",
                     "the folder " + QDir::toNativeSeparators(root() + "/missing") + " does not exist"));
    QByteArray bytes;
    EXPECT_EQ(platform::readFile(mainFolder() + "/Kestrune.cfg", 10, &bytes).reason,
              marked("Platform", QStringLiteral("the file is too large (%1 bytes)")
                                     .arg(QFileInfo(mainFolder() + "/Kestrune.cfg").size())));
}

TEST_F(TranslatedTexts, TheHelpAndTheFolderKindsAreTranslatedButNotTheOptions) {
    const QString help = QString::fromUtf8(cli::helpText());
    EXPECT_TRUE(help.startsWith(marked("CommandLine", "Usage: talvane [options]") + '\n')) << help;
    EXPECT_TRUE(help.contains("  -h, --help     " + marked("CommandLine", "Show this help and exit.") + '\n'))
        << help;
    EXPECT_TRUE(help.contains(
        marked("CommandLine", "Qt's own options, such as -platform and -style, are accepted too.") + '\n'));
    EXPECT_EQ(game::kindName(game::Kind::WinePrefix), marked("Game", "Wine prefix"));
}

} // namespace
