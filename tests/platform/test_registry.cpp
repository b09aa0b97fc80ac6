// The file-backed registry: REGEDIT4 text, the Windows result codes.
#include "TestSupport.h"
#include "platform/Registry.h"
#include "platform/RegistryFormat.h"
#include "platform/RegistryStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace talvane::platform;
using talvane::test::readBytes;

namespace {

class RegistryTest : public talvane::test::TempFolders {
protected:
    RegKey open(const char* path, quint32 access) {
        RegKey key = 0;
        EXPECT_EQ(regOpenKeyEx(kHkeyLocalMachine, path, 0, access, &key), kErrorSuccess);
        return key;
    }
    RegKey create(const char* path) {
        RegKey key = 0;
        quint32 disposition = 0;
        EXPECT_EQ(regCreateKeyEx(kHkeyLocalMachine, path, 0, 0x3F, &key, &disposition), kErrorSuccess);
        return key;
    }
    void set(RegKey key, const char* name, quint32 type, const QByteArray& data) {
        EXPECT_EQ(regSetValueEx(key, name, type, reinterpret_cast<const quint8*>(data.constData()),
                                quint32(data.size())),
                  kErrorSuccess);
    }
};

TEST_F(RegistryTest, MissingKeyFailsAndLeavesTheHandleZero) {
    RegKey key = 0;
    EXPECT_EQ(regOpenKeyEx(kHkeyLocalMachine, "Software\\Talvane", 0, kKeyQueryValue, &key),
              kErrorFileNotFound);
    EXPECT_EQ(key, 0u);
    quint32 size = 0;
    EXPECT_NE(regQueryValueEx(0, "GamePath", nullptr, nullptr, &size), kErrorSuccess);
    const quint8 byte = 0;
    EXPECT_NE(regSetValueEx(0, "GamePath", kRegSz, &byte, 1), kErrorSuccess);
    EXPECT_FALSE(QFile::exists(storePath()));
}

TEST_F(RegistryTest, CreateThenOpenInOtherLetterCase) {
    quint32 disposition = 0;
    RegKey key = 0;
    ASSERT_EQ(regCreateKeyEx(kHkeyLocalMachine, "Software\\Talvane", 0, 0x3F, &key, &disposition),
              kErrorSuccess);
    EXPECT_EQ(disposition, 1u);
    regCloseKey(key);
    ASSERT_EQ(regCreateKeyEx(kHkeyLocalMachine, "SOFTWARE\\TALVANE", 0, 0x3F, &key, &disposition),
              kErrorSuccess);
    EXPECT_EQ(disposition, 2u);
    regCloseKey(key);
    EXPECT_EQ(readBytes(storePath()), "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Talvane]\n");
    regCloseKey(open("software\\talvane", kKeyQueryValue));
    regCloseKey(open("Software", kKeyQueryValue)); // a parent of a stored key exists too
}

TEST_F(RegistryTest, StoresAndReportsExactSizes) {
    RegKey key = create("Software\\Talvane");
    set(key, "GamePath", kRegSz, QByteArray("/home/me/rtcw\0", 14));
    set(key, "NoNul", kRegSz, "hello");
    set(key, "Empty", kRegSz, "");
    set(key, "Number", kRegDword, QByteArray("\x05\0\0\0", 4));
    set(key, "Bytes", kRegBinary, QByteArray("\x01\x02\0\x03", 4));
    set(key, "Quote\"d", kRegSz, QByteArray("C:\\a \"b\"\0", 9));
    regCloseKey(key);
    EXPECT_EQ(readBytes(storePath()), "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Talvane]\n"
                                      "\"GamePath\"=\"/home/me/rtcw\"\n"
                                      "\"NoNul\"=hex(1):68,65,6c,6c,6f\n"
                                      "\"Empty\"=hex(1):\n"
                                      "\"Number\"=dword:00000005\n"
                                      "\"Bytes\"=hex(3):01,02,00,03\n"
                                      "\"Quote\\\"d\"=\"C:\\\\a \\\"b\\\"\"\n");

    key = open("Software\\Talvane", kKeyQueryValue);
    struct Expect {
        const char* name;
        quint32 type;
        QByteArray data;
    };
    const Expect expected[] = {{"gamepath", kRegSz, QByteArray("/home/me/rtcw\0", 14)},
                               {"NoNul", kRegSz, "hello"},
                               {"Empty", kRegSz, ""},
                               {"Number", kRegDword, QByteArray("\x05\0\0\0", 4)},
                               {"Quote\"d", kRegSz, QByteArray("C:\\a \"b\"\0", 9)}};
    for (const Expect& e : expected) {
        quint32 type = 0, size = 0;
        ASSERT_EQ(regQueryValueEx(key, e.name, &type, nullptr, &size), kErrorSuccess) << e.name;
        EXPECT_EQ(type, e.type) << e.name;
        EXPECT_EQ(size, quint32(e.data.size())) << e.name;
        QByteArray buffer(size + 2, '\xBD');
        quint32 room = size + 2;
        ASSERT_EQ(regQueryValueEx(key, e.name, &type, reinterpret_cast<quint8*>(buffer.data()), &room), 0);
        EXPECT_EQ(room, size);
        EXPECT_EQ(buffer.left(size), e.data) << e.name;
        if (size > 0) {
            quint32 small = size - 1;
            EXPECT_EQ(regQueryValueEx(key, e.name, &type, reinterpret_cast<quint8*>(buffer.data()), &small),
                      kErrorMoreData);
            EXPECT_EQ(small, size);
        }
    }
    // Unterminated text gets a NUL when there is room, not counted.
    QByteArray buffer(8, '\xBD');
    quint32 room = 8;
    regQueryValueEx(key, "NoNul", nullptr, reinterpret_cast<quint8*>(buffer.data()), &room);
    EXPECT_EQ(buffer.left(7), QByteArray("hello\0\xBD", 7));
    quint32 size = 0;
    EXPECT_EQ(regQueryValueEx(key, "Missing", nullptr, nullptr, &size), kErrorFileNotFound);
    regCloseKey(key);
}

TEST_F(RegistryTest, AccessRightsOfTheHandleCount) {
    regCloseKey(create("Software\\Talvane"));
    RegKey reader = open("Software\\Talvane", kKeyQueryValue);
    const quint8 x[] = {'x', 0};
    EXPECT_EQ(regSetValueEx(reader, "v", kRegSz, x, 2), kErrorAccessDenied);
    RegKey writer = open("Software\\Talvane", kKeySetValue);
    EXPECT_EQ(regSetValueEx(writer, "v", kRegSz, x, 2), kErrorSuccess);
    quint32 size = 0;
    EXPECT_EQ(regQueryValueEx(writer, "v", nullptr, nullptr, &size), kErrorAccessDenied);
    regCloseKey(reader);
    regCloseKey(writer);
    EXPECT_NE(regCloseKey(writer), kErrorSuccess);
}

TEST_F(RegistryTest, HandEditedStoresParse) {
    writeStore("REGEDIT4\r\n\r\n; mine\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\r\n"
               "\"PATH\"=\"/usr/bin/sysinfo\"\r\n@=\"default\"\r\n"
               "\"Long\"=hex(2):41,42,\\\r\n  43,00\r\n\"N\"=dword:a\r\n");
    const RegDocument doc = loadRegistryStore().doc;
    const RegKeyData* key = doc.key("HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Shared Tools\\MSINFO");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->value("path")->data, QByteArray("/usr/bin/sysinfo\0", 17));
    EXPECT_EQ(key->value("")->data, QByteArray("default\0", 8));
    EXPECT_EQ(key->value("Long")->type, 2u);
    EXPECT_EQ(key->value("Long")->data, QByteArray("ABC\0", 4));
    EXPECT_EQ(key->value("N")->data, QByteArray("\x0a\0\0\0", 4));
    EXPECT_EQ(RegDocument::parse(doc.format())->format(), doc.format());
}

