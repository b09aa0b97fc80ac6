// The settings file functions against what the Windows profile functions do.
#include "TestSupport.h"
#include "platform/Profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace talvane;
using namespace talvane::platform;
using talvane::test::readBytes;
using talvane::test::writeBytes;

namespace {

// Checks reading and writing of the settings file at iniPath() byte by byte. The tables pair a
// file's content with the value a read gives or the bytes a write leaves, and writes are read back
// through the same reader, so the quoting done by one side must match the unquoting done by the
// other. Further tests cover cut values, large files, refused entries, failing writes and batches.
// Files are written raw with writeBytes first, so the starting state does not depend on the
// functions under test.
class ProfileTest : public talvane::test::TempFolders {
protected:
    QString file() const { return iniPath(); }
    // The default DEF is not a value in any file used here, so getting it back means the key was
    // not found, while an empty text means it was found without a value.
    QString get(const QString& section, const QString& key, int size = 256) {
        QString out;
        getProfileString(section, key, QStringLiteral("DEF"), &out, size, file());
        return out;
    }
};

struct ReadCase {
    const char* name;
    // Not a C string, because some cases contain NUL bytes and need an explicit length.
    QByteArray bytes;
    const char* section;
    const char* key;
    const char* expected;
};

TEST_F(ProfileTest, ReadsLikeTheWindowsFunctions) {
    // Blanks around the value go first, then one pair of equal quotes, and what is inside stays: a
    // quoted x with blanks outside gives x, a quoted x with blanks inside keeps them, and doubled
    // quotes around 1 leave one pair. The section is chosen before the key and only the first of
    // that name is searched, so b in a second [S] gives the default. A semicolon starts a comment
    // only at the start of a line.
    const ReadCase cases[] = {
        {"case-insensitive names", "[Options]\r\nVolume=5\r\n", "OPTIONS", "volume", "5"},
        {"blanks around key", "[S]\r\n  k  =v\r\n", "S", "k", "v"},
        {"tabs around key", "[S]\r\n\tk\t=v\r\n", "S", "k", "v"},
        {"blanks around value", "[S]\r\nk=  v  \r\n", "S", "k", "v"},
        {"inner blanks kept", "[S]\r\nk= a  b \r\n", "S", "k", "a  b"},
        {"blanks around lookup names", "[S]\r\nk=v\r\n", "  S  ", "  k  ", "v"},
        {"double quotes removed", "[S]\r\nk=\"x\"\r\n", "S", "k", "x"},
        {"quotes keep inner blanks", "[S]\r\nk=\" x \"\r\n", "S", "k", " x "},
        {"blanks outside quotes", "[S]\r\nk=  \"x\"  \r\n", "S", "k", "x"},
        {"single quotes removed", "[S]\r\nk='x'\r\n", "S", "k", "x"},
        {"only a leading quote", "[S]\r\nk=\"x\r\n", "S", "k", "\"x"},
        {"only a trailing quote", "[S]\r\nk=x\"\r\n", "S", "k", "x\""},
        {"one pair removed", "[S]\r\nk=\"\"1\"\"\r\n", "S", "k", "\"1\""},
        {"empty quotes", "[S]\r\nk=\"\"\r\n", "S", "k", ""},
        {"a lone quote", "[S]\r\nk=\"\r\n", "S", "k", "\""},
        {"mixed quotes stay", "[S]\r\nk=\"x'\r\n", "S", "k", "\"x'"},
        {"empty value is not the default", "[S]\r\nk=\r\n", "S", "k", ""},
        {"blank value", "[S]\r\nk=   \r\n", "S", "k", ""},
        {"missing key", "[S]\r\nk=v\r\n", "S", "nokey", "DEF"},
        {"missing section", "[S]\r\nk=v\r\n", "T", "k", "DEF"},
        {"'=' inside value", "[S]\r\nk=a=b==c\r\n", "S", "k", "a=b==c"},
        {"names with ! ' /", "[Keys]\r\nI'm on defense=F5\r\nCheer/Celebrate=F7\r\n", "keys",
         "I'M ON DEFENSE", "F5"},
        {"doubled inner blank differs", "[Keys]\r\nI'm on defense=F5\r\n", "Keys", "I'm  on defense", "DEF"},
        {"LF line ends", "[S]\nk=v\nk2=w\n", "S", "k2", "w"},
        {"CR line ends", "[S]\rk=v\rk2=w\r", "S", "k2", "w"},
        {"no final line end", "[S]\r\nk=v  ", "S", "k", "v"},
        {"UTF-8 byte-order mark skipped", "\xEF\xBB\xBF[S]\r\nk=v\r\n", "S", "k", "v"},
        {"high bytes kept", "[S]\r\nk=caf\xC3\xA9\r\n", "S", "k",
         "caf\xC3\xA9"}, // in the system's 8-bit encoding
        {"first section wins", "[S]\r\na=1\r\n[T]\r\nx=0\r\n[S]\r\na=2\r\nb=3\r\n", "S", "a", "1"},
        {"second section unseen", "[S]\r\na=1\r\n[T]\r\nx=0\r\n[S]\r\na=2\r\nb=3\r\n", "S", "b", "DEF"},
        {"first key wins", "[S]\r\nK=1\r\nk=2\r\n", "S", "k", "1"},
        {"comment skipped", "[S]\r\n;k=1\r\nk=2\r\n", "S", "k", "2"},
        {"comment only", "[S]\r\n;k=1\r\n", "S", "k", "DEF"},
        {"'#' is no comment", "[S]\r\n#k=1\r\n", "S", "#k", "1"},
        {"';' inside a value", "[S]\r\nk=v ; note\r\n", "S", "k", "v ; note"},
        {"line without '='", "[S]\r\nfoo\r\nk=v\r\n", "S", "foo", "DEF"},
        {"[ Options ] header", "[ Options ]\r\nk=v\r\n", "Options", "k", "v"},
        {"text after ']'", "[S] junk\r\nk=v\r\n", "S", "k", "v"},
        {"header without ']'", "[S\r\nk=v\r\n", "S", "k", "DEF"},
        {"indented header", "  [S]\r\nk=v\r\n", "S", "k", "v"},
        {"last ']' closes", "[a]b]\r\nk=v\r\n", "a]b", "k", "v"},
        {"NUL ends a value", QByteArray("[S]\r\nk=a\0b\r\nk2=c\r\n", 17), "S", "k", "a"},
        {"NUL line between keys", QByteArray("[S]\r\nk=v\r\n\0\r\nk2=w\r\n", 19), "S", "k2", "w"},
        {"NUL before first section", QByteArray("junk\0junk\r\n[S]\r\nk=v\r\n", 21), "S", "k", "v"},
        {"empty file", "", "S", "k", "DEF"},
        {"blank lines", "\r\n   \r\n[S]\r\n\r\n\t\r\nk=v\r\n\r\n", "S", "k", "v"},
        {"^Z trimmed", "[S]\r\nk=v\x1A\r\n", "S", "k", "v"},
        {"keys before any section", "k0=v0\r\n[S]\r\nk=v\r\n", "S", "k0", "DEF"},
    };
    for (const ReadCase& c : cases) {
        writeBytes(file(), c.bytes);
        EXPECT_EQ(get(QString::fromLatin1(c.section), QString::fromLatin1(c.key)),
                  QString::fromLocal8Bit(c.expected))
            << c.name;
        EXPECT_EQ(readBytes(file()), c.bytes) << c.name << ": reading changed the file";
        // Several values from one read: each as one call gives it.
        const ProfileKey key{QString::fromLatin1(c.section), QString::fromLatin1(c.key)};
        // The missing key in the middle must give the default without shifting its neighbours, and
        // the repeated key must be answered twice, so a key found once still counts for later
        // requests.
        EXPECT_EQ(
            getProfileStrings({key, {"no such", "key"}, key}, QStringLiteral("DEF"), 256, file()),
            (QStringList{QString::fromLocal8Bit(c.expected), "DEF", QString::fromLocal8Bit(c.expected)}))
            << c.name;
    }
}

TEST_F(ProfileTest, MissingFileGivesTheDefaultWithoutTrailingBlanks) {
    QString out;
    // The default loses its trailing blanks but keeps its leading ones: three characters here,
    // five for the second call. The return value is the length of the text given out.
    EXPECT_EQ(getProfileString("S", "k", "DEF  ", &out, 256, file()), 3);
    EXPECT_EQ(out, "DEF");
    EXPECT_EQ(getProfileString("S", "k", "  DEF", &out, 256, file()), 5);
    EXPECT_FALSE(QFile::exists(file()));
}

TEST_F(ProfileTest, BufferSizeCutsTheValue) {
    writeBytes(file(), "[S]\r\nk=val1\r\n");
    QString out;
    // The size counts a closing NUL as the Windows functions do, so 4 leaves room for "val", 5 for
    // all of "val1" and 1 for nothing.
    EXPECT_EQ(getProfileString("S", "k", "", &out, 4, file()), 3);
    EXPECT_EQ(out, "val");
    EXPECT_EQ(getProfileString("S", "k", "", &out, 5, file()), 4);
    EXPECT_EQ(getProfileString("S", "k", "", &out, 1, file()), 0);
    writeBytes(file(), "[S]\r\nk=" + QByteArray(3000, 'x') + "\r\nk2=after\r\n");
    // Only the value given out is cut, not the line in the file: the reader must still pass all
    // 3000 characters to find k2 behind them.
    EXPECT_EQ(getProfileString("S", "k", "", &out, 2048, file()), 2047);
    EXPECT_EQ(get("S", "k2"), "after");
    EXPECT_EQ(getProfileStrings({{"S", "k"}, {"S", "k2"}}, "", 2048, file()),
              (QStringList{QString(2047, 'x'), "after"}));
    // A size of zero has no room even for the NUL and must give an empty text, not a negative
    // length.
    EXPECT_EQ(getProfileStrings({{"S", "k2"}}, "", 0, file()), QStringList{QString()});
}

TEST_F(ProfileTest, ReadsTheLastKeyOfAOneMegabyteFile) {
    QByteArray big;
    // 1509 sections of ten keys make 1,022,565 bytes, and the key asked for is on the last line,
    // so the whole file must be searched. If kMaxProfileBytes were lower than that, the read would
    // give the default instead.
    for (int s = 0; s < 1509; ++s) {
        big += "[Section" + QByteArray::number(s).rightJustified(4, '0') + "]\r\n";
        for (int k = 0; k < 10; ++k)
            big += "Key0" + QByteArray::number(k) + "=value " + QByteArray::number(s) + " " +
                   QByteArray::number(k) + " abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ\r\n";
    }
    writeBytes(file(), big);
    EXPECT_EQ(get("Section1508", "Key09"), "value 1508 9 abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ");
}

struct WriteCase {
    const char* name;
    // The marker keeps a file that does not exist apart from one that is empty.
    QByteArray before; // "<none>" for no file
    const char* section;
    const char* key;
    const char* value;
    QByteArray after;
};

TEST_F(ProfileTest, WritesChangeOnlyTheirOwnLine) {
    // A replaced line keeps its own line end, but a new line ends in CRLF even in an LF file, and
    // a missing final line end is added before it. A new key goes behind the section's last key,
    // ahead of blank lines. When b exists only in a second [S], it is added to the first, since
    // reads look only there. Values with outer blanks or quotes get an extra pair of quotes, which
    // the reader takes off again.
    const WriteCase cases[] = {
        {"create the file", "<none>", "Options", "Volume", "5", "[Options]\r\nVolume=5\r\n"},
        {"new section at the end, no blank line", "[Options]\r\nVolume=5\r\n", "Keys", "I'm on defense", "F5",
         "[Options]\r\nVolume=5\r\n[Keys]\r\nI'm on defense=F5\r\n"},
        {"new key after the section's last key", "[Options]\r\nVolume=5\r\n[Keys]\r\nx=1\r\n", "Options",
         "Mute", "0", "[Options]\r\nVolume=5\r\nMute=0\r\n[Keys]\r\nx=1\r\n"},
        {"replace keeps the file's spelling", "[Options]\r\nVolume=5\r\n", "OPTIONS", "VOLUME", "7",
         "[Options]\r\nVolume=7\r\n"},
        {"new names as passed", "[Options]\r\nVolume=5\r\n", "MiXeD", "KeY", "1",
         "[Options]\r\nVolume=5\r\n[MiXeD]\r\nKeY=1\r\n"},
        {"empty value", "<none>", "S", "k", "", "[S]\r\nk=\r\n"},
        {"LF file keeps its other lines", "[S]\nk=v\n[T]\na=b\n", "S", "k", "new", "[S]\nk=new\n[T]\na=b\n"},
        {"LF file: new key", "[S]\nk=v\n[T]\na=b\n", "S", "k2", "x", "[S]\nk=v\nk2=x\r\n[T]\na=b\n"},
        {"no final line end: add key", "[S]\r\nk=v", "S", "k2", "w", "[S]\r\nk=v\r\nk2=w\r\n"},
        {"no final line end: add section", "[S]\r\nk=v", "T", "a", "b", "[S]\r\nk=v\r\n[T]\r\na=b\r\n"},
        {"comments and blank lines kept", "; top\r\n\r\n[S]\r\n; about k\r\nk=v\r\n\r\n[T]\r\na=b\r\n", "S",
         "k", "new", "; top\r\n\r\n[S]\r\n; about k\r\nk=new\r\n\r\n[T]\r\na=b\r\n"},
        {"new key before the blank line", "[A]\r\na=1\r\n\r\n[B]\r\nb=1\r\n", "A", "x", "2",
         "[A]\r\na=1\r\nx=2\r\n\r\n[B]\r\nb=1\r\n"},
        {"first of duplicate sections", "[S]\r\na=1\r\n[T]\r\nx=0\r\n[S]\r\nb=3\r\n", "S", "b", "new",
         "[S]\r\na=1\r\nb=new\r\n[T]\r\nx=0\r\n[S]\r\nb=3\r\n"},
        {"first of duplicate keys", "[S]\r\nk=1\r\nk=2\r\n", "S", "k", "new", "[S]\r\nk=new\r\nk=2\r\n"},
        {"byte-order mark dropped", "\xEF\xBB\xBF[S]\r\nk=v\r\n", "S", "k2", "w", "[S]\r\nk=v\r\nk2=w\r\n"},
        {"bytes before first section kept", QByteArray("Data \0 before\r\n[S]\r\nk=v\r\n", 26), "S", "k",
         "new", QByteArray("Data \0 before\r\n[S]\r\nk=new\r\n", 28)},
        {"[ Options ] kept", "[ Options ]\r\nk=v\r\n", "Options", "k", "new", "[ Options ]\r\nk=new\r\n"},
        {"same value: untouched", "[S]\r\nk = v\r\n", "S", "k", "v", "[S]\r\nk = v\r\n"},
        {"comment ';k' is not key k", "[S]\r\n;k=1\r\n", "S", "k", "2", "[S]\r\n;k=1\r\nk=2\r\n"},
        {"blanks wrapped in quotes", "<none>", "S", "k", "  v  ", "[S]\r\nk=\"  v  \"\r\n"},
        {"quoted value wrapped", "<none>", "S", "k", "\"1\"", "[S]\r\nk=\"\"1\"\"\r\n"},
        {"trimmed names", "<none>", "  S  ", "  k  ", "v", "[S]\r\nk=v\r\n"},
    };
    for (const WriteCase& c : cases) {
        QFile::remove(file());
        if (c.before != "<none>")
            writeBytes(file(), c.before);
        const FileResult result = writeProfileString(c.section, c.key, QString::fromUtf8(c.value), file());
        EXPECT_TRUE(result.ok()) << c.name;
        EXPECT_EQ(readBytes(file()), c.after) << c.name;
        // The exact bytes alone would not show that a reader finds them: a key written into the
        // second of two equal sections, for example, would read back as DEF.
        QString back;
        getProfileString(c.section, c.key, "DEF", &back, 2048, file());
        EXPECT_EQ(back, QString::fromUtf8(c.value)) << c.name << ": read back";
    }
}

TEST_F(ProfileTest, EveryTextWithoutLineBreaksRoundTrips) {
    // Texts a reader could trim, unquote or take for syntax: blanks, a tab, single and paired
    // quotes, "=", ";" and a section header. The 2047 characters are the longest value that fits
    // the 2048 used for reading back.
    const QString texts[] = {
        " ",     "   ",   "\"1\"",  "\"", "'",      "'x",        "x'",
        "a\"b",  " lead", "trail ", "\t", "kp_end", "caf\u00e9", QString(2047, QLatin1Char('z')),
        "\"x' ", "=",     ";",      "[x]"};
    // Section S is absent here, so it must be added at the end and these bytes, with their comment
    // and blank line, stay as an untouched beginning.
    const QByteArray around = "; keep me\r\n[Other]\r\nq=1\r\n\r\n";
    for (const QString& text : texts) {
        writeBytes(file(), around);
        ASSERT_TRUE(writeProfileString("S", "k", text, file()).ok());
        QString back;
        getProfileString("S", "k", "DEF", &back, 2048, file());
        EXPECT_EQ(back, text) << text.toStdString();
        EXPECT_TRUE(readBytes(file()).startsWith(around)) << text.toStdString();
    }
}

TEST_F(ProfileTest, RefusesWhatWouldInjectOrLoseEntries) {
    writeBytes(file(), "[S]\r\nk=v\r\n");
    // Each of these would read back as something else or not at all. A line break in a value would
    // start a line of its own, here evil=1; the key a=b would be read as key a with value b=c; the
    // key ;k would be a comment; a NUL would end the value early. Blanks around names are trimmed,
    // but a line break in a section name is refused.
    const ProfileEntry refused[] = {
        {"S", "k", "a\r\nevil=1"},
        {"S", "k", "a\nb"},
        {"S", "a=b", "c"},
        {"S", "", "v"},
        {"", "k", "v"},
        {"S\r\n", "k", "v"},
        {"S", ";k", "v"},
        {"S", "k", QString(QChar(0))},
    };
    for (const ProfileEntry& e : refused) {
        EXPECT_FALSE(writeProfileString(e.section, e.key, e.value, file()).ok()) << e.key.toStdString();
        EXPECT_EQ(readBytes(file()), "[S]\r\nk=v\r\n");
    }
}

TEST_F(ProfileTest, FailedWritesLeaveTheOldFileWhole) {
    const QByteArray old = "[S]\r\nk=v\r\n";

    const FileResult missing = writeProfileString("S", "k", "v", root() + "/nowhere/main/Talvane.ini");
    EXPECT_EQ(missing.error, FileError::PathNotFound);

    writeBytes(file(), old);
    QFile::setPermissions(file(), QFileDevice::ReadOwner);
    EXPECT_EQ(writeProfileString("S", "k", "new", file()).error, FileError::AccessDenied);
    EXPECT_EQ(readBytes(file()), old);
    // Writable again, so that the next failure can come only from the size limit.
    QFile::setPermissions(file(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // A full disk: the new bytes do not fit, the old file stays as it was.
    const int status = talvane::test::runWithFileSizeLimit(16, [this] {
        // The old file is 10 bytes and fits the limit of 16; the new one would need 109. The
        // result is 0 when the write fails as expected.
        return writeProfileString("S", "k", QString(100, QLatin1Char('x')), file()).ok() ? 1 : 0;
    });
    if (status == talvane::test::kNoChildProcess)
        GTEST_SKIP() << "no file-size limit on this platform";
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readBytes(file()), old);
    EXPECT_EQ(QDir(mainFolder()).entryList(QDir::Files), QStringList{"Talvane.ini"})
        << "no temporary file left";
}

TEST_F(ProfileTest, UnreadableFilesAreNeverWrittenOver) {
    // A folder in the file's place: read as absent, never replaced.
    QDir().mkpath(file());
    // Reading cannot tell this from a missing file, so the write has to notice the difference
    // itself.
    EXPECT_EQ(get("S", "k"), "DEF");
    EXPECT_FALSE(writeProfileString("S", "k", "v", file()).ok());
    // The folder must go before a file can be written at the same path.
    QDir(file()).removeRecursively();

    // Ten bytes over the limit, with k=v at the very start: a reader that merely stopped at the
    // limit would still find v, so DEF shows that the file is refused as a whole. A write that
    // took it for empty would shrink it to 12 bytes, which the size check would show.
    const QByteArray huge = "[S]\r\nk=v\r\n" + QByteArray(kMaxProfileBytes, ';');
    writeBytes(file(), huge);
    EXPECT_EQ(get("S", "k"), "DEF");
    EXPECT_FALSE(writeProfileString("S", "k", "new", file()).ok());
    EXPECT_EQ(QFileInfo(file()).size(), huge.size());
}

TEST_F(ProfileTest, ABatchLeavesTheSameBytesAsSingleWrites) {
    const QByteArray start = "; mine\r\n[Talk]\r\nyes=F1\r\n";
    // The entries depend on each other: the first creates [Statements] and the last must join it
    // rather than open a second one. "Yes" replaces the existing yes and keeps the file's
    // spelling, while "No" is new with an empty value. The blank and the quoted value need
    // wrapping in quotes.
    QList<ProfileEntry> entries{{"Statements", "Path Cleared", "kp_end"},
                                {"Talk", "Yes", " "},
                                {"Talk", "No", ""},
                                {"Statements", "All Clear", "\"1\""}};
    writeBytes(file(), start);
    for (const ProfileEntry& e : entries)
        writeProfileString(e.section, e.key, e.value, file());
    const QByteArray single = readBytes(file());
    // Back to the same start, or the batch would find its values already written and prove
    // nothing.
    writeBytes(file(), start);
    ASSERT_TRUE(writeProfileStrings(entries, file()).ok());
    EXPECT_EQ(readBytes(file()), single);
}

} // namespace
