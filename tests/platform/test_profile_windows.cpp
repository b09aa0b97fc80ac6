// Our settings-file layer against the real Windows profile functions, on the
// same files: what GetPrivateProfileStringA reads, ours reads; what either
// writes, the other reads back the same.
#include "TestSupport.h"
#include "platform/Profile.h"

#include <QDir>

#include <windows.h>

using namespace talvane::platform;
using talvane::test::writeBytes;

namespace {

// Runs the same reads and writes through the platform layer and through the Windows ANSI profile
// functions, and compares the resulting bytes. The helpers theirs and ours take the same arguments
// and cut their text to the returned count, so a wrong count can show up as well as wrong text.
// Both work on the one file that file() names, which is rewritten or removed before each use so
// that nothing carries over.
class ProfileWindowsTest : public talvane::test::TempFolders {
protected:
    // Windows looks for a profile named without a full path in its own folder, so the name is
    // built on root().
    QString file() const { return root() + QStringLiteral("/probe.ini"); }
    QByteArray nativeFile() const { return QDir::toNativeSeparators(file()).toLocal8Bit(); }

    QByteArray theirs(const char* section, const char* key, const char* defaultValue, int size) const {
        // The 0xCC filling makes bytes that Windows did not write visible if the count is too
        // large. At least one byte is allocated even for size 0, while the call still gets the
        // real size.
        QByteArray buffer(qMax(size, 1), '\xCC');
        // The count leaves out the closing NUL: "val1" read with size 4 gives "val" and 3. The
        // temporary from nativeFile() lives until the call has returned, so its pointer stays
        // valid.
        const DWORD n = ::GetPrivateProfileStringA(section, key, defaultValue, buffer.data(), DWORD(size),
                                                   nativeFile().constData());
        return buffer.left(qsizetype(n));
    }
    QByteArray ours(const char* section, const char* key, const char* defaultValue, int size) const {
        QString out;
        const int n = getProfileString(QString::fromLocal8Bit(section), QString::fromLocal8Bit(key),
                                       QString::fromLocal8Bit(defaultValue), &out, size, file());
        return out.left(n).toLocal8Bit();
    }
};

TEST_F(ProfileWindowsTest, ReadsWhatTheRealFunctionReads) {
    // The value of k is longer than the 2048 characters one case allows, so it must be cut. k2
    // comes after it to show that a long line does not hide the next one.
    const QByteArray longLine = "[S]\r\nk=" + QByteArray(3000, '7') + "\r\nk2=after\r\n";
    struct Case {
        QByteArray file;
        const char* section;
        const char* key;
        const char* defaultValue;
        int size;
    };
    // No expected values are listed, because the answer of Windows on the same bytes is the
    // expectation. The sizes matter too: size 1 has room for the NUL alone, and size 4 must cut a
    // default such as DEFAULTLONG as well as a stored value.
    const Case cases[] = {
        {"[Options]\r\nVolume=5\r\n", "OPTIONS", "volume", "DEF", 256},
        {"[S]\r\n  k  =v\r\n", "S", "k", "DEF", 256},
        {"[S]\r\n\tk\t=v\r\n", "S", "k", "DEF", 256},
        {"[S]\r\nk=\tv  \r\n", "S", "k", "DEF", 256},
        {"[S]\r\nk= a  b \r\n", "S", "k", "DEF", 256},
        {"[S]\r\nk=v\r\n", "  S  ", "  k  ", "DEF", 256},
        {"[S]\r\nk=\" x \"\r\n", "S", "k", "DEF", 256},
        {"[S]\r\nk=  \"x\"  \r\n", "S", "k", "DEF", 256},
        {"[S]\r\nk='x'\r\n", "S", "k", "DEF", 256},
        {"[S]\r\nk=\"x\r\n", "S", "k", "DEF", 256},
        {"[S]\r\nk=x\"\r\n", "S", "k", "DEF", 256},
        {"[S]\r\nk=\"\"1\"\"\r\n", "S", "k", "DEF", 256},
        {"[S]\r\nk=\"\"\r\n", "S", "k", "DEF", 256},
        {"[S]\r\nk=\"\r\n", "S", "k", "DEF", 256},
        {"[S]\r\nk=\"x'\r\n", "S", "k", "DEF", 256},
        {"[S]\r\nk=a\"b\"c\r\n", "S", "k", "DEF", 256},
        {"[S]\r\nk=   \r\n", "S", "k", "DEF", 256},
        {"[S]\r\nk=v\r\n", "S", "nokey", "DEF", 256},
        {"[S]\r\nk=v\r\n", "T", "k", "DEF", 256},
        {"[S]\r\n", "S", "k", "DEF  ", 256},
        {"[S]\r\n", "S", "k", "  DEF", 256},
        {longLine, "S", "k", "DEF", 2048},
        {longLine, "S", "k2", "DEF", 4096},
        {"[S]\r\nk=val1\r\n", "S", "k", "DEF", 4},
        {"[S]\r\nk=val1\r\n", "S", "k", "DEF", 1},
        {"[S]\r\nk=\"abcd\"\r\n", "S", "k", "DEF", 3},
        {"[S]\r\n", "S", "k", "DEFAULTLONG", 4},
        {"[S]\r\nk=a=b==c\r\n", "S", "k", "DEF", 256},
        {"[Keys]\r\nI'm on defense=F5\r\n", "keys", "I'M ON DEFENSE", "DEF", 256},
        {"[Keys]\r\nI'm on defense=F5\r\n", "Keys", "I'm  on defense", "DEF", 256},
        {"[S]\nk=v\nk2=w\n", "S", "k2", "DEF", 256},
        {"[S]\r\nk=v  ", "S", "k", "DEF", 256},
        {"\xEF\xBB\xBF[S]\r\nk=v\r\n", "S", "k", "DEF", 256},
        {"[S]\r\na=1\r\n[T]\r\nx=0\r\n[S]\r\na=2\r\nb=3\r\n", "S", "a", "DEF", 256},
        {"[S]\r\na=1\r\n[T]\r\nx=0\r\n[S]\r\na=2\r\nb=3\r\n", "S", "b", "DEF", 256},
        {"[S]\r\na=1\r\n[s]\r\nb=2\r\n", "S", "b", "DEF", 256},
        {"[S]\r\nk=1\r\nk=2\r\n", "S", "k", "DEF", 256},
        {"; [S]\r\n;k=1\r\n[S]\r\n;k=2\r\nk=3\r\n", "S", "k", "DEF", 256},
        {"[Options]\r\nini=1\r\nShow KeyBoard=Yes\r\n", "options", "show keyboard", "", 2048},
    };
    for (const Case& c : cases) {
        writeBytes(file(), c.file);
        // A mismatch does not end the loop, so one run reports all the cases that differ. The
        // message shows 60 bytes of the file, enough to tell the cases apart without printing the
        // long line.
        EXPECT_EQ(ours(c.section, c.key, c.defaultValue, c.size),
                  theirs(c.section, c.key, c.defaultValue, c.size))
            << c.file.left(60) << " [" << c.section << "] " << c.key << " size " << c.size;
    }
}

TEST_F(ProfileWindowsTest, WhatEitherWritesTheOtherReadsBack) {
    // Reading trims blanks at the ends and drops an enclosing pair of quotes, so these values
    // survive only if the writer protects them. For example, a value of blank and 1 has to stand
    // in quotes in the file to keep its blank.
    const QByteArray values[] = {"F5",
                                 " 1",
                                 "1 ",
                                 "   ",
                                 "\"1\"",
                                 "'q'",
                                 "\"",
                                 "a\"b",
                                 "kp_end",
                                 "x=y",
                                 ";",
                                 "",
                                 QByteArray(2000, 'w')};
    for (const QByteArray& value : values) {
        QFile::remove(file());
        ASSERT_TRUE(
            writeProfileString("Statements", "Path Cleared", QString::fromLocal8Bit(value), file()).ok());
        // Compared with the value itself, not with our own reading. The empty value must come back
        // empty and not as DEF, so its key has to be in the file.
        EXPECT_EQ(theirs("Statements", "Path Cleared", "DEF", 4096), value) << "ours wrote " << value;

        QFile::remove(file());
        // For the empty value constData() still points to a NUL and is not null. A null pointer
        // would tell Windows to delete the key instead of storing an empty value.
        ASSERT_TRUE(::WritePrivateProfileStringA("Statements", "Path Cleared", value.constData(),
                                                 nativeFile().constData()));
        // Windows writes the value as it is, so blanks and quotes at its ends do not come back.
        EXPECT_EQ(ours("Statements", "Path Cleared", "DEF", 4096),
                  theirs("Statements", "Path Cleared", "DEF", 4096))
            << "Windows wrote " << value;
    }
}

} // namespace
