// The bind script's exact bytes and the autoexec hook.
#include "TestSupport.h"
#include "core/BindScript.h"

#include <QFile>
#include <QStringList>

using namespace talvane;
using talvane::test::FixedClock;
using talvane::test::kScriptHeader;
using talvane::test::readBytes;
using talvane::test::writeBytes;

namespace {

// Checks the text of the bind script, the writing of it into the game's main folder, the line that
// hooks it into autoexec.cfg, and the time format without its zone. Most script tests hand boxes()
// to bindScriptText() or writeBindScript() and compare whole files byte by byte, CR LF included.
// That works because the time and date are fixed, so the header is the same on each run. The hook
// is a separate step, appendExecLine(), which does not depend on the script having been written.
QStringList boxes(std::initializer_list<std::pair<int, QString>> filled) {
    QStringList keys;
    for (int i = 0; i < 39; ++i)
        keys << QString();
    // Box numbers start at 1 and the list at 0, so {39, "F5"} fills keys[38]. The loop above has
    // to come first, since assigning by index does not make a list longer.
    for (const auto& [number, text] : filled)
        keys[number - 1] = text;
    return keys;
}

TEST(BindScript, LinesInBoxOrder) {
    struct Case {
        const char* name;
        QStringList keys;
        QByteArray lines;
    };
    // The same key twice is given as box 3, then box 1, and comes out as 1, then 3: box order
    // counts, and neither line is dropped. A single space is kept as a key, which makes three
    // blanks in a row. The same phrase can sit in two boxes, such as Affirmative in 22 for the
    // team and 27 for everyone.
    const Case cases[] = {
        {"no box filled", boxes({}), ""},
        {"only Text39", boxes({{39, "F5"}}), "Bind F5 \"vsay GoodGame\"\r\n"},
        {"a single space", boxes({{1, " "}}), "Bind   \"vsay_team PathCleared\"\r\n"},
        {"a quoted digit", boxes({{9, "\"1\""}}), "Bind \"1\" \"vsay_team Medic\"\r\n"},
        {"15 characters whole", boxes({{2, "abcdefghijklmno"}}),
         "Bind abcdefghijklmno \"vsay_team EnemyWeak\"\r\n"},
        {"same key twice", boxes({{3, "x"}, {1, "x"}}),
         "Bind x \"vsay_team PathCleared\"\r\nBind x \"vsay_team AllClear\"\r\n"},
        {"Global tab speaks globally", boxes({{27, "F5"}, {29, "a"}, {35, "b"}, {37, "c"}, {38, "d"}}),
         "Bind F5 \"vsay Affirmative\"\r\nBind a \"vsay EnemyWeak\"\r\nBind b \"vsay Welcome\"\r\n"
         "Bind c \"vsay Sorry\"\r\nBind d \"vsay HoldYourFire\"\r\n"},
        {"Talk tab stays with the team", boxes({{22, "y"}, {26, "s"}}),
         "Bind y \"vsay_team Affirmative\"\r\nBind s \"vsay_team Sorry\"\r\n"},
    };
    // The time and date have to be the ones that kScriptHeader contains.
    for (const Case& c : cases)
        EXPECT_EQ(script::bindScriptText(c.keys, "3:07:45 PM", "3/17/2002"), kScriptHeader + c.lines)
            << c.name;
}

class BindScriptFiles : public talvane::test::TempFolders {};

TEST_F(BindScriptFiles, ReplacesTheScriptEachTime) {
    const FixedClock clock;
    ASSERT_TRUE(script::writeBindScript(game(), boxes({{1, "kp_end"}}), clock).ok());
    ASSERT_TRUE(script::writeBindScript(game(), boxes({{2, "q"}}), clock).ok());
    // The kp_end line of the first write is gone, so the file was replaced and not added to.
    EXPECT_EQ(readBytes(mainFolder() + "/Kestrune.cfg"),
              kScriptHeader + "Bind q \"vsay_team EnemyWeak\"\r\n");
    // A folder text ending in a separator is used as it stands.
    ASSERT_TRUE(script::writeBindScript(game() + "/", boxes({}), clock).ok());
    EXPECT_EQ(readBytes(mainFolder() + "/Kestrune.cfg"), kScriptHeader);
    EXPECT_EQ(script::writeBindScript(root() + "/nowhere", boxes({}), clock).error,
              platform::FileError::PathNotFound);
}

TEST_F(BindScriptFiles, HookAppendsWithoutReading) {
    const QString autoexec = mainFolder() + "/autoexec.cfg";
    // The leading CR LF puts the command on a line of its own even after "bind x y" without a line
    // end; after a finished line it leaves a blank one.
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
        {"already hooked", "exec Kestrune.cfg\r\n", "exec Kestrune.cfg\r\n" + exec},
    };
    for (const Case& c : cases) {
        QFile::remove(autoexec);
        if (c.before != "<none>")
            writeBytes(autoexec, c.before);
        ASSERT_TRUE(script::appendExecLine(game()).ok());
        EXPECT_EQ(readBytes(autoexec), c.after) << c.name;
    }
    // This goes on from the file the last case left: its own exec line and one hook, to which a
    // second hook is added.
    ASSERT_TRUE(script::appendExecLine(game()).ok());
    EXPECT_EQ(readBytes(autoexec), "exec Kestrune.cfg\r\n" + exec + exec);
}

} // namespace

namespace {

TEST(BindScript, TimeFormatsLoseOnlyTheirTimeZone) {
    // The zone goes together with the blank that set it apart, at the end or at the start, and
    // "tttt" goes whole. The t inside the quoted 'at' is plain text and stays.
    const std::pair<const char*, const char*> cases[] = {{"h:mm:ss AP t", "h:mm:ss AP"},
                                                         {"HH:mm:ss t", "HH:mm:ss"},
                                                         {"t HH:mm:ss", "HH:mm:ss"},
                                                         {"HH 'at' mm", "HH 'at' mm"},
                                                         {"HH:mm:ss tttt", "HH:mm:ss"}};
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(platform::withoutTimeZone(format), expected) << format;
    // The system clock's text has no zone name in it.
    const QString now = platform::clock().longTime();
    EXPECT_FALSE(now.contains("UTC") || now.contains("GMT")) << now.toStdString();
}

} // namespace
