// TRegistry as the file-type registration uses it, and TRegIniFile's Boolean setting.
#include "qtprint.h"
#include "registry/registryerror.h"
#include "registry/scopedregistryfile.h"
#include "registry/treginifile.h"
#include "registry/tregistry.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace registry;

namespace {

// An unopenable or missing file yields an empty array.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(TRegistry, FileTypeRegistrationWritesDefaultValues)
{
    ScopedRegistryFile file;
    TRegistry reg;
    // With RootKey set, the key paths opened below resolve under HKEY_CLASSES_ROOT.
    reg.RootKey = HKEY_CLASSES_ROOT;
    const QList<std::pair<QString, QString>> rows = {{".mza", "mza_auto_file"},
                                                     {"mza_auto_file", QStringLiteral("Lexaro mező adat")},
                                                     {"mza_auto_file\\shell\\open\\command", "/opt/lexaro_app \"%1\""}};
    // Each row opens, creating if needed, a key, writes its default value with an empty name, and
    // closes it; the expected bytes show that value as @, the keys in between as empty sections,
    // and inner quotes escaped with backslashes.
    for (const auto& [key, value] : rows) {
        ASSERT_TRUE(reg.OpenKey(key, true));
        reg.WriteString(QString(), value);
        reg.CloseKey();
    }
    EXPECT_EQ(fileBytes(file.path()), QByteArray("REGEDIT4\r\n\r\n"
                                                 "[HKEY_CLASSES_ROOT\\.mza]\r\n@=\"mza_auto_file\"\r\n\r\n"
                                                 "[HKEY_CLASSES_ROOT\\mza_auto_file]\r\n@=\"Lexaro mez\xF5 adat\"\r\n\r\n"
                                                 "[HKEY_CLASSES_ROOT\\mza_auto_file\\shell]\r\n\r\n"
                                                 "[HKEY_CLASSES_ROOT\\mza_auto_file\\shell\\open]\r\n\r\n"
                                                 "[HKEY_CLASSES_ROOT\\mza_auto_file\\shell\\open\\command]\r\n"
                                                 "@=\"/opt/lexaro_app \\\"%1\\\"\"\r\n\r\n"));
    // A leading backslash and different case still open the key written in lowercase, and
    // CurrentPath then keeps the case as given, without the backslash.
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\MZA_AUTO_FILE"), false));
    EXPECT_EQ(reg.ReadString(QString()), QStringLiteral("Lexaro mező adat"));
    // A missing value reads as an empty string, not an error.
    EXPECT_EQ(reg.ReadString(QStringLiteral("nincs")), QString());
    // Without a leading backslash the path is taken relative to the open key, giving
    // MZA_AUTO_FILE\shell\open.
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("shell\\open"), false)) << "relative to the open key";
    EXPECT_EQ(reg.CurrentPath(), QStringLiteral("MZA_AUTO_FILE\\shell\\open"));
}

TEST(TRegistry, FailuresAreErrorsOrFalse)
{
    ScopedRegistryFile file;
    TRegistry reg;
    // Opening a missing key without create gives false; writing with no key open throws.
    EXPECT_FALSE(reg.OpenKey(QStringLiteral("Lexaro"), false));
    EXPECT_THROW(reg.WriteString(QStringLiteral("a"), QStringLiteral("b")), RegistryError) << "no key open";
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("Lexaro"), true));
    // A character the stored text cannot hold is refused with a RegistryError.
    EXPECT_THROW(reg.WriteString(QStringLiteral("a"), QStringLiteral("漢")), RegistryError);
    reg.WriteInteger(QStringLiteral("n"), -2);
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("n")), -2);
    // Reading an integer as a string and reading a missing integer both throw, unlike a missing
    // string, which gives empty text.
    EXPECT_THROW(reg.ReadString(QStringLiteral("n")), RegistryError) << "a number is no text";
    EXPECT_THROW(reg.ReadInteger(QStringLiteral("hiányzik")), RegistryError);
    // Deleting reports whether a value was there: true the first time, false the second.
    EXPECT_TRUE(reg.DeleteValue(QStringLiteral("n")));
    EXPECT_FALSE(reg.DeleteValue(QStringLiteral("n")));
    // A doubled backslash makes an empty key name part, refused with false even when asked to
    // create.
    EXPECT_FALSE(reg.OpenKey(QStringLiteral("a\\\\b"), true)) << "an empty key name part";
}

