#pragma once

#include "TestSupport.h"
#include "platform/Registry.h"

namespace talvane::test {

// Registry tests: keys opened, created and filled under HKEY_LOCAL_MACHINE.
class RegistryTest : public TempFolders {
protected:
    platform::RegKey open(const QByteArray& path, quint32 access) {
        platform::RegKey key = 0;
        EXPECT_EQ(platform::regOpenKeyEx(platform::kHkeyLocalMachine, path, 0, access, &key),
                  platform::kErrorSuccess);
        return key;
    }
    platform::RegKey create(const QByteArray& path) {
        platform::RegKey key = 0;
        quint32 disposition = 0;
        EXPECT_EQ(platform::regCreateKeyEx(platform::kHkeyLocalMachine, path, 0, platform::kKeyValuesAccess,
                                           &key, &disposition),
                  platform::kErrorSuccess);
        return key;
    }
    // One value of each kind the program meets: text with and without its NUL,
    // empty text, a number, bytes, and a name and text with quotes and a backslash.
    void storeSampleValues(platform::RegKey key) {
        set(key, "GamePath", platform::kRegSz, QByteArray("/home/me/rtcw\0", 14));
        setBytes(key, "NoNul", platform::kRegSz, "helloX", 5);
        set(key, "Empty", platform::kRegSz, "");
        set(key, "Number", platform::kRegDword, QByteArray("\x05\0\0\0", 4));
        set(key, "Bytes", platform::kRegBinary, QByteArray("\x01\x02\0\x03", 4));
        set(key, "Quote\"d", platform::kRegSz, QByteArray("C:\\a \"b\"\0", 9));
    }
    void set(platform::RegKey key, const char* name, quint32 type, const QByteArray& data) {
        setBytes(key, name, type, data.constData(), quint32(data.size()));
    }
    // Windows reads one byte past a REG_SZ's data and keeps a NUL it finds
    // there; text without its NUL is written from memory where none follows.
    void setBytes(platform::RegKey key, const char* name, quint32 type, const char* data, quint32 size) {
        EXPECT_EQ(platform::regSetValueEx(key, name, type, reinterpret_cast<const quint8*>(data), size),
                  platform::kErrorSuccess);
    }
};

} // namespace talvane::test
