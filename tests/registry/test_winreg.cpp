// The Win32 registry calls as the programs use them: the environment tool's write and read-back, the
// speed-bar value removed at start, access rights, buffer sizes and bad input.
#include "qtprint.h"
#include "registry/registryerror.h"
#include "registry/scopedregistryfile.h"
#include "registry/winreg.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstring>

using namespace registry;

namespace {

class WinRegTest : public ::testing::Test {
protected:
    // Writes directly into the store behind the scoped file, without going through the Win32 calls
    // under test.
    void preset(const QString& key, const QString& name, const RegValue& value)
    {
        file.store().update([&](RegistryTree& tree) {
            tree.setValue(key, name, value);
            return true;
        });
    }
    // Reloads the tree into m_tree, so the returned pointer stays valid only until the next call.
    const RegValue* stored(const QString& key, const QString& name)
    {
        m_tree = file.store().load();
        return m_tree.value(key, name);
    }

    ScopedRegistryFile file;
    RegistryTree m_tree;
};

// Reads into a 4-byte buffer; on failure the value stays 0, and the return code is passed back
// only when result is given.
DWORD readDword(HKEY key, const char* name, LONG* result = nullptr)
{
    DWORD value = 0;
    DWORD type = 0;
    DWORD size = 4;
    const LONG rc = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    if (result)
        *result = rc;
    return value;
}

TEST_F(WinRegTest, EnvironmentToolWritesAndReadsBack)
{
    const QString doc8 = QStringLiteral("HKEY_CLASSES_ROOT\\Word.Document.8");
    preset(doc8, QStringLiteral("BrowserFlags"), RegValue::dword(8));
    preset(doc8, QStringLiteral("EditFlags"), RegValue::dword(0));
    HKEY key = 0;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CLASSES_ROOT, "Word.Document.8", 0, KEY_WRITE, &key), win::ERROR_SUCCESS);
    const DWORD editFlags = 0x10000;
    EXPECT_EQ(RegSetValueExA(key, "EditFlags", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&editFlags), 4), win::ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValueA(key, "BrowserFlags"), win::ERROR_SUCCESS);
    // Deleting a value that is no longer there still reports success.
    EXPECT_EQ(RegDeleteValueA(key, "BrowserFlags"), win::ERROR_SUCCESS) << "an absent value is no error";
    EXPECT_EQ(RegCloseKey(key), win::ERROR_SUCCESS);

    ASSERT_EQ(RegOpenKeyExA(HKEY_CLASSES_ROOT, "Word.Document.8", 0, KEY_READ, &key), win::ERROR_SUCCESS);
    LONG rc = 0;
    // An absent value leaves the buffer at 0 and reports ERROR_FILE_NOT_FOUND.
    EXPECT_EQ(readDword(key, "BrowserFlags", &rc), 0u);
    EXPECT_EQ(rc, win::ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(readDword(key, "EditFlags", &rc), 0x10000u);
    EXPECT_EQ(rc, win::ERROR_SUCCESS);
    RegCloseKey(key);
    // Closing the same handle a second time reports an invalid handle.
    EXPECT_EQ(RegCloseKey(key), win::ERROR_INVALID_HANDLE) << "closed already";
}

TEST_F(WinRegTest, FourByteValueOfAnotherTypeReadsAsItsNumber)
{
    preset(QStringLiteral("HKEY_CLASSES_ROOT\\Word.Document.8"), QStringLiteral("EditFlags"),
           RegValue::raw(REG_BINARY, QByteArray("\x00\x00\x01\x00", 4)));
    preset(QStringLiteral("HKEY_CLASSES_ROOT\\Word.Document.8"), QStringLiteral("Long"), RegValue::raw(REG_BINARY, "12345678"));
    HKEY key = 0;
    // Lowercase key and value names find the ones written in other case.
    ASSERT_EQ(RegOpenKeyExA(HKEY_CLASSES_ROOT, "word.document.8", 0, KEY_READ, &key), win::ERROR_SUCCESS);
    DWORD type = 0;
    DWORD value = 0;
    DWORD size = 4;
    EXPECT_EQ(RegQueryValueExA(key, "editflags", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size), win::ERROR_SUCCESS);
    // The four stored bytes come back as the number 0x10000 and keep REG_BINARY as their type.
    EXPECT_EQ(value, 0x10000u);
    EXPECT_EQ(type, REG_BINARY);
    value = 7;
    size = 4;
    // Eight stored bytes do not fit the 4-byte buffer: the call gives ERROR_MORE_DATA, leaves the
    // buffer at 7, and sets size to the 8 needed.
    EXPECT_EQ(RegQueryValueExA(key, "Long", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size), win::ERROR_MORE_DATA);
    EXPECT_EQ(value, 7u) << "nothing copied when it does not fit";
    EXPECT_EQ(size, 8u);
    RegCloseKey(key);
}

