// The REGEDIT4 file: what it reads, what it writes, and the errors for files it cannot read.
#include "qtprint.h"
#include "registry/regfile.h"
#include "registry/registryerror.h"

#include <gtest/gtest.h>

using namespace registry;

namespace {

// Appears in every error message as the file's name; nothing is read from this path, since `parse`
// is given the bytes directly.
const QString FileName = QStringLiteral("/home/u/.config/lexaro/registry.reg");

RegistryTree parse(const QByteArray& bytes)
{
    return parseRegistryFile(bytes, FileName);
}

TEST(RegistryFile, ReadsKeysAndValuesOfEveryKind)
{
    // Mixes CRLF and LF line ends, a comment, a lower-case root name, escaped quotes and
    // backslashes, a hex(7) value continued with a backslash, and hex(1) bytes.
    const RegistryTree tree = parse("REGEDIT4\r\n\r\n"
                                    "; megjegyzés\r\n"
                                    "[HKEY_CLASSES_ROOT\\Word.Document.8]\r\n"
                                    "\"EditFlags\"=dword:00010000\r\n"
                                    "\"BrowserFlags\"=hex:08,00,00,00\r\n"
                                    "@=\"Microsoft Word Document\"\r\n"
                                    "\r\n"
                                    "[hkey_current_user\\Lexaro\\setting]\n"
                                    "\"officefix\"=\"0\"\n"
                                    "\"path\"=\"C:\\\\a \\\"b\\\"\"\n"
                                    "\"multi\"=hex(7):61,00,\\\n"
                                    "  62,00,00\n"
                                    "\"text\"=hex(1):f5,0a,fb,00\n");
    // Key paths and value names are matched without regard to case.
    EXPECT_EQ(*tree.value(QStringLiteral("HKEY_CLASSES_ROOT\\word.document.8"), QStringLiteral("editflags")),
              RegValue::dword(0x10000));
    const RegValue* browser = tree.value(QStringLiteral("HKEY_CLASSES_ROOT\\Word.Document.8"), QStringLiteral("BrowserFlags"));
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->type, REG_BINARY);
    EXPECT_EQ(browser->number(), 8u) << "a 4-byte value of another type reads as its number";
    EXPECT_EQ(tree.value(QStringLiteral("HKEY_CLASSES_ROOT\\Word.Document.8"), QString())->text,
              QStringLiteral("Microsoft Word Document"));
    const QString setting = QStringLiteral("HKEY_CURRENT_USER\\Lexaro\\setting");
    EXPECT_EQ(tree.value(setting, QStringLiteral("officefix"))->text, QStringLiteral("0"));
    EXPECT_EQ(tree.value(setting, QStringLiteral("path"))->text, QStringLiteral("C:\\a \"b\""));
    // `REG_MULTI_SZ` is kept as raw bytes: five of them, including both terminating zeros.
    EXPECT_EQ(*tree.value(setting, QStringLiteral("multi")), RegValue::raw(REG_MULTI_SZ, QByteArray("a\0b\0\0", 5)));
    // hex(1) bytes are read as Windows-1250 text up to the terminating zero.
    EXPECT_EQ(tree.value(setting, QStringLiteral("text"))->text, QStringLiteral("ő\nű"));
    EXPECT_TRUE(tree.hasKey(QStringLiteral("HKEY_CURRENT_USER\\Lexaro"))) << "keys above a listed key exist";
}

