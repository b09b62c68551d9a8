// The Win32 registry calls over the shared registry operations, with a table of open key handles.
#include "registry/winreg.h"

#include "registry/registryaccess.h"
#include "registry/registrytree.h"

#include <cstring>
#include <map>
#include <mutex>

namespace registry {

using win::ERROR_ACCESS_DENIED;
using win::ERROR_FILE_NOT_FOUND;
using win::ERROR_INVALID_DATA;
using win::ERROR_INVALID_HANDLE;
using win::ERROR_INVALID_PARAMETER;
using win::ERROR_MORE_DATA;
using win::ERROR_SUCCESS;

namespace {

// This is what a handle stands for: the full path it opened and the access mask asked for at
// opening, which the value calls check.
struct OpenKey {
    QString path;
    REGSAM access = 0;
};

// The handle table is shared by all threads, so every read or change of `handles` and `nextHandle`
// holds this mutex.
std::mutex handleMutex;
std::map<HKEY, OpenKey> handles;
// Handles count up from 1, and 0 in *result marks a failed open.
HKEY nextHandle = 1;

std::optional<OpenKey> keyOf(HKEY key)
{
    // The roots need no table entry: they are always open with full access.
    if (key == HKEY_CLASSES_ROOT)
        return OpenKey{ClassesRootName, KEY_ALL_ACCESS};
    if (key == HKEY_CURRENT_USER)
        return OpenKey{CurrentUserName, KEY_ALL_ACCESS};
    std::lock_guard lock(handleMutex);
    const auto it = handles.find(key);
    // A copy is returned so that it stays usable after the lock is released; an unknown or closed
    // handle gives nullopt.
    return it == handles.end() ? std::nullopt : std::optional<OpenKey>(it->second);
}

HKEY newHandle(const QString& path, REGSAM access)
{
    std::lock_guard lock(handleMutex);
    const HKEY handle = nextHandle++;
    handles[handle] = OpenKey{path, access};
    return handle;
}

QString text(const char* s)
{
    // A null name or subkey reads as the empty string, which means the key itself or the default
    // value.
    return QString::fromUtf8(s ? s : "");
}

// The value's bytes as the A calls hand them out: REG_SZ as UTF-8 with its NUL.
QByteArray bytesOf(const RegValue& value)
{
    // REG_SZ text goes out as UTF-8 with one terminating NUL, so "ab" is 3 bytes; every other
    // value goes out as stored.
    if (value.type == REG_SZ && value.data.isEmpty())
        return value.text.toUtf8() + '\0';
    return value.data;
}

RegValue valueOf(DWORD type, const BYTE* data, DWORD size)
{
    const auto* chars = reinterpret_cast<const char*>(data);
    if (type == REG_SZ) {
        // The text ends at the first NUL within `size` bytes, or after `size` bytes when there is
        // none, so "ab\0x" with size 4 gives "ab". Null data gives empty text whatever `size`
        // says.
        const char* end = data ? static_cast<const char*>(std::memchr(chars, '\0', size)) : nullptr;
        return RegValue::string(QString::fromUtf8(chars, data ? (end ? end - chars : size) : 0));
    }
    // Other types keep all `size` bytes, including any NULs.
    return RegValue::raw(type, data ? QByteArray(chars, static_cast<qsizetype>(size)) : QByteArray());
}

} // namespace

LONG RegOpenKeyExA(HKEY key, const char* subKey, DWORD /*options*/, REGSAM access, HKEY* result)
{
    // *result is cleared first so that a failing call leaves 0, not a stale handle.
    if (result)
        *result = 0;
    const std::optional<OpenKey> base = keyOf(key);
    // An unknown base handle is reported before a null result pointer.
    if (!base || !result)
        return base ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE;
    const QString path = access::join(base->path, text(subKey));
    // A path that cannot be formed is reported the same way as a missing key.
    if (path.isEmpty() || !access::keyExists(path))
        return ERROR_FILE_NOT_FOUND;
    *result = newHandle(path, access);
    return ERROR_SUCCESS;
}

LONG RegCreateKeyExA(HKEY key, const char* subKey, DWORD /*reserved*/, char* /*keyClass*/, DWORD /*options*/,
                     REGSAM access, void* /*security*/, HKEY* result, DWORD* disposition)
{
    if (result)
        *result = 0;
    const std::optional<OpenKey> base = keyOf(key);
    if (!base || !result)
        return base ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE;
    const QString path = access::join(base->path, text(subKey));
    if (path.isEmpty())
        return ERROR_INVALID_PARAMETER;
    // The key is new or existing according to createKey, and that becomes the disposition. Each
    // successful call makes a fresh handle, even for a key that is already open.
    const bool created = access::createKey(path);
    if (disposition)
        *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *result = newHandle(path, access);
    return ERROR_SUCCESS;
}

LONG RegSetValueExA(HKEY key, const char* name, DWORD /*reserved*/, DWORD type, const BYTE* data, DWORD size)
{
    const std::optional<OpenKey> open = keyOf(key);
    if (!open)
        return ERROR_INVALID_HANDLE;
    // The rights come from the access mask given when the handle was opened; the roots always have
    // them.
    if (!(open->access & KEY_SET_VALUE))
        return ERROR_ACCESS_DENIED;
    const RegValue value = valueOf(type, data, size);
    // The value is checked before anything is written, so text the store cannot keep fails and
    // leaves the key unchanged.
    if (!access::storable(open->path, text(name), value))
        return ERROR_INVALID_DATA;
    access::setValue(open->path, text(name), value);
    return ERROR_SUCCESS;
}

LONG RegQueryValueExA(HKEY key, const char* name, DWORD* /*reserved*/, DWORD* type, BYTE* data, DWORD* size)
{
    const std::optional<OpenKey> open = keyOf(key);
    if (!open)
        return ERROR_INVALID_HANDLE;
    if (!(open->access & KEY_QUERY_VALUE))
        return ERROR_ACCESS_DENIED;
    // A buffer without a size is rejected; null data with a size only asks for the type and
    // length.
    if (data && !size)
        return ERROR_INVALID_PARAMETER;
    const std::optional<RegValue> value = access::value(open->path, text(name));
    if (!value)
        return ERROR_FILE_NOT_FOUND;
    const QByteArray bytes = bytesOf(*value);
    const auto length = static_cast<DWORD>(bytes.size());
    if (type)
        *type = value->type;
    LONG result = ERROR_SUCCESS;
    // On ERROR_MORE_DATA nothing is copied, but *size still gets the needed length, so the caller
    // can retry with a buffer of that size ("ab" needs 3).
    if (data) {
        if (*size < length)
            result = ERROR_MORE_DATA;
        else
            std::memcpy(data, bytes.constData(), length);
    }
    if (size)
        *size = length;
    return result;
}

LONG RegDeleteValueA(HKEY key, const char* name)
{
    const std::optional<OpenKey> open = keyOf(key);
    if (!open)
        return ERROR_INVALID_HANDLE;
    if (!(open->access & KEY_SET_VALUE))
        return ERROR_ACCESS_DENIED;
    // The result of deleteValue is ignored, so removing an absent value still gives ERROR_SUCCESS.
    access::deleteValue(open->path, text(name));
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key)
{
    if (key == HKEY_CLASSES_ROOT || key == HKEY_CURRENT_USER)
        return ERROR_SUCCESS;
    std::lock_guard lock(handleMutex);
    // erase reports how many entries it removed, so a second close of the same handle gives
    // ERROR_INVALID_HANDLE.
    return handles.erase(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

} // namespace registry