TEST_F(WinRegTest, SpeedBarCountIsRemovedOnlyWhenTheKeyOpens)
{
    HKEY key = 0;
    // Opening a missing key fails, leaves the handle at 0, and creates no file.
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Lexaro\\TForm1SpeedBar1", 0, KEY_WRITE, &key), win::ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(key, 0u);
    EXPECT_FALSE(QFile::exists(file.path())) << "a failed open writes nothing";

    preset(QStringLiteral("HKEY_CURRENT_USER\\Lexaro\\TForm1SpeedBar1"), QStringLiteral("Count"), RegValue::string("7"));
    preset(QStringLiteral("HKEY_CURRENT_USER\\Lexaro\\TForm1SpeedBar1"), QStringLiteral("Position"), RegValue::string("2"));
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Lexaro\\TForm1SpeedBar1", 0, KEY_WRITE, &key), win::ERROR_SUCCESS);
    // Only Count is removed; Position in the same key stays.
    EXPECT_EQ(RegDeleteValueA(key, "Count"), win::ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(stored(QStringLiteral("HKEY_CURRENT_USER\\Lexaro\\TForm1SpeedBar1"), QStringLiteral("Count")), nullptr);
    EXPECT_NE(stored(QStringLiteral("HKEY_CURRENT_USER\\Lexaro\\TForm1SpeedBar1"), QStringLiteral("Position")), nullptr);
}

TEST_F(WinRegTest, AccessRightsOfTheHandle)
{
    HKEY key = 0;
    // A handle created with read rights refuses setting and deleting; one opened with write rights
    // refuses reading, and readDword then returns its initial 0.
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Lexaro", 0, nullptr, 0, KEY_READ, nullptr, &key, nullptr), win::ERROR_SUCCESS);
    const DWORD one = 1;
    EXPECT_EQ(RegSetValueExA(key, "x", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4), win::ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteValueA(key, "x"), win::ERROR_ACCESS_DENIED);
    RegCloseKey(key);
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Lexaro", 0, KEY_WRITE, &key), win::ERROR_SUCCESS);
    EXPECT_EQ(readDword(key, "x"), 0u);
    LONG rc = 0;
    readDword(key, "x", &rc);
    EXPECT_EQ(rc, win::ERROR_ACCESS_DENIED);
    RegCloseKey(key);
    // A number never handed out as a handle is an invalid handle.
    EXPECT_EQ(RegSetValueExA(12345, "x", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4), win::ERROR_INVALID_HANDLE);
}

TEST_F(WinRegTest, CreateKeyTellsNewFromExistingAndStringsRoundTrip)
{
    HKEY key = 0;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, "sab_auto_file\\shell\\open\\command", 0, nullptr, REG_OPTION_NON_VOLATILE,
                              KEY_ALL_ACCESS, nullptr, &key, &disposition),
              win::ERROR_SUCCESS);
    // The first create reports a new key; creating the same path again in other case reports an
    // existing one.
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    const char command[] = "/opt/lexaro/lexaro_app \"%1\"";
    // A null name writes the default value, and the size passed includes the terminating zero.
    EXPECT_EQ(RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command), sizeof command), win::ERROR_SUCCESS);
    char buffer[64] = {};
    DWORD size = sizeof buffer;
    DWORD type = 0;
    // An empty name reads back that default value, with size equal to the written sizeof command.
    EXPECT_EQ(RegQueryValueExA(key, "", nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size), win::ERROR_SUCCESS);
    EXPECT_STREQ(buffer, command);
    EXPECT_EQ(size, sizeof command);
    EXPECT_EQ(type, REG_SZ);
    RegCloseKey(key);
    ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, "SAB_AUTO_FILE\\shell", 0, nullptr, 0, KEY_READ, nullptr, &key, &disposition),
              win::ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    RegCloseKey(key);
}

TEST_F(WinRegTest, TextWindows1250CannotHoldIsRefused)
{
    HKEY key = 0;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Lexaro", 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr), win::ERROR_SUCCESS);
    const char text[] = "漢字";
    // The text is refused with ERROR_INVALID_DATA, and nothing is stored under x.
    EXPECT_EQ(RegSetValueExA(key, "x", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text), win::ERROR_INVALID_DATA);
    EXPECT_EQ(stored(QStringLiteral("HKEY_CURRENT_USER\\Lexaro"), QStringLiteral("x")), nullptr);
    RegCloseKey(key);
}

TEST_F(WinRegTest, CorruptFileRaisesTheFileError)
{
    QFile f(file.path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The section header lacks its closing bracket, so the file cannot be parsed.
    f.write("REGEDIT4\n[HKEY_CURRENT_USER\\Lexaro\n");
    f.close();
    HKEY key = 0;
    // A corrupt file is thrown as a RegistryError instead of being returned as an error code.
    EXPECT_THROW(RegOpenKeyExA(HKEY_CURRENT_USER, "Lexaro", 0, KEY_READ, &key), RegistryError);
}

} // namespace
