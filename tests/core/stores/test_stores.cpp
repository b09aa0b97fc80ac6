// INIPut/INIGet and PutRegValue/QueryRegValue as the callers rely on them.
#include "TestSupport.h"
#include "core/stores/GameFolderStore.h"
#include "core/stores/Settings.h"
#include "platform/Registry.h"

#include <QDir>
#include <QFile>

using namespace talvane;
using namespace talvane::platform;
using talvane::test::readBytes;
using talvane::test::writeBytes;

namespace {

// Checks the settings file and the registry store through the bytes, values and return codes their
// callers see. The settings tests write and read one file at iniPath(), where each step builds on
// what the step before left. The registry tests make the test key with createKey(), close it, and
// open it again through key() with query rights alone, so that reading is shown to need no more.
// The folder tests go one level up, to store() and readGamePath(), and follow a folder between the
// machine-wide key and the user's.
class StoresTest : public talvane::test::TempFolders {
protected:
    // The result of the open is not checked here, so a test calls createKey() first. The caller
    // closes the handle.
    RegKey key(quint32 access) {
        RegKey k = 0;
        regOpenKeyEx(kHkeyLocalMachine, testKey(), 0, access, &k);
        return k;
    }
    RegKey createKey() {
        RegKey k = 0;
        // The call asks for somewhere to report whether the key was new or already there; the
        // tests have no use for the answer.
        quint32 disposition = 0;
        EXPECT_EQ(regCreateKeyEx(kHkeyLocalMachine, testKey(), 0, kKeyValuesAccess, &k, &disposition), 0);
        return k;
    }
};

TEST_F(StoresTest, IniGetAndPut) {
    EXPECT_EQ(stores::settings::read("Options", "ini", "", iniPath()), "");
    // Reading leaves the disk as it was. This has to be checked before the first write, which
    // makes the file.
    EXPECT_FALSE(QFile::exists(iniPath()));
    stores::settings::write("Options", "ini", "1", iniPath());
    EXPECT_EQ(readBytes(iniPath()), "[Options]\r\nini=1\r\n");
    // The section written as "Options" is read as "options": one section, one key.
    stores::settings::write("options", "Show KeyBoard", "Yes", iniPath());
    // Both names differ in letter case from the ones in the file, yet the entry is replaced where
    // it stands: section and key keep the spelling they were first written with, and Yes becomes
    // No.
    stores::settings::write("OPTIONS", "show keyboard", "No", iniPath());
    EXPECT_EQ(stores::settings::read("options", "Show KeyBoard", "", iniPath()), "No");
    EXPECT_EQ(readBytes(iniPath()), "[Options]\r\nini=1\r\nShow KeyBoard=No\r\n");
    stores::settings::write("Talk", "Yes", "", iniPath());
    EXPECT_EQ(stores::settings::read("Talk", "Yes", "", iniPath()), "");
    // A long value comes back cut to 2047 characters: of the 3000 written here, 953 are missing
    // from what is read.
    stores::settings::write("Talk", "Long", QString(3000, QLatin1Char('k')), iniPath());
    EXPECT_EQ(stores::settings::read("Talk", "Long", "", iniPath()), QString(2047, QLatin1Char('k')));
}

TEST_F(StoresTest, RegistryRoundTripsAndTypes) {
    RegKey k = createKey();
    EXPECT_EQ(stores::gamefolder::putValue(k, "GamePath", kRegSz, QStringLiteral("/games/rtcw12")), 0);
    EXPECT_EQ(stores::gamefolder::putValue(k, "Number", kRegDword, 5), 0);
    // The return code is 0 here too, so it does not tell whether a value was stored. The failing
    // query for "Other" further down does.
    EXPECT_EQ(stores::gamefolder::putValue(k, "Other", kRegBinary, QStringLiteral("x")), 0); // writes nothing
    regCloseKey(k);

    k = key(kKeyQueryValue);
    quint32 size = 0;
    // Without a data buffer the call reports just the stored size, which shows the NUL that
    // queryValue() leaves out of its text.
    regQueryValueEx(k, "GamePath", nullptr, nullptr, &size);
    EXPECT_EQ(size, 14u) << "13 characters and a NUL";
    // The value is set afresh before each query, so a result left from the query before cannot
    // pass for a new one.
    QVariant value = QString();
    EXPECT_EQ(stores::gamefolder::queryValue(k, "GamePath", value), 0);
    EXPECT_EQ(value.toString(), "/games/rtcw12");
    value = QString();
    EXPECT_EQ(stores::gamefolder::queryValue(k, "Number", value), 0);
    EXPECT_EQ(value.toInt(), 5);
    value = QString();
    EXPECT_NE(stores::gamefolder::queryValue(k, "Other", value), 0);
    EXPECT_EQ(value.toString(), "");
    regCloseKey(k);
}

TEST_F(StoresTest, QueryRegValueEdgeCases) {
    RegKey k = createKey();
    // These values go in through regSetValueEx() with a size of their own, because putValue()
    // takes no size and so could not store text without its NUL or a number of 8 bytes.
    struct Stored {
        const char* name;
        quint32 type;
        const char* data;
        quint32 size; // "helloX" as 5 bytes: text without its NUL, none following in memory
    };
    const Stored stored[] = {{"ZeroSize", kRegSz, "", 0},
                             {"NoNul", kRegSz, "helloX", 5},
                             {"Expand", kRegExpandSz, "A", 2},
                             {"Bytes", kRegBinary, "\x01", 1},
                             {"Number", kRegDword, "\x05\x01\0\0", 4},
                             {"Negative", kRegDword, "\xFF\xFF\xFF\xFF", 4},
                             {"WideNumber", kRegDword, "\x01\0\0\0\0\0\0\0", 8}};
    for (const Stored& v : stored)
        ASSERT_EQ(regSetValueEx(k, v.name, v.type, reinterpret_cast<const quint8*>(v.data), v.size), 0);
    regCloseKey(k);
    k = key(kKeyQueryValue);
    struct Case {
        const char* name;
        long rc;
        const char* value;
    };
    // A value still reading "kept" was not touched by the query. NoNul loses its last stored byte
    // as if that were the NUL, so "hello" gives "hell". Number is read lowest byte first: 5 + 1 *
    // 256 = 261. Four bytes of 0xFF give -1, so numbers are signed. Expandable text and raw bytes
    // are answered with -1, while an empty text counts as success although it sets nothing.
    const Case cases[] = {{"ZeroSize", 0, "kept"},
                          {"NoNul", 0, "hell"},
                          {"Expand", -1, "kept"},
                          {"Bytes", -1, "kept"},
                          {"Number", 0, "261"},
                          {"Negative", 0, "-1"},
                          {"WideNumber", kErrorMoreData, "kept"}, // it does not fit a 32-bit number
                          {"Missing", kErrorFileNotFound, "kept"}};
    for (const Case& c : cases) {
        QVariant value = QStringLiteral("kept");
        EXPECT_EQ(stores::gamefolder::queryValue(k, c.name, value), c.rc) << c.name;
        EXPECT_EQ(value.toString(), c.value) << c.name;
    }
    regCloseKey(k);
    QVariant value = QString();
    EXPECT_NE(stores::gamefolder::queryValue(0, "GamePath", value), 0);
    EXPECT_EQ(value.toString(), "");
}

// Without administrator rights the machine-wide key refuses writes: the folder
// is stored for the user instead, and start-up finds it there.
TEST_F(StoresTest, AFolderTheMachineRefusesIsStoredForTheUser) {
    {
        // The refusal lasts as long as this object, so the block ends it before the reads and the
        // second store() below.
        const ScopedMachineWriteRefusal refusal;
        EXPECT_EQ(stores::gamefolder::store("C:\\Games\\RTCW", true), 0);
    }
    EXPECT_EQ(stores::gamefolder::readGamePath(), "C:\\Games\\RTCW");
    RegKey user = 0;
    // key() opens the machine-wide key, so the user's key is opened by hand.
    ASSERT_EQ(regOpenKeyEx(kHkeyCurrentUser, testKey(), 0, kKeyQueryValue, &user), 0);
    QVariant autoLoad = QString();
    EXPECT_EQ(stores::gamefolder::queryValue(user, "AutoLoad", autoLoad), 0);
    EXPECT_EQ(autoLoad.toString(), "Yes");
    regCloseKey(user);
    RegKey machine = 0;
    // The refused write leaves no empty key behind under the machine-wide root.
    EXPECT_EQ(regOpenKeyEx(kHkeyLocalMachine, testKey(), 0, kKeyQueryValue, &machine), kErrorFileNotFound);

    // A folder the machine-wide key holds comes first, for a player without
    // administrator rights too: reading asks for no write rights.
    ASSERT_EQ(stores::gamefolder::store("D:\\RTCW", false), 0);
    // Both keys hold a folder by now, C:\Games\RTCW for the user and D:\RTCW for the machine, so
    // this shows which of them wins.
    EXPECT_EQ(stores::gamefolder::readGamePath(), "D:\\RTCW");
    const ScopedMachineWriteRefusal refusal;
    EXPECT_EQ(stores::gamefolder::readGamePath(), "D:\\RTCW");
}

// Whether a settings file was ever saved from: a Save writes every box, so
// any box's entry counts, an empty one too; options alone do not.
TEST_F(StoresTest, ASettingsFileHoldsKeysOnceAnyBoxHasAnEntry) {
    struct Case {
        const char* what;
        QByteArray bytes; // empty: no file
        bool holds;
    };
    // An entry counts when its name is a box's and it stands in that box's own section: Thanks
    // counts under Talk but not under Options. Letter case and blanks around the name do not
    // matter, and a line behind a semicolon is no entry.
    const Case cases[] = {
        {"no file", {}, false},
        {"only the options", "[Options]\r\nini=1\r\nShow KeyBoard=No\r\n", false},
        {"an unknown entry", "[Talk]\r\nCheers=t\r\n; Thanks=t\r\n", false},
        {"a box's entry in another section", "[Options]\r\nThanks=t\r\n", false},
        {"an empty box", "[Options]\r\nini=1\r\n[Talk]\r\nThanks=\r\n", true},
        {"a key, names in other letter case", "[global]\r\n good game = g\r\n", true},
        {"the last box", "[Class]\r\nI'm a Lieutenant=l\r\n", true},
    };
    for (const Case& c : cases) {
        // The file of the case before has to go, or "no file" would not be tested as such if the
        // cases were put in another order.
        QFile::remove(iniPath());
        if (!c.bytes.isEmpty())
            writeBytes(iniPath(), c.bytes);
        EXPECT_EQ(stores::settings::holdsKeys(iniPath()), c.holds) << c.what;
    }
    // One that cannot be read may hold keys.
    QFile::remove(iniPath());
    // A folder under the file's name exists but cannot be read as a file, which sets this apart
    // from the "no file" case, where the answer is false.
    ASSERT_TRUE(QDir().mkdir(iniPath()));
    EXPECT_TRUE(stores::settings::holdsKeys(iniPath()));
}

} // namespace
