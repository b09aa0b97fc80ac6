// The registry functions on systems without a registry: a REGEDIT4 text store.
// Nothing is cached; every call reads the store, every change writes it.
#include "Registry.h"
#include "RegistryAccess.h"
#include "RegistryStore.h"

#include <QHash>

#include <cstring>

namespace talvane::platform {

namespace {

// What a handle stands for: a path and the access asked for at opening, checked again when values
// are read or set. It holds no key data, so the key may vanish from the store while its handle is
// open.
struct OpenKey {
    QByteArray path;
    quint32 access;
};

QHash<RegKey, OpenKey>& openKeys() {
    static QHash<RegKey, OpenKey> keys;
    return keys;
}

// The full path of a sub-key, or of an open key's sub-key.
QByteArray fullPath(RegKey root, const QByteArray& subKey) {
    // A predefined root gives its own name; any other value has to be an open handle, whose path
    // is the base. An empty result means neither, which callers report as an invalid handle.
    QByteArray base = rootKeyName(root);
    if (base.isEmpty()) {
        const auto it = openKeys().constFind(root);
        if (it == openKeys().constEnd())
            return {};
        base = it->path;
    }
    QByteArray sub = subKey;
    while (sub.startsWith('\\'))
        sub.remove(0, 1);
    while (sub.endsWith('\\'))
        sub.chop(1);
    return sub.isEmpty() ? base : base + '\\' + sub;
}

RegKey addHandle(const QByteArray& path, quint32 access) {
    // Numbers count up from 0x100 and are not given out again after closing, so a closed handle
    // does not come to mean another key.
    static RegKey next = 0x100;
    const RegKey handle = next++;
    openKeys().insert(handle, {path, access});
    return handle;
}

// The pointer leads into the hash and holds only until a handle is added or removed.
const OpenKey* findHandle(RegKey key) {
    const auto it = openKeys().constFind(key);
    return it == openKeys().constEnd() ? nullptr : &*it;
}

} // namespace

long regOpenKeyEx(RegKey root, const QByteArray& subKey, quint32, quint32 access, RegKey* result) {
    if (writeRefused(root, access))
        return kErrorAccessDenied;
    const QByteArray path = fullPath(root, subKey);
    if (path.isEmpty())
        return kErrorInvalidHandle;
    // Opening does not create: a path the store lacks is an error, and result stays untouched.
    if (!loadRegistryStore().doc.hasKey(path))
        return kErrorFileNotFound;
    *result = addHandle(path, access);
    return kErrorSuccess;
}

long regCreateKeyEx(RegKey root, const QByteArray& subKey, quint32, quint32 access, RegKey* result,
                    quint32* disposition) {
    if (writeRefused(root, access))
        return kErrorAccessDenied;
    const QByteArray path = fullPath(root, subKey);
    if (path.isEmpty())
        return kErrorInvalidHandle;
    if (!RegDocument::isStorablePath(path))
        return kErrorInvalidParameter;
    LoadedStore store = loadRegistryStore();
    const bool existed = store.doc.hasKey(path);
    if (!existed) {
        store.doc.keys.append({path, {}});
        // The new key is saved before a handle exists, so a failed save leaves no open handle
        // behind. A key that was already there causes no write.
        if (!saveRegistryStore(store))
            return kErrorAccessDenied;
    }
    // The numbers Windows uses: 1 for a key newly created, 2 for one that existed.
    if (disposition)
        *disposition = existed ? 2 : 1;
    *result = addHandle(path, access);
    return kErrorSuccess;
}

long regQueryValueEx(RegKey key, const QByteArray& valueName, quint32* type, quint8* data, quint32* size) {
    const OpenKey* open = findHandle(key);
    if (!open)
        return kErrorInvalidHandle;
    if (!(open->access & kKeyQueryValue))
        return kErrorAccessDenied;
    if (data && !size)
        return kErrorInvalidParameter;
    // This local document owns what keyData and value point to, so it has to outlive both.
    const RegDocument doc = loadRegistryStore().doc;
    const RegKeyData* keyData = doc.key(open->path);
    const RegValue* value = keyData ? keyData->value(valueName) : nullptr;
    if (!value)
        return kErrorFileNotFound;
    if (type)
        *type = value->type;
    const quint32 stored = quint32(value->data.size());
    if (data) {
        // size comes in as the room in data and goes out as the stored length. With 5 bytes stored
        // and room for 4, nothing is copied, size becomes 5 and the caller can try again. Without
        // data, only type and length are reported.
        if (*size < stored) {
            *size = stored;
            return kErrorMoreData;
        }
        std::memcpy(data, value->data.constData(), stored);
        // Text without its NUL gets one when there is room, not counted.
        const bool text = value->type == kRegSz || value->type == kRegExpandSz || value->type == 7;
        // With abc stored in 3 bytes and room for 8, data[3] becomes NUL while size still reports
        // 3.
        if (text && *size > stored && (stored == 0 || value->data.back() != '\0'))
            data[stored] = 0;
    }
    if (size)
        *size = stored;
    return kErrorSuccess;
}

long regSetValueEx(RegKey key, const QByteArray& valueName, quint32 type, const quint8* data, quint32 size) {
    const OpenKey* open = findHandle(key);
    if (!open)
        return kErrorInvalidHandle;
    if (!(open->access & kKeySetValue))
        return kErrorAccessDenied;
    if (!RegDocument::isStorableName(valueName))
        return kErrorInvalidParameter;
    LoadedStore store = loadRegistryStore();
    // Saving writes the whole store, so one that could not be read is left alone.
    if (!store.readable)
        return kErrorAccessDenied;
    RegKeyData* keyData = store.doc.key(open->path);
    // The key may have been deleted since it was opened; setting a value brings it back. The
    // pointer is taken after the append, as it leads into the list.
    if (!keyData) {
        store.doc.keys.append({open->path, {}});
        keyData = &store.doc.keys.back();
    }
    const QByteArray bytes(reinterpret_cast<const char*>(data), data ? qsizetype(size) : 0);
    // An existing value is changed in place, type included, so it keeps its position among the
    // others.
    if (RegValue* existing = keyData->value(valueName)) {
        existing->type = type;
        existing->data = bytes;
    } else {
        keyData->values.append({valueName, type, bytes});
    }
    return saveRegistryStore(store) ? kErrorSuccess : kErrorDiskFull;
}

long regCloseKey(RegKey key) {
    // Only the handle goes, as changes were saved when made. Closing it a second time gives the
    // invalid handle error.
    return openKeys().remove(key) ? kErrorSuccess : kErrorInvalidHandle;
}

long regDeleteTree(RegKey root, const QByteArray& subKey) {
    const QByteArray path = fullPath(root, subKey);
    if (path.isEmpty())
        return kErrorInvalidHandle;
    LoadedStore store = loadRegistryStore();
    const auto inside = [&path](const RegKeyData& key) {
        // The key itself or anything below it, whatever the case. The added backslash keeps
        // siblings: deleting A\B takes A\B\C but not A\Bc.
        return key.path.compare(path, Qt::CaseInsensitive) == 0 ||
               key.path.toLower().startsWith(path.toLower() + '\\');
    };
    if (!store.doc.hasKey(path))
        return kErrorFileNotFound;
    store.doc.keys.removeIf(inside);
    return saveRegistryStore(store) ? kErrorSuccess : kErrorAccessDenied;
}

QString registryLocation(RegKey, const QByteArray&) {
    // Every key lives in the same store, so its path answers for all of them.
    return registryStorePath();
}

} // namespace talvane::platform