TEST_F(RegistryTest, ADamagedStoreReadsEmptyAndIsKeptBeforeTheNextWrite) {
    const QByteArray damaged[] = {
        "not a registry", "REGEDIT4\n\"v\"=\"no key\"\n",
        "REGEDIT4\n[HKEY_LOCAL_MACHINE\\Software\\Talvane]\n\"v\"=\"open\n",
        "REGEDIT4\n[HKEY_LOCAL_MACHINE\\Software\\Talvane]\n\"v\"=dword:123456789\n",
        QByteArray("\x00\xff\xfe garbage", 11)};
    for (const QByteArray& bytes : damaged) {
        QDir(root() + "/config").removeRecursively();
        writeStore(bytes);
        RegKey key = 0;
        EXPECT_EQ(regOpenKeyEx(kHkeyLocalMachine, "Software\\Talvane", 0, kKeyQueryValue, &key),
                  kErrorFileNotFound);
        EXPECT_EQ(readBytes(storePath()), bytes) << "reading changed nothing";
        regCloseKey(create("Software\\Talvane"));
        EXPECT_EQ(readBytes(storePath() + ".damaged"), bytes);
        EXPECT_EQ(readBytes(storePath()), "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Talvane]\n");
    }
    // An earlier copy is never written over.
    writeStore("damaged again");
    regCloseKey(create("Software\\Other"));
    EXPECT_EQ(readBytes(storePath() + ".damaged-2"), "damaged again");
}

TEST_F(RegistryTest, AStoreThatCannotBeReadIsNeverWrittenOver) {
    QDir().mkpath(storePath()); // a folder in its place
    RegKey key = 0;
    quint32 disposition = 0;
    EXPECT_NE(regCreateKeyEx(kHkeyLocalMachine, "Software\\Talvane", 0, 0x3F, &key, &disposition),
              kErrorSuccess);
    EXPECT_TRUE(QFileInfo(storePath()).isDir());
}

} // namespace
