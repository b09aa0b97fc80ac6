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