// One ReadBool case; name becomes the test name suffix.
struct BoolRow {
    const char* name;
    std::optional<RegValue> stored; // nullopt: no value
    bool defaultValue;
    bool expected;
};

class ReadBool : public ::testing::TestWithParam<BoolRow> {};

TEST_P(ReadBool, IntegerTextOrDefault)
{
    ScopedRegistryFile file;
    // Only rows with a stored value write one; otherwise officefix is absent.
    if (GetParam().stored)
        file.store().update([](RegistryTree& tree) {
            tree.setValue(QStringLiteral("HKEY_CURRENT_USER\\Lexaro\\setting"), QStringLiteral("officefix"), *GetParam().stored);
            return true;
        });
    TRegIniFile ini(QStringLiteral("Lexaro"));
    EXPECT_EQ(ini.ReadBool(QStringLiteral("setting"), QStringLiteral("officefix"), GetParam().defaultValue), GetParam().expected);
}

// Rows trace the rule: integer text gives true when nonzero, "$0" is read as a hex zero, a leading
// blank is allowed but a trailing one is not, and "99999999999" gives false with default false, so
// it falls back to the default instead of counting as nonzero.
INSTANTIATE_TEST_SUITE_P(
    Settings, ReadBool,
    ::testing::Values(BoolRow{"zero_is_off", RegValue::string("0"), true, false},
                      BoolRow{"one_is_on", RegValue::string("1"), false, true},
                      BoolRow{"other_integer_is_on", RegValue::string("-7"), false, true},
                      BoolRow{"hex_integer", RegValue::string("$0"), true, false},
                      BoolRow{"leading_blank", RegValue::string(" 0"), true, false},
                      BoolRow{"not_integer_default_on", RegValue::string("igen"), true, true},
                      BoolRow{"not_integer_default_off", RegValue::string("igen"), false, false},
                      BoolRow{"trailing_blank_is_no_integer", RegValue::string("0 "), true, true},
                      BoolRow{"empty_text", RegValue::string(""), true, true},
                      BoolRow{"too_large", RegValue::string("99999999999"), false, false},
                      BoolRow{"dword_zero", RegValue::dword(0), true, false},
                      BoolRow{"missing_default_on", std::nullopt, true, true},
                      BoolRow{"missing_default_off", std::nullopt, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TRegIniFile, CreatesRootAndWritesOneOrZero)
{
    ScopedRegistryFile file;
    TRegIniFile ini(QStringLiteral("Lexaro"));
    // Constructing the TRegIniFile creates its root key at once, but a section key only on its
    // first write; booleans are stored as the strings "1" and "0".
    EXPECT_TRUE(file.store().load().hasKey(QStringLiteral("HKEY_CURRENT_USER\\Lexaro")));
    EXPECT_FALSE(file.store().load().hasKey(QStringLiteral("HKEY_CURRENT_USER\\Lexaro\\setting"))) << "created when written";
    ini.WriteBool(QStringLiteral("setting"), QStringLiteral("officefix"), false);
    EXPECT_EQ(file.store().load().value(QStringLiteral("HKEY_CURRENT_USER\\Lexaro\\setting"), QStringLiteral("officefix"))->text,
              QStringLiteral("0"));
    ini.WriteBool(QStringLiteral("setting"), QStringLiteral("officefix"), true);
    EXPECT_EQ(*file.store().load().value(QStringLiteral("HKEY_CURRENT_USER\\Lexaro\\setting"), QStringLiteral("officefix")),
              RegValue::string(QStringLiteral("1")));
}

} // namespace
