// The registry functions as the program relies on them, with the Windows result codes: the
// real ones on Windows, the file-backed store elsewhere. Each test uses a key of its own.
#include "RegistryTest.h"
#include "platform/Registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace talvane::platform;
using talvane::test::readBytes;

namespace {

using talvane::test::RegistryTest;

// Pins down the result codes, sizes and access checks of the registry functions by calling them in
// their usual order: create or open a key, use the handle, close it. The rights asked for at
// opening decide what the handle can do later, so the tests open the same key again with other
// rights. Failures are checked by exact code where the test names one, and otherwise just as not
// being a success.
TEST_F(RegistryTest, MissingKeyFailsAndLeavesTheHandleZero) {
    RegKey key = 0;
    EXPECT_EQ(regOpenKeyEx(kHkeyLocalMachine, testKey(), 0, kKeyQueryValue, &key), kErrorFileNotFound);
    EXPECT_EQ(key, 0u);
    quint32 size = 0;
    // 0 is what a failed open leaves behind, so using it as a handle must fail too.
    EXPECT_NE(regQueryValueEx(0, "GamePath", nullptr, nullptr, &size), kErrorSuccess);
    const quint8 byte = 0;
    EXPECT_NE(regSetValueEx(0, "GamePath", kRegSz, &byte, 1), kErrorSuccess);
}

TEST_F(RegistryTest, CreateThenOpenInOtherLetterCase) {
    quint32 disposition = 0;
    RegKey key = 0;
    ASSERT_EQ(regCreateKeyEx(kHkeyLocalMachine, testKey(), 0, kKeyValuesAccess, &key, &disposition),
              kErrorSuccess);
    // 1 means that the key was created, 2 below that it was there already. The second call differs
    // only in letter case, so 2 shows that both spellings name one key.
    EXPECT_EQ(disposition, 1u);
    regCloseKey(key);
    ASSERT_EQ(regCreateKeyEx(kHkeyLocalMachine, testKey().toUpper(), 0, kKeyValuesAccess, &key, &disposition),
              kErrorSuccess);
    EXPECT_EQ(disposition, 2u);
    regCloseKey(key);
    regCloseKey(open(testKey().toLower(), kKeyQueryValue));
    regCloseKey(open("Software", kKeyQueryValue)); // a parent of a stored key exists too
}

TEST_F(RegistryTest, StoresAndReportsExactSizes) {
    RegKey key = create(testKey());
    storeSampleValues(key);
    regCloseKey(key);
    key = open(testKey(), kKeyQueryValue);
    struct Expect {
        const char* name;
        quint32 type;
        QByteArray data;
    };
    // Sizes count the stored bytes, with a NUL only if one was stored: 13 characters and a NUL
    // make 14, while "hello" stays 5. The lengths are spelled out where the data holds a NUL, at
    // which the plain constructor would stop. "gamepath" also checks that value names ignore
    // letter case.
    const Expect expected[] = {{"gamepath", kRegSz, QByteArray("/home/me/rtcw\0", 14)},
                               {"NoNul", kRegSz, "hello"},
                               {"Empty", kRegSz, ""},
                               {"Number", kRegDword, QByteArray("\x05\0\0\0", 4)},
                               {"Quote\"d", kRegSz, QByteArray("C:\\a \"b\"\0", 9)}};
    for (const Expect& e : expected) {
        quint32 type = 0, size = 0;
        // Without a buffer the call reports just the type and the size, which the buffer below is
        // made from.
        ASSERT_EQ(regQueryValueEx(key, e.name, &type, nullptr, &size), kErrorSuccess) << e.name;
        EXPECT_EQ(type, e.type) << e.name;
        EXPECT_EQ(size, quint32(e.data.size())) << e.name;
        QByteArray buffer(size + 2, '\xBD');
        // Room goes in as the buffer's capacity and comes back as the size of the data: for
        // "NoNul" 7 goes in and 5 comes back.
        quint32 room = size + 2;
        ASSERT_EQ(regQueryValueEx(key, e.name, &type, reinterpret_cast<quint8*>(buffer.data()), &room), 0);
        EXPECT_EQ(room, size);
        EXPECT_EQ(buffer.left(size), e.data) << e.name;
        // An empty value is left out because its unsigned size minus 1 would wrap round to a huge
        // capacity. For "NoNul" a capacity of 4 fails, and the 5 bytes needed are reported.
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
    // Five letters and the added NUL, then a filler byte that must be untouched.
    EXPECT_EQ(buffer.left(7), QByteArray("hello\0\xBD", 7));
    quint32 size = 0;
    EXPECT_EQ(regQueryValueEx(key, "Missing", nullptr, nullptr, &size), kErrorFileNotFound);
    regCloseKey(key);
}

TEST_F(RegistryTest, AccessRightsOfTheHandleCount) {
    regCloseKey(create(testKey()));
    RegKey reader = open(testKey(), kKeyQueryValue);
    const quint8 x[] = {'x', 0};
    EXPECT_EQ(regSetValueEx(reader, "v", kRegSz, x, 2), kErrorAccessDenied);
    RegKey writer = open(testKey(), kKeySetValue);
    EXPECT_EQ(regSetValueEx(writer, "v", kRegSz, x, 2), kErrorSuccess);
    quint32 size = 0;
    // The value was stored just above, so the refusal comes from the handle's rights and not from
    // a missing value.
    EXPECT_EQ(regQueryValueEx(writer, "v", nullptr, nullptr, &size), kErrorAccessDenied);
    regCloseKey(reader);
    regCloseKey(writer);
    EXPECT_NE(regCloseKey(writer), kErrorSuccess);
}

// Without administrator rights Windows refuses writes under HKEY_LOCAL_MACHINE;
// the machine-wide key still reads, and the user's own key still writes.
TEST_F(RegistryTest, RefusedMachineWritesLeaveReadsAndTheUsersKey) {
    // The key has to be made before the refusal begins. As it exists, the errors below are about
    // the rights asked for.
    regCloseKey(create(testKey()));
    const ScopedMachineWriteRefusal refusal;
    RegKey key = 0;
    quint32 disposition = 0;
    EXPECT_EQ(regCreateKeyEx(kHkeyLocalMachine, testKey(), 0, kKeyValuesAccess, &key, &disposition),
              kErrorAccessDenied);
    EXPECT_EQ(regOpenKeyEx(kHkeyLocalMachine, testKey(), 0, kKeySetValue, &key), kErrorAccessDenied);
    EXPECT_EQ(regOpenKeyEx(kHkeyLocalMachine, testKey(), 0, kKeyQueryValue, &key), kErrorSuccess);
    regCloseKey(key);
    EXPECT_EQ(regCreateKeyEx(kHkeyCurrentUser, testKey(), 0, kKeyValuesAccess, &key, &disposition),
              kErrorSuccess);
    regCloseKey(key);
}

} // namespace
