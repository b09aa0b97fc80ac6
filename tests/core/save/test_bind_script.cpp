// The bind script's exact bytes and the autoexec hook.
#include "Boxes.h"
#include "FixedClock.h"
#include "TestSupport.h"
#include "core/commands/Catalogue.h"
#include "core/save/BindScript.h"
#include "core/save/Save.h"
#include "core/stores/Settings.h"

#include <QFile>
#include <QStringList>

using namespace talvane;
using talvane::test::boxOf;
using talvane::test::boxTexts;
using talvane::test::FixedClock;
using talvane::test::kPathCleared;
using talvane::test::kScriptHeader;
using talvane::test::readBytes;
using talvane::test::writeBytes;

namespace {

// Checks the way from the texts in the boxes to the files the game runs: the script's text is
// built, written to Kestrune.cfg in the main folder, and started by an exec line appended to
// autoexec.cfg. Those steps are tested singly first, then through writeScript, which must refuse
// key names the game cannot read and leave neither file behind. Contents are compared byte for
// byte, so the time and date in the script's header are fixed. The last test covers removing the
// time zone from a time format.
TEST(BindScript, LinesInBoxOrder) {
    struct Case {
        const char* name;
        QStringList keys;
        QByteArray lines;
    };
    // Lines follow the order of the boxes, not of the pairs given here: for key x, All Clear is
    // listed first, yet Path Cleared's line is written first. The game runs both, so the later
    // line decides. Key text is copied as typed: a single space leaves three blanks after Bind,
    // its own and one on each side.
    const Case cases[] = {
        {"no box filled", boxTexts({}), ""},
        {"only Good Game", boxTexts({{boxOf("Global", "Good Game"), "F5"}}), "Bind F5 \"vsay GoodGame\"\r\n"},
        {"a single space", boxTexts({{kPathCleared, " "}}), "Bind   \"vsay_team PathCleared\"\r\n"},
        {"a quoted digit", boxTexts({{boxOf("Requests", "Medic!"), "\"1\""}}),
         "Bind \"1\" \"vsay_team Medic\"\r\n"},
        {"15 characters whole", boxTexts({{boxOf("Statements", "Enemy Weak!"), "abcdefghijklmno"}}),
         "Bind abcdefghijklmno \"vsay_team EnemyWeak\"\r\n"},
        {"same key twice", boxTexts({{boxOf("Statements", "All Clear"), "x"}, {kPathCleared, "x"}}),
         "Bind x \"vsay_team PathCleared\"\r\nBind x \"vsay_team AllClear\"\r\n"},
        {"Global tab speaks globally",
         boxTexts({{boxOf("Global", "Yes (Global)"), "F5"},
                   {boxOf("Global", "Enemy Weak (Global)"), "a"},
                   {boxOf("Global", "Welcome"), "b"},
                   {boxOf("Global", "Sorry"), "c"},
                   {boxOf("Global", "Hold Fire"), "d"}}),
         "Bind F5 \"vsay Affirmative\"\r\nBind a \"vsay EnemyWeak\"\r\nBind b \"vsay Welcome\"\r\n"
         "Bind c \"vsay Sorry\"\r\nBind d \"vsay HoldYourFire\"\r\n"},
        {"Talk tab stays with the team",
         boxTexts({{boxOf("Talk", "Yes (Team)"), "y"}, {boxOf("Talk", "Sorry"), "s"}}),
         "Bind y \"vsay_team Affirmative\"\r\nBind s \"vsay_team Sorry\"\r\n"},
        {"Class tab: each box one class, to the team",
         boxTexts({{boxOf("Class", "I'm a Lieutenant"), "F4"},
                   {boxOf("Class", "I'm an Engineer"), "F3"},
                   {boxOf("Class", "I'm a Medic"), "F2"},
                   {boxOf("Class", "I'm a Soldier"), "F1"}}),
         "Bind F1 \"vsay_team IamSoldier\"\r\nBind F2 \"vsay_team IamMedic\"\r\n"
         "Bind F3 \"vsay_team IamEngineer\"\r\nBind F4 \"vsay_team IamLieutenant\"\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(save::bindScriptText(c.keys, "3:07:45 PM", "3/17/2002"), kScriptHeader + c.lines) << c.name;
}

class BindScriptFiles : public talvane::test::TempFolders {};

TEST_F(BindScriptFiles, ReplacesTheScriptEachTime) {
    const FixedClock clock;
    // Nothing of this first script, such as its kp_end line, may remain after the second write.
    ASSERT_TRUE(save::writeBindScript(game(), boxTexts({{kPathCleared, "kp_end"}}), clock).ok());
    ASSERT_TRUE(
        save::writeBindScript(game(), boxTexts({{boxOf("Statements", "Enemy Weak!"), "q"}}), clock).ok());
    EXPECT_EQ(readBytes(mainFolder() + "/Kestrune.cfg"),
              kScriptHeader + "Bind q \"vsay_team EnemyWeak\"\r\n");
    // A folder text ending in a separator is used as it stands.
    ASSERT_TRUE(save::writeBindScript(game() + "/", boxTexts({}), clock).ok());
    EXPECT_EQ(readBytes(mainFolder() + "/Kestrune.cfg"), kScriptHeader);
    EXPECT_EQ(save::writeBindScript(root() + "/nowhere", boxTexts({}), clock).error,
              platform::FileError::PathNotFound);
}

TEST_F(BindScriptFiles, HookAppendsTheExecLineOnce) {
    const QString autoexec = mainFolder() + "/autoexec.cfg";
    // Begins with a line break so that the command cannot join an unfinished last line. After a
    // file that already ends in CR LF this leaves one blank line.
    const QByteArray exec = "\r\nexec Kestrune.cfg\r\n";
    struct Case {
        const char* name;
        QByteArray before;
        QByteArray after;
    };
    const Case cases[] = {
        {"missing", "<none>", exec},
        {"ends with CR LF", "bind x y\r\n", "bind x y\r\n" + exec},
        {"no line end", "bind x y", "bind x y" + exec},
        {"already hooked", "exec Kestrune.cfg\r\n", "exec Kestrune.cfg\r\n"},
        {"hooked in other letters, with blanks", "bind a b\n  EXEC kestrune.CFG \t\nbind c d",
         "bind a b\n  EXEC kestrune.CFG \t\nbind c d"},
        {"hooked on the last line, no line end", "x\r\nexec Kestrune.cfg", "x\r\nexec Kestrune.cfg"},
        {"another script", "exec Kestrune.cfg.bak\r\n", "exec Kestrune.cfg.bak\r\n" + exec},
        {"a comment", "// exec Kestrune.cfg\r\n", "// exec Kestrune.cfg\r\n" + exec},
    };
    for (const Case& c : cases) {
        QFile::remove(autoexec);
        if (c.before != "<none>")
            writeBytes(autoexec, c.before);
        ASSERT_TRUE(save::hookIntoAutoexec(game()).ok()) << c.name;
        // The second call must find the line the first one added; a plain append would leave two
        // exec lines.
        ASSERT_TRUE(save::hookIntoAutoexec(game()).ok()) << c.name;
        EXPECT_EQ(readBytes(autoexec), c.after) << c.name;
    }
    // A file that cannot be read for the check is a failure, never a blind append.
    const QByteArray huge(9 * 1024 * 1024, 'x');
    // The file holds no hook, so code that ignored the failed read would append one and change
    // these bytes.
    writeBytes(autoexec, huge);
    EXPECT_EQ(save::hookIntoAutoexec(game()).error, platform::FileError::TooLarge);
    EXPECT_EQ(readBytes(autoexec), huge);
}

// What a box may hold: each text either refuses Save with the reason, or gives
// the exact line the game reads for it.
TEST_F(BindScriptFiles, KeyNamesTheGameCannotReadRefuseTheSave) {
    const FixedClock clock;
    const QString command = QString::fromLatin1(commands::kCatalogue[kPathCleared].command);
    // Takes the key as it is to stand in the script, not as typed: the case of a lone ; passes
    // SEMICOLON.
    const auto line = [&command](const QString& key) {
        return QString("Bind " + key + " \"" + command + "\"\r\n").toLatin1();
    };
    const QString semicolon = "contains \";\", which the game reads as the end of a command";
    const QString comment = "contains \"%1\", which the game reads as the start of a comment";
    const QString quote = "contains a \" that is not one of two around the whole name";
    const QString blank = "contains a blank, which ends a key name in the game";
    const QString control = "contains a control character (such as a line break), which no key name holds";
    const QString longer = "is longer than 255 characters, the most the game reads as one key name";
    struct Case {
        QString text;
        QString problem;  // empty: saved
        QByteArray bytes; // the line written when saved
    };
    const Case cases[] = {
        {"f5;quit", semicolon, {}},
        {"f5;unbindall", semicolon, {}},
        {"/*", comment.arg("/*"), {}},
        {"a//b", comment.arg("//"), {}},
        {"\"", quote, {}},
        {"a\"b", quote, {}},
        {"\"a", quote, {}},
        {"\"a\"b\"", quote, {}},
        {"j k", blank, {}},
        {"j\tk", control, {}},
        {QString::fromUtf8("j\u00e9"),
         QString::fromUtf8("contains \"\u00e9\", which the game reads as a blank"),
         {}},
        {QString::fromUtf8("\"\u00e9\""),
         QString::fromUtf8("contains \"\u00e9\", which the game reads as a blank"),
         {}},
        {"f5\nquit", control, {}},
        {QString(1100, 'x'), longer, {}},
        {QString(256, 'x'), longer, {}},
        {QString(255, 'x'), {}, line(QString(255, 'x'))},
        {";", {}, line("SEMICOLON")},
        {" ; ", {}, line(" SEMICOLON ")},
        {"\";\"", {}, line("\";\"")},
        {"\"1\"", {}, line("\"1\"")},
        {"\"/*\"", {}, line("\"/*\"")},
        {"kp_end", {}, line("kp_end")},
        {" F5 ", {}, line(" F5 ")},
        {"   ", {}, line("   ")},
        {"~", {}, line("~")},
        {"", {}, ""},
    };
    const QString script = mainFolder() + "/Kestrune.cfg";
    for (const Case& c : cases) {
        // Each case on its own: a script left by the case before would have keys to clear.
        QFile::remove(script);
        QFile::remove(mainFolder() + "/TalvaneKeys.txt");
        QFile::remove(scratchRoots().documents + "/RTCW/main/TalvaneKeys.txt");
        const save::Outcome outcome =
            save::writeScript(game(), true, boxTexts({{kPathCleared, c.text}}), clock);
        if (c.problem.isEmpty()) {
            // Written; what the game then does with the key is the message's later lines.
            EXPECT_EQ(outcome.message.split('\n').first(), "File Created") << c.text;
            EXPECT_EQ(readBytes(script), kScriptHeader + c.bytes) << c.text;
            continue;
        }
        // Rebuilds the typed text as the message shows it. Trimming comes first, since a line
        // break at either end would otherwise turn into a visible replacement character. Long
        // names are then cut, so 1100 x's show as 40 and an ellipsis.
        QString shown = c.text.trimmed()
                            .replace('\n', QChar::ReplacementCharacter)
                            .replace('\t', QChar::ReplacementCharacter);
        if (shown.size() > 40)
            shown = shown.left(40) + QChar(0x2026);
        EXPECT_EQ(outcome.message, QString::fromUtf8("Statements \u2192 \"Path Cleared\": the key name \"") +
                                       shown + "\" " + c.problem + ". Nothing was saved.")
            << c.text;
        // A refused Save must also tell the caller not to store the keys, besides writing neither
        // the script nor the hook.
        EXPECT_FALSE(outcome.storeKeys) << c.text;
        EXPECT_FALSE(QFile::exists(script)) << c.text;
        EXPECT_FALSE(QFile::exists(mainFolder() + "/autoexec.cfg")) << c.text;
    }
    // The first box that fails is named, by its tab and caption.
    QFile::remove(script);
    // First means box order again: Good Game is listed first here and is unreadable too, but Hold
    // Fire comes earlier among the boxes. The valid q is not saved either, as one bad name stops
    // the whole Save.
    EXPECT_EQ(save::writeScript(game(), false,
                                boxTexts({{boxOf("Global", "Good Game"), "k;quit"},
                                          {boxOf("Global", "Hold Fire"), "a b"},
                                          {kPathCleared, "q"}}),
                                clock)
                  .message,
              QString::fromUtf8("Global \u2192 \"Hold Fire\": the key name \"a b\" ") + blank +
                  ". Nothing was saved.");
    EXPECT_FALSE(QFile::exists(script));
}

} // namespace

namespace {

// A zone mark goes together with the blank that parted it from the rest, at either end, and a run
// such as tttt goes as one. The t in the quoted 'at' is literal text and stays.
TEST(BindScript, TimeFormatsLoseOnlyTheirTimeZone) {
    const std::pair<const char*, const char*> cases[] = {{"h:mm:ss AP t", "h:mm:ss AP"},
                                                         {"HH:mm:ss t", "HH:mm:ss"},
                                                         {"t HH:mm:ss", "HH:mm:ss"},
                                                         {"HH 'at' mm", "HH 'at' mm"},
                                                         {"HH:mm:ss tttt", "HH:mm:ss"}};
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(platform::withoutTimeZone(format), expected) << format;
    // The system clock's text has no zone name in it.
    const QString now = platform::clock().longTime();
    // The real clock gives a different text on each run, so the check is for what must not appear
    // in it.
    EXPECT_FALSE(now.contains("UTC") || now.contains("GMT")) << now.toStdString();
}

} // namespace
