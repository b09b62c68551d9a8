// The class keys' writes and the read-back, through the Win32 registry calls.
#include "classkeys.h"

using namespace registry;

DWORD EditFlagsValue = 0;
HKEY KeyHandle = 0;
DWORD BrowserFlagsRead = 0;
DWORD EditFlagsRead = 0;

namespace {

// Opens a class key under HKEY_CLASSES_ROOT into KeyHandle; false (KeyHandle 0) when it does not open,
// so nothing is ever written or read through a key that is not open.
bool OpenClassKey(const char* classKey, REGSAM access)
{
    KeyHandle = 0;
    return RegOpenKeyExA(HKEY_CLASSES_ROOT, classKey, 0, access, &KeyHandle) == win::ERROR_SUCCESS
        && KeyHandle != 0;
}

void CloseClassKey()
{
    RegCloseKey(KeyHandle);
    KeyHandle = 0;
}

// Closes the open key even when a registry call lets an error out.
struct KeyCloser {
    ~KeyCloser()
    {
        if (KeyHandle != 0)
            CloseClassKey();
    }
};

// The value through a buffer of 4 bytes: its number when it fits (read as the little-endian bytes that
// the call fills), 0 when it is absent or longer. Its type is received but not examined.
DWORD ReadFourBytes(const char* name)
{
    BYTE buffer[4] = {0, 0, 0, 0};
    DWORD type = 0;
    DWORD size = sizeof buffer;
    RegQueryValueExA(KeyHandle, name, nullptr, &type, buffer, &size);
    return DWORD(buffer[0]) | DWORD(buffer[1]) << 8 | DWORD(buffer[2]) << 16 | DWORD(buffer[3]) << 24;
}

} // namespace

void WriteClassKeys()
{
    const KeyCloser closer;
    const BYTE bytes[4] = {BYTE(EditFlagsValue), BYTE(EditFlagsValue >> 8), BYTE(EditFlagsValue >> 16),
                           BYTE(EditFlagsValue >> 24)};
    for (const char* classKey : WordClassKeys) {
        if (!OpenClassKey(classKey, KEY_WRITE))
            continue;
        RegSetValueExA(KeyHandle, "EditFlags", 0, REG_DWORD, bytes, sizeof bytes);
        RegDeleteValueA(KeyHandle, "BrowserFlags");
        CloseClassKey();
    }
}

void ReadBackDocumentKey()
{
    const KeyCloser closer;
    BrowserFlagsRead = 0;
    EditFlagsRead = 0;
    if (!OpenClassKey("Word.Document.8", KEY_READ))
        return;
    BrowserFlagsRead = ReadFourBytes("BrowserFlags");
    EditFlagsRead = ReadFourBytes("EditFlags");
    CloseClassKey();
}