// A long value continued over many lines, with blanks before and after each "\", reads whole; a key
// line or a comment that ends in "\" is not continued.
TEST(RegistryFile, ValueContinuedOverManyLinesReadsWhole)
{
    // A 5000-byte hex value with bytes 0 to 255 repeating. After every 20th byte come blanks, a
    // tab, a backslash, CRLF and an indent: 249 continuations, because the last byte ends the line
    // instead.
    QByteArray file = "REGEDIT4\r\n[HKEY_CURRENT_USER\\Lexaro]\r\n\"Adat\"=hex:";
    QByteArray expected;
    for (int i = 0; i < 5000; ++i) {
        // Two lower-case hex digits per byte, e.g. i = 10 gives "0a".
        file += QByteArray::number(i % 256, 16).rightJustified(2, '0');
        expected += static_cast<char>(i % 256);
        file += i + 1 == 5000 ? "\r\n" : (i % 20 == 19 ? ", \t\\  \r\n   " : ",");
    }
    // A comment ending in "\" must not swallow the next line, so "Utana" still reads as its own
    // value.
    file += "; megjegyzés \\\r\n\"Utana\"=\"1\"\r\n";
    const RegistryTree tree = parse(file);
    const QString key = QStringLiteral("HKEY_CURRENT_USER\\Lexaro");
    EXPECT_EQ(*tree.value(key, QStringLiteral("Adat")), RegValue::raw(REG_BINARY, expected));
    EXPECT_EQ(tree.value(key, QStringLiteral("Utana"))->text, QStringLiteral("1"));
}

// A key of many values: each found without regard to case, changed in place under its first spelling,
// and after removals the rest keep their order and are still found.
TEST(RegistryTree, ManyValuesOfOneKeyAfterChangesAndRemovals)
{
    const QString key = QStringLiteral("HKEY_CURRENT_USER\\Lexaro\\Mezok");
    RegistryTree tree;
    for (int i = 0; i < 3000; ++i)
        tree.setValue(key, QStringLiteral("Érték%1").arg(i), RegValue::string(QString::number(i)));
    // A different spelling of an existing name changes that value in place and keeps the name as
    // it was first written.
    tree.setValue(key, QStringLiteral("éRTÉK7"), RegValue::string(QStringLiteral("hét")));
    EXPECT_TRUE(tree.deleteValue(key, QStringLiteral("ÉRTÉK0")));
    EXPECT_TRUE(tree.deleteValue(key, QStringLiteral("érték1500")));
    EXPECT_TRUE(tree.deleteValue(key, QStringLiteral("Érték2999")));
    // Deleting a value a second time finds nothing and returns false.
    EXPECT_FALSE(tree.deleteValue(key, QStringLiteral("Érték2999")));
    tree.setValue(key, QStringLiteral("Új"), RegValue::string(QStringLiteral("új")));

    EXPECT_EQ(tree.value(key, QStringLiteral("érték7"))->text, QStringLiteral("hét"));
    EXPECT_EQ(tree.value(key, QStringLiteral("ÉRTÉK1501"))->text, QStringLiteral("1501"));
    EXPECT_EQ(tree.value(key, QStringLiteral("érték2998"))->text, QStringLiteral("2998"));
    EXPECT_EQ(tree.value(key, QStringLiteral("érték1500")), nullptr);
    EXPECT_EQ(tree.value(key, QStringLiteral("érték0")), nullptr);
    QStringList names;
    for (const RegistryTree::Key* k : tree.keys())
        if (k->path == key)
            for (const auto& [name, value] : k->values)
                names << name;
    // 3000 values, minus 3 removed, plus 1 added, gives 2998.
    ASSERT_EQ(names.size(), 2998);
    EXPECT_EQ(names.first(), QStringLiteral("Érték1"));
    EXPECT_EQ(names[6], QStringLiteral("Érték7")) << "a change keeps the first spelling and the place";
    EXPECT_EQ(names[1498], QStringLiteral("Érték1499"));
    // After "Érték1500" was removed, the later names moved up one place: index 1499 now holds
    // "Érték1501".
    EXPECT_EQ(names[1499], QStringLiteral("Érték1501"));
    EXPECT_EQ(names.last(), QStringLiteral("Új"));
    // Writing and reading back must give an equal tree, including the order of the values.
    EXPECT_EQ(parse(writeRegistryFile(tree)), tree);
}

