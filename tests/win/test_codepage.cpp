// Windows-1250 conversion: Hungarian letters both ways, characters and bytes the code page lacks refused.
#include "qtprint.h"
#include "win/codepage.h"

#include <gtest/gtest.h>

namespace {

// One test case: text that must convert to exactly `bytes` and back again.
struct RoundTrip {
    const char* name;
    const char* text; // UTF-8
    QByteArray bytes;
};

class CodepageRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(CodepageRoundTrip, BothWays)
{
    const RoundTrip& row = GetParam();
    EXPECT_EQ(win::toWindows1250(QString::fromUtf8(row.text)), row.bytes);
    EXPECT_EQ(win::fromWindows1250(row.bytes), QString::fromUtf8(row.text));
}

// The lambda names each instance after its row, so failures read as BothWays/ascii and so on. In
// the "empty" row, an empty string maps to an empty byte array.
INSTANTIATE_TEST_SUITE_P(Texts, CodepageRoundTrip,
                         ::testing::Values(RoundTrip{"ascii", "Lexaro", QByteArray("Lexaro")},
                                           RoundTrip{"long_accents", "őŐűŰ", QByteArray("\xF5\xD5\xFB\xDB")},
                                           RoundTrip{"short_accents", "áéíóöúüÁÉ", QByteArray("\xE1\xE9\xED\xF3\xF6\xFA\xFC\xC1\xC9")},
                                           RoundTrip{"euro_and_quotes", "€„”", QByteArray("\x80\x84\x94")},
                                           RoundTrip{"controls", "a\r\nb\tc", QByteArray("a\r\nb\tc")},
                                           RoundTrip{"empty", "", QByteArray()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Codepage, RefusesCharactersItCannotHold)
{
    // Each sample holds at least one character the conversion must refuse; fitsWindows1250 has to
    // agree with toWindows1250 throwing.
    for (const char* text : {"漢", "ő\u0151ñ", "x\u0081", "😀"}) {
        const QString s = QString::fromUtf8(text);
        EXPECT_FALSE(win::fitsWindows1250(s)) << text;
        EXPECT_THROW(win::toWindows1250(s), win::EncodingError) << text;
    }
    try {
        win::toWindows1250(QString::fromUtf8("Vevő ñ"));
        FAIL() << "no error";
    } catch (const win::EncodingError& e) {
        // The message names the first character that cannot be written, quoted, with its code
        // point.
        EXPECT_EQ(e.message(), QString::fromUtf8("A(z) „ñ” (U+00F1) karakter nem írható Windows-1250 kódolással."));
    }
}

TEST(Codepage, RefusesUndefinedBytes)
{
    // Each refused byte follows "ab", so it stands at zero-based index 2.
    for (char b : {'\x81', '\x83', '\x88', '\x90', '\x98'}) {
        const QByteArray bytes = QByteArray("ab") + b;
        EXPECT_EQ(win::firstUndefinedWindows1250Byte(bytes), 2);
        EXPECT_THROW(win::fromWindows1250(bytes), win::EncodingError);
    }
    try {
        win::fromWindows1250(QByteArray("ok\x98"));
        FAIL() << "no error";
    } catch (const win::EncodingError& e) {
        // The message counts bytes from 1: the byte at index 2 of "ok\x98" is reported as the 3rd.
        EXPECT_EQ(e.message(),
                  QString::fromUtf8("A szöveg Windows-1250 kódolásban nem értelmezhető bájtot tartalmaz (0x98, a(z) 3. bájt)."));
    }
}

} // namespace
