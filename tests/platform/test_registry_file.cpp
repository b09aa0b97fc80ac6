// The file-backed registry of systems without one: REGEDIT4 text in the user's
// configuration folder, damaged stores kept, unreadable ones never written over.
#include "RegistryTest.h"
#include "platform/Registry.h"
#include "platform/RegistryFormat.h"
#include "platform/RegistryStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace talvane::platform;
using talvane::test::readBytes;

namespace {

// Checks the store file's exact text, and what the registry functions do when that file is damaged
// or cannot be read. Tests either call the functions and then read storePath(), or put bytes there
// first and then call them. The checks expect a change to be in the file once the call returns,
// and a file replaced from outside to count at the next call.
class RegistryFileTest : public talvane::test::RegistryTest {};

TEST_F(RegistryFileTest, ValuesAreWrittenAsREGEDIT4Text) {
    EXPECT_FALSE(QFile::exists(storePath()));
    regCloseKey(create("Software\\Talvane"));
    // Creating the key again in capitals adds no second section, and the first spelling stays.
    regCloseKey(create("SOFTWARE\\TALVANE"));
    EXPECT_EQ(readBytes(storePath()), "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Talvane]\n");
    RegKey key = create("Software\\Talvane");
    storeSampleValues(key);
    regCloseKey(key);
    // Quoted text implies a closing NUL, so "hello", stored without one, is written as its bytes
    // in hex(1) to keep that difference.
    EXPECT_EQ(readBytes(storePath()), "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Talvane]\n"
                                      "\"GamePath\"=\"/home/me/rtcw\"\n"
                                      "\"NoNul\"=hex(1):68,65,6c,6c,6f\n"
                                      "\"Empty\"=hex(1):\n"
                                      "\"Number\"=dword:00000005\n"
                                      "\"Bytes\"=hex(3):01,02,00,03\n"
                                      "\"Quote\\\"d\"=\"C:\\\\a \\\"b\\\"\"\n");
}

TEST_F(RegistryFileTest, HandEditedStoresParse) {
    writeStore("REGEDIT4\r\n\r\n; mine\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\r\n"
               "\"PATH\"=\"/usr/bin/sysinfo\"\r\n@=\"default\"\r\n"
               "\"Long\"=hex(2):41,42,\\\r\n  43,00\r\n\"N\"=dword:a\r\n");
    // The hex list goes on after the backslash, giving 41,42,43,00 or "ABC" and its NUL. The short
    // dword:a fills four bytes, lowest first, and @ is the value with the empty name.
    const RegDocument doc = loadRegistryStore().doc;
    const RegKeyData* key = doc.key("HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Shared Tools\\MSINFO");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->value("path")->data, QByteArray("/usr/bin/sysinfo\0", 17));
    EXPECT_EQ(key->value("")->data, QByteArray("default\0", 8));
    EXPECT_EQ(key->value("Long")->type, 2u);
    EXPECT_EQ(key->value("Long")->data, QByteArray("ABC\0", 4));
    EXPECT_EQ(key->value("N")->data, QByteArray("\x0a\0\0\0", 4));
    // Compared with formatted text, not with the input, whose comment and line ends need not
    // survive.
    EXPECT_EQ(RegDocument::parse(doc.format())->format(), doc.format());
}

TEST_F(RegistryFileTest, ADamagedStoreReadsEmptyAndIsKeptBeforeTheNextWrite) {
    const QByteArray damaged[] = {
        "not a registry", "REGEDIT4\n\"v\"=\"no key\"\n",
        "REGEDIT4\n[HKEY_LOCAL_MACHINE\\Software\\Talvane]\n\"v\"=\"open\n",
        "REGEDIT4\n[HKEY_LOCAL_MACHINE\\Software\\Talvane]\n\"v\"=dword:123456789\n",
        QByteArray("\x00\xff\xfe garbage", 11)};
    for (const QByteArray& bytes : damaged) {
        // Clears the last round's .damaged copy, or this round's copy would need another name.
        QDir(root() + "/config").removeRecursively();
        writeStore(bytes);
        RegKey key = 0;
        // Two of the damaged stores do contain this key, yet it is not found: one bad line makes
        // the whole store read as empty.
        EXPECT_EQ(regOpenKeyEx(kHkeyLocalMachine, "Software\\Talvane", 0, kKeyQueryValue, &key),
                  kErrorFileNotFound);
        EXPECT_EQ(readBytes(storePath()), bytes) << "reading changed nothing";
        regCloseKey(create("Software\\Talvane"));
        EXPECT_EQ(readBytes(storePath() + ".damaged"), bytes);
        EXPECT_EQ(readBytes(storePath()), "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Talvane]\n");
    }
    // An earlier copy is never written over.
    writeStore("damaged again");
    // The loop's last round left a .damaged copy, so this one has to take the name ending in -2.
    regCloseKey(create("Software\\Other"));
    EXPECT_EQ(readBytes(storePath() + ".damaged-2"), "damaged again");
}

TEST_F(RegistryFileTest, AStoreThatCannotBeReadIsNeverWrittenOver) {
    // Unlike a file with mode 000, a folder cannot be read as a file even by root.
    QDir().mkpath(storePath()); // a folder in its place
    RegKey key = 0;
    quint32 disposition = 0;
    EXPECT_NE(regCreateKeyEx(kHkeyLocalMachine, "Software\\Talvane", 0, kKeyValuesAccess, &key, &disposition),
              kErrorSuccess);
    EXPECT_TRUE(QFileInfo(storePath()).isDir());
}

} // namespace