TEST(RegistryFile, EmptyFileIsEmptyRegistry)
{
    // Blank lines alone, or a header alone, give no keys; only a first line that is not "REGEDIT4"
    // is refused.
    EXPECT_TRUE(parse("").isEmpty());
    EXPECT_TRUE(parse("\r\n  \n").isEmpty());
    EXPECT_TRUE(parse("REGEDIT4\r\n").isEmpty());
}

TEST(RegistryFile, WritesWindows1250RegeditText)
{
    RegistryTree tree;
    tree.setValue(QStringLiteral("HKEY_CLASSES_ROOT\\mza_auto_file"), QString(), RegValue::string(QStringLiteral("Lexaro mező adat")));
    tree.setValue(QStringLiteral("HKEY_CLASSES_ROOT\\Word.Document.8"), QStringLiteral("EditFlags"), RegValue::dword(0x10000));
    tree.setValue(QStringLiteral("HKEY_CURRENT_USER\\Lexaro"), QStringLiteral("Két \"sor\""),
                  RegValue::string(QStringLiteral("a\r\nb\\")));
    tree.setValue(QStringLiteral("HKEY_CURRENT_USER\\Lexaro"), QStringLiteral("bin"), RegValue::raw(REG_BINARY, "\x01\xff"));
    tree.setValue(QStringLiteral("HKEY_CURRENT_USER\\Lexaro"), QStringLiteral("none"), RegValue::raw(REG_NONE, ""));
    // A string holding CR, LF or a backslash is written as hex(1) bytes with a terminating zero.
    // An empty `REG_NONE` is written as "hex(0):". Quotes in names are escaped, and every key is
    // followed by a blank line.
    const QByteArray expected = "REGEDIT4\r\n\r\n"
                                "[HKEY_CLASSES_ROOT\\mza_auto_file]\r\n"
                                "@=\"Lexaro mez\xF5 adat\"\r\n\r\n"
                                "[HKEY_CLASSES_ROOT\\Word.Document.8]\r\n"
                                "\"EditFlags\"=dword:00010000\r\n\r\n"
                                "[HKEY_CURRENT_USER\\Lexaro]\r\n"
                                "\"K\xE9t \\\"sor\\\"\"=hex(1):61,0d,0a,62,5c,00\r\n"
                                "\"bin\"=hex:01,ff\r\n"
                                "\"none\"=hex(0):\r\n\r\n";
    const QByteArray written = writeRegistryFile(tree);
    EXPECT_EQ(written, expected);
    EXPECT_TRUE(parse(written) == tree) << "read back as written";
}

TEST(RegistryFile, RefusesTextWindows1250CannotHold)
{
    RegistryTree tree;
    tree.setValue(QStringLiteral("HKEY_CURRENT_USER\\Lexaro"), QStringLiteral("x"), RegValue::string(QStringLiteral("漢")));
    // Text that has no Windows-1250 form throws instead of being written changed.
    EXPECT_THROW(writeRegistryFile(tree), RegistryError);
}

// One unreadable file: the row's name becomes the test's suffix, and `message` is the expected
// text after the fixed prefix.
struct Malformed {
    const char* name;
    QByteArray bytes;
    const char* message; // after "A(z) „<file>” registry fájl "
};

class MalformedRegistryFile : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedRegistryFile, NamesFileLineAndReason)
{
    try {
        parse(GetParam().bytes);
        // Reaching this line means `parse` accepted the file.
        FAIL() << "no error";
    } catch (const RegistryError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("A(z) „%1” registry fájl %2").arg(FileName, QString::fromUtf8(GetParam().message)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, MalformedRegistryFile,
    ::testing::Values(
        Malformed{"no_header", "[HKEY_CURRENT_USER\\a]\r\n", "1. sora hibás: a fájl első sora nem „REGEDIT4”."},
        Malformed{"utf16_header", "Windows Registry Editor Version 5.00\r\n", "1. sora hibás: a fájl első sora nem „REGEDIT4”."},
        Malformed{"undefined_byte", "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\a]\r\n\"x\"=\"\x81\"\r\n",
                  "4. sora hibás: a sor nem Windows-1250 kódolású (0x81 bájt)."},
        Malformed{"undefined_byte_98", "REGEDIT4\n[HKEY_CURRENT_USER\\\x98]\n", "2. sora hibás: a sor nem Windows-1250 kódolású (0x98 bájt)."},
        Malformed{"unknown_root", "REGEDIT4\n[HKEY_LOCAL_MACHINE\\Software]\n",
                  "2. sora hibás: hibás kulcsnév (a gyökér HKEY_CLASSES_ROOT vagy HKEY_CURRENT_USER lehet)."},
        Malformed{"empty_part", "REGEDIT4\n[HKEY_CURRENT_USER\\a\\\\b]\n",
                  "2. sora hibás: hibás kulcsnév (a gyökér HKEY_CLASSES_ROOT vagy HKEY_CURRENT_USER lehet)."},
        Malformed{"unclosed_key", "REGEDIT4\n[HKEY_CURRENT_USER\\a\n", "2. sora hibás: a kulcs sora nem „]” jellel végződik."},
        Malformed{"key_deletion", "REGEDIT4\n[-HKEY_CURRENT_USER\\a]\n", "2. sora hibás: kulcs törlése nem állhat a registry fájlban."},
        Malformed{"value_without_key", "REGEDIT4\n\"a\"=\"b\"\n", "2. sora hibás: érték áll kulcs nélkül."},
        Malformed{"value_deletion", "REGEDIT4\n[HKEY_CURRENT_USER\\a]\n\"a\"=-\n",
                  "3. sora hibás: érték törlése nem állhat a registry fájlban."},
        Malformed{"unclosed_quote", "REGEDIT4\n[HKEY_CURRENT_USER\\a]\n\"a\"=\"b\n", "3. sora hibás: hiányzik a záró idézőjel."},
        Malformed{"text_after_quote", "REGEDIT4\n[HKEY_CURRENT_USER\\a]\n\"a\"=\"b\"c\n",
                  "3. sora hibás: szöveg áll a záró idézőjel után."},
        Malformed{"bad_escape", "REGEDIT4\n[HKEY_CURRENT_USER\\a]\n\"a\"=\"\\n\"\n",
                  "3. sora hibás: ismeretlen „\\” jelsorozat idézőjelek között."},
        Malformed{"no_equals", "REGEDIT4\n[HKEY_CURRENT_USER\\a]\n\"a\" \"b\"\n",
                  "3. sora hibás: hiányzik az „=” jel az érték neve után."},
        Malformed{"bad_dword", "REGEDIT4\n[HKEY_CURRENT_USER\\a]\n\"a\"=dword:1234567890\n", "3. sora hibás: hibás dword érték."},
        Malformed{"dword_sign", "REGEDIT4\n[HKEY_CURRENT_USER\\a]\n\"a\"=dword:-1\n", "3. sora hibás: hibás dword érték."},
        Malformed{"bad_hex_byte", "REGEDIT4\n[HKEY_CURRENT_USER\\a]\n\"a\"=hex:01,2,03\n",
                  "3. sora hibás: hibás bájt a hex adatban: „2”."},
        Malformed{"bad_hex_type", "REGEDIT4\n[HKEY_CURRENT_USER\\a]\n\"a\"=hex(zz):01\n",
                  "3. sora hibás: hibás értéktípus a hex( ) jelben."},
        Malformed{"continued_bad_hex", "REGEDIT4\n[HKEY_CURRENT_USER\\a]\n\"a\"=hex:01,\\\n  zz\n",
                  "3. sora hibás: hibás bájt a hex adatban: „zz”."},
        Malformed{"unknown_kind", "REGEDIT4\n[HKEY_CURRENT_USER\\a]\n\"a\"=qword:1\n", "3. sora hibás: ismeretlen értékfajta."},
        Malformed{"stray_line", "REGEDIT4\n[HKEY_CURRENT_USER\\a]\nvalami\n", "3. sora hibás: ismeretlen sor."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
