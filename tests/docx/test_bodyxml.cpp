// Reading and writing document.xml bodies: bookmarks as Word and LibreOffice write them, run formats,
// breaks, tables and kept objects, on small fragments.
#include "bodytext.h"

#include "word/docx/bodyreader.h"
#include "word/docx/bodywriter.h"
#include "word/docx/docxfile.h"
#include "word/docx/xmlpart.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace word::docx;
using lexaro_test::bodyText;

namespace {

// Wraps a fragment in a whole document.xml, declaring the w and r prefixes. The fragment stands
// right after <w:body>, which is the byte position MalformedTextIsRefusedWithItsPlace counts from.
QByteArray documentXml(const char* body)
{
    return QByteArray(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                      R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")"
                      R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><w:body>)")
        + body + QByteArray("</w:body></w:document>");
}

// Reads through the same entry point as a real file. "x.dot" is the file name that the reader's
// error messages quote.
Body readBody(const char* body) { return DocxFile::readDocumentXml(documentXml(body), QStringLiteral("x.dot")); }

// The body written and read again.
Body roundTrip(const Body& body)
{
    // Parses an empty document, writes the body into its w:body, then serializes and reads it
    // again. The written form thus passes through the same reader as the original.
    pugi::xml_document doc;
    XmlPart::parse(doc, documentXml(""), QStringLiteral("word/document.xml"), QStringLiteral("x.dot"));
    BodyWriter().write(body, doc.document_element().child("w:body"));
    return DocxFile::readDocumentXml(XmlPart::serialize(doc), QStringLiteral("x.dot"));
}

// Writes into a bare w:body element and strips its tags: 8 is the length of "<w:body>", 9 that of
// "</w:body>". For example, "<w:body><w:p/></w:body>" is 23 bytes, and mid(8, 23 - 17) gives
// "<w:p/>".
QByteArray writtenBody(const Body& body)
{
    pugi::xml_document doc;
    pugi::xml_node b = doc.append_child("w:body");
    BodyWriter().write(body, b);
    QByteArray xml = XmlPart::raw(b);
    return xml.mid(8, xml.size() - 8 - 9);
}

// name labels a row in failure traces, xml is the fragment as a word processor writes it, and text
// is the expected body in bodytext.h's notation.
struct Fragment {
    const char* name;
    const char* xml;
    const char* text;
};

} // namespace

// Each row: a fragment as one of the word processors writes it, and what the body must show.
const Fragment readRows[] = {
    {"bookmark over a run (Word)",
     R"(<w:p><w:r><w:t xml:space="preserve">Ár: </w:t></w:r><w:bookmarkStart w:id="0" w:name="Ar_1"/><w:r><w:t>***</w:t></w:r><w:bookmarkEnd w:id="0"/></w:p>)",
     "Ár: <Ar_1>***</Ar_1>¶"},
    {"bookmark across runs of several formats",
     R"(<w:p><w:bookmarkStart w:id="5" w:name="Nev_x"/><w:r><w:rPr><w:b/></w:rPr><w:t>Kiss</w:t></w:r><w:r><w:t xml:space="preserve"> Anna</w:t></w:r><w:bookmarkEnd w:id="5"/></w:p>)",
     "<Nev_x>(b)Kiss Anna</Nev_x>¶"},
    {"bookmark across paragraphs, end at the next paragraph's start (Word's whole-paragraph form)",
     R"(<w:p><w:bookmarkStart w:id="1" w:name="Termsz"/><w:r><w:t>Név</w:t></w:r></w:p><w:p><w:bookmarkEnd w:id="1"/><w:r><w:t>Utána</w:t></w:r></w:p>)",
     "<Termsz>Név¶</Termsz>Utána¶"},
    {"empty bookmark, start and end together (LibreOffice)",
     R"(<w:p><w:r><w:t>a</w:t></w:r><w:bookmarkStart w:id="2" w:name="Ures"/><w:bookmarkEnd w:id="2"/><w:r><w:t>b</w:t></w:r></w:p>)",
     "a<Ures></Ures>b¶"},
    {"block-level marks around paragraphs",
     R"(<w:bookmarkStart w:id="3" w:name="Jogisz"/><w:p><w:r><w:t>Cég</w:t></w:r></w:p><w:p><w:r><w:t>Székhely</w:t></w:r></w:p><w:bookmarkEnd w:id="3"/><w:p/>)",
     "<Jogisz>Cég¶Székhely¶</Jogisz>¶"},
    {"block-level end after the last paragraph",
     R"(<w:p><w:bookmarkStart w:id="3" w:name="Vege"/><w:r><w:t>x</w:t></w:r></w:p><w:bookmarkEnd w:id="3"/><w:sectPr/>)",
     "<Vege>x</Vege>¶"},
    {"bookmarks in table cells and around a table",
     R"(<w:bookmarkStart w:id="7" w:name="Tabla"/><w:tbl><w:tblPr/><w:tblGrid><w:gridCol/><w:gridCol/></w:tblGrid><w:tr><w:tc><w:p><w:bookmarkStart w:id="8" w:name="Helyrajzi_1"/><w:r><w:t>123/4</w:t></w:r><w:bookmarkEnd w:id="8"/></w:p></w:tc><w:tc><w:p><w:r><w:t>b</w:t></w:r></w:p></w:tc></w:tr></w:tbl><w:bookmarkEnd w:id="7"/><w:p/>)",
     "[<Tabla><Helyrajzi_1>123/4</Helyrajzi_1>¶‖b¶]</Tabla>¶"},
    {"a start without an end is dropped",
     R"(<w:p><w:bookmarkStart w:id="1" w:name="Nyitott"/><w:r><w:t>x</w:t></w:r></w:p>)", "x¶"},
    {"an end before its start is dropped with the start",
     R"(<w:p><w:bookmarkEnd w:id="4"/><w:r><w:t>x</w:t></w:r><w:bookmarkStart w:id="4" w:name="Fordított"/></w:p>)", "x¶"},
    {"of duplicate names the first stays, case not minded",
     R"(<w:p><w:bookmarkStart w:id="1" w:name="Ar_1"/><w:r><w:t>egy</w:t></w:r><w:bookmarkEnd w:id="1"/><w:bookmarkStart w:id="2" w:name="AR_1"/><w:r><w:t>kettő</w:t></w:r><w:bookmarkEnd w:id="2"/></w:p>)",
     "<Ar_1>egy</Ar_1>kettő¶"},
    {"overlapping bookmarks pair by id, not by nesting",
     R"(<w:p><w:bookmarkStart w:id="1" w:name="A"/><w:r><w:t>x</w:t></w:r><w:bookmarkStart w:id="2" w:name="B"/><w:r><w:t>y</w:t></w:r><w:bookmarkEnd w:id="1"/><w:r><w:t>z</w:t></w:r><w:bookmarkEnd w:id="2"/></w:p>)",
     "<A>x<B>y</A>z</B>¶"},
    {"bookmark and runs inside a hyperlink and a content control",
     R"(<w:p><w:hyperlink r:id="rId9"><w:bookmarkStart w:id="1" w:name="Link"/><w:r><w:t>ide</w:t></w:r><w:bookmarkEnd w:id="1"/></w:hyperlink><w:sdt><w:sdtContent><w:r><w:t>!</w:t></w:r></w:sdtContent></w:sdt></w:p>)",
     "<Link>ide</Link>!¶"},
    {"bookmarks of names Word refuses stay as they are: a blank, a sign, 41 characters, no name",
     R"(<w:p><w:bookmarkStart w:id="1" w:name="két szó"/><w:r><w:t>a</w:t></w:r><w:bookmarkEnd w:id="1"/>)"
     R"(<w:bookmarkStart w:id="2" w:name="Ár-1"/><w:r><w:t>b</w:t></w:r><w:bookmarkEnd w:id="2"/>)"
     R"(<w:bookmarkStart w:id="3" w:name="A1234567890123456789012345678901234567890"/><w:r><w:t>c</w:t></w:r><w:bookmarkEnd w:id="3"/>)"
     R"(<w:bookmarkStart w:id="4" w:name=""/><w:r><w:t>d</w:t></w:r><w:bookmarkEnd w:id="4"/></w:p>)",
     "<két szó>a</két szó><Ár-1>b</Ár-1><A1234567890123456789012345678901234567890>c</A1234567890123456789012345678901234567890><>d</>¶"},
    {"several bookmarks of one refused name all stay, nested ones paired by id",
     R"(<w:p><w:bookmarkStart w:id="1" w:name="x y"/><w:r><w:t>a</w:t></w:r><w:bookmarkStart w:id="2" w:name="x y"/><w:r><w:t>b</w:t></w:r>)"
     R"(<w:bookmarkEnd w:id="2"/><w:bookmarkEnd w:id="1"/><w:bookmarkStart w:id="3" w:name="X Y"/><w:r><w:t>c</w:t></w:r><w:bookmarkEnd w:id="3"/></w:p>)",
     "<x y>a<x y>b</x y></x y><X Y>c</X Y>¶"},
    {"run formats, explicit off included",
     R"(<w:p><w:r><w:rPr><w:rFonts w:ascii="Arial" w:hAnsi="Arial"/><w:b/><w:i/><w:sz w:val="28"/><w:u w:val="single"/></w:rPr><w:t>A</w:t></w:r><w:r><w:rPr><w:b w:val="0"/><w:u w:val="none"/></w:rPr><w:t>B</w:t></w:r><w:r><w:rPr><w:b w:val="true"/><w:i w:val="off"/></w:rPr><w:t>C</w:t></w:r></w:p>)",
     "(b,i,u,14,Arial)AB(b)C¶"},
    {"tabs, breaks and hyphens",
     R"(<w:p><w:r><w:t>a</w:t><w:tab/><w:t>b</w:t><w:br/><w:t>c</w:t><w:br w:type="page"/><w:cr/><w:noBreakHyphen/><w:softHyphen/></w:r></w:p>)",
     "a→b↵c{page}↵‑­¶"},
    {"a field shows its result, not its code",
     R"(<w:p><w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText xml:space="preserve"> PAGE </w:instrText></w:r><w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>3</w:t></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r><w:fldSimple w:instr="DATE"><w:r><w:t>ma</w:t></w:r></w:fldSimple></w:p>)",
     "3ma¶"},
    {"pictures stay as objects, deleted text is kept but not shown",
     R"(<w:p><w:r><w:drawing><wp:inline/></w:drawing></w:r><w:del><w:r><w:delText>régi</w:delText></w:r></w:del><w:ins><w:r><w:t>új</w:t></w:r></w:ins></w:p>)",
     "{obj}{kept}új¶"},
    {"a paragraph that ends a section",
     R"(<w:p><w:pPr><w:jc w:val="center"/><w:sectPr><w:type w:val="nextPage"/></w:sectPr></w:pPr><w:r><w:t>I.</w:t></w:r></w:p><w:p/><w:sectPr/>)",
     "I.§¶¶"},
};

// Runs both checks below once for each row of readRows.
class ReadFragment : public ::testing::TestWithParam<Fragment> {};

// The body read from the fragment must give exactly the row's text picture.
TEST_P(ReadFragment, ShowsWhatTheWordProcessorMeant)
{
    const Body body = readBody(GetParam().xml);
    EXPECT_EQ(bodyText(body.blocks), QString::fromUtf8(GetParam().text));
}

// Compares text pictures, not XML, so the writer may give the XML a different form (new bookmark
// ids, for one) as long as the body reads back the same.
TEST_P(ReadFragment, SurvivesWritingAndReadingBack)
{
    const Body body = readBody(GetParam().xml);
    const Body again = roundTrip(body);
    EXPECT_EQ(bodyText(again.blocks), bodyText(body.blocks));
}

// Test names are taken from the row index, since the rows' names hold blanks and signs that gtest
// does not accept in a test name.
INSTANTIATE_TEST_SUITE_P(Fragments, ReadFragment, ::testing::ValuesIn(readRows),
                         [](const auto& info) { return "row" + std::to_string(info.index); });

TEST(WriteBody, KeptPropertiesComeBackAsReadAndModelledOnesFollowTheFormat)
{
    // Mixes properties the run format models (bold, size) with ones it does not (style,
    // justification, colour, szCs).
    Body body = readBody(R"(<w:p><w:pPr><w:pStyle w:val="Title"/><w:jc w:val="center"/></w:pPr>)"
                         R"(<w:r><w:rPr><w:b/><w:color w:val="FF0000"/><w:sz w:val="24"/><w:szCs w:val="24"/></w:rPr><w:t>a</w:t></w:r></w:p>)");
    // With nothing changed, the paragraph is written back byte for byte as it was read.
    EXPECT_EQ(writtenBody(body), QByteArray(R"(<w:p><w:pPr><w:pStyle w:val="Title"/><w:jc w:val="center"/></w:pPr>)"
                                            R"(<w:r><w:rPr><w:b/><w:color w:val="FF0000"/><w:sz w:val="24"/><w:szCs w:val="24"/></w:rPr><w:t>a</w:t></w:r></w:p>)"));

    // content[0] is the paragraph's only run, the "a".
    auto& run = std::get<Paragraph>(body.blocks[0].item).content[0];
    run.format.bold = false;
    run.format.italic = true;
    run.format.underline = true;
    // w:sz counts half points, so 10.5 becomes w:sz 21, just as sz 28 reads as 14 in the run
    // formats row. szCs stays 24 because only the modelled size follows the format. rFonts gains
    // w:cs, b goes, and i and u are added, with the colour kept between them.
    run.format.size = 10.5;
    run.format.font = QStringLiteral("Arial");
    EXPECT_EQ(writtenBody(body), QByteArray(R"(<w:p><w:pPr><w:pStyle w:val="Title"/><w:jc w:val="center"/></w:pPr>)"
                                            R"(<w:r><w:rPr><w:rFonts w:ascii="Arial" w:hAnsi="Arial" w:cs="Arial"/><w:i/><w:color w:val="FF0000"/>)"
                                            R"(<w:sz w:val="21"/><w:szCs w:val="24"/><w:u w:val="single"/></w:rPr><w:t>a</w:t></w:r></w:p>)"));
}

TEST(WriteBody, BookmarkIdsAreGivenAnewAndUnique)
{
    // Two bookmarks that came with one id (pasted from two files) get ids of their own.
    Body body = readBody(R"(<w:p><w:bookmarkStart w:id="9" w:name="A"/><w:r><w:t>x</w:t></w:r><w:bookmarkEnd w:id="9"/></w:p>)"
                         R"(<w:p><w:bookmarkStart w:id="9" w:name="B"/><w:r><w:t>y</w:t></w:r><w:bookmarkEnd w:id="9"/></w:p>)");
    // Ids are numbered from 0 in writing order, whatever ids the bookmarks were read with, so the
    // two 9s become 0 and 1.
    EXPECT_EQ(writtenBody(body),
              QByteArray(R"(<w:p><w:bookmarkStart w:id="0" w:name="A"/><w:r><w:t>x</w:t></w:r><w:bookmarkEnd w:id="0"/></w:p>)"
                         R"(<w:p><w:bookmarkStart w:id="1" w:name="B"/><w:r><w:t>y</w:t></w:r><w:bookmarkEnd w:id="1"/></w:p>)"));
}

TEST(WriteBody, TextIsEscapedAndBlanksKept)
{
    Body body;
    Paragraph p;
    Inline t;
    // Holds a leading blank, a double blank, XML markup characters, quotes and a control character
    // that XML 1.0 does not allow.
    t.text = QStringLiteral(" a<b & \"c\"  d\x01");
    p.content.push_back(t);
    body.blocks.push_back(Block{p});
    // The blanks force xml:space="preserve", < and & are escaped while quotes stay literal, and
    // the \x01 does not appear in the output.
    EXPECT_EQ(writtenBody(body), QByteArray(R"(<w:p><w:r><w:t xml:space="preserve"> a&lt;b &amp; "c"  d</w:t></w:r></w:p>)"));
}

// Bytes and references that are no XML: the part is refused with the reader's message, nothing of it is
// turned into replacement characters or cut off.
TEST(ReadBody, MalformedTextIsRefusedWithItsPlace)
{
    struct Row {
        const char* name;
        QByteArray body;
        const char* reason;
    };
    // p and q are the text run's opening and closing tags; a row's bad bytes go between them.
    const QByteArray p = "<w:p><w:r><w:t>";
    const QByteArray q = "</w:t></w:r></w:p>";
    // The byte offset of the first text byte: the size of documentXml("") minus its closing tags
    // gives the offset just after <w:body>, and p's length is added to that.
    const qsizetype at = documentXml("").size() - qsizetype(std::strlen("</w:body></w:document>")) + p.size();
    const auto place = [&](qsizetype extra) { return QString::number(at + extra); };
    // Each bad sequence comes after "ab", so the expected place is at + 2. The literals are split
    // before "cd" so that the letters do not become part of the \x escape. The NUL row is given a
    // length of 5 because a plain literal would end at the NUL.
    const Row rows[] = {
        {"a lone continuation byte", p + "ab\x80" "cd" + q, "bájtnál: érvénytelen UTF-8 bájtsor"},
        {"a sequence cut short", p + "ab\xC3" + q, "bájtnál: érvénytelen UTF-8 bájtsor"},
        {"an overlong form of '/'", p + "ab\xC0\xAF" + q, "bájtnál: érvénytelen UTF-8 bájtsor"},
        {"a surrogate written as UTF-8", p + "ab\xED\xA0\x80" + q, "bájtnál: érvénytelen UTF-8 bájtsor"},
        {"a Windows-1250 letter", p + "ab\xE1" "cd" + q, "bájtnál: érvénytelen UTF-8 bájtsor"},
        {"a NUL byte", p + QByteArray("ab\0cd", 5) + q, "bájtnál: NUL karakter"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            // The row is put right after <w:body>, the same place documentXml puts a fragment,
            // which is what makes at line up with the reported offset.
            DocxFile::readDocumentXml(documentXml("").replace("<w:body>", "<w:body>" + row.body), QStringLiteral("x.dot"));
            ADD_FAILURE() << "no error";
        } catch (const word::FileError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("A(z) \"x.dot\" fájl nem olvasható: a(z) \"word/document.xml\" rész XML-je hibás a(z) %1. %2")
                                       .arg(place(2), QString::fromUtf8(row.reason)));
        }
    }
}

// A reference to NUL is not allowed in XML, and Word and the XML libraries refuse the part, so it is
// refused here too rather than read with the rest of its text cut off; references that only look alike
// and NUL references outside text (a comment, a CDATA section) are read as usual.
TEST(ReadBody, ReferenceToNulIsRefusedAndLookAlikesAreRead)
{
    // The same NUL reference in decimal, hex with leading zeros, with an upper-case X, and inside
    // an attribute value: each must be refused.
    const char* const refused[] = {
        R"(<w:p><w:r><w:t>ab&#0;cd</w:t></w:r></w:p>)",
        R"(<w:p><w:r><w:t>ab&#x0000;cd</w:t></w:r></w:p>)",
        R"(<w:p><w:r><w:t>ab&#X0;</w:t></w:r></w:p>)",
        R"(<w:p><w:bookmarkStart w:id="1" w:name="a&#00;b"/><w:bookmarkEnd w:id="1"/></w:p>)",
    };
    for (const char* xml : refused) {
        SCOPED_TRACE(xml);
        try {
            readBody(xml);
            ADD_FAILURE() << "no error";
        } catch (const word::FileError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("A(z) \"x.dot\" fájl nem olvasható: a(z) \"word/document.xml\" rész XML-je hibás: NUL karakterre hivatkozik (&#0;)"));
        }
    }
    // Numeric references to other characters are decoded: &#100; is 'd', &#x30; and &#48; are '0',
    // and &#x0A0; is a no-break space. A NUL reference inside a comment is dropped with the
    // comment, one in CDATA is kept as literal text, and &amp;#0; reads as the text "&#0;".
    const struct {
        const char* xml;
        const char* text;
    } read[] = {
        {R"(<w:p><w:r><w:t>a&#100;&#x30;&#48;&#x0A0;b</w:t></w:r></w:p>)", "ad00\u00A0b¶"},
        {R"(<w:p><!-- &#0; --><w:r><w:t><![CDATA[x&#0;y]]></w:t></w:r></w:p>)", "x&#0;y¶"},
        {R"(<w:p><w:r><w:t>&amp;#0;</w:t></w:r></w:p>)", "&#0;¶"},
    };
    for (const auto& row : read) {
        SCOPED_TRACE(row.xml);
        // Catching the error turns a wrongly refused row into a failure that shows the reader's
        // message, and the loop goes on to the next row.
        try {
            EXPECT_EQ(bodyText(readBody(row.xml).blocks), QString::fromUtf8(row.text));
        } catch (const word::FileError& e) {
            ADD_FAILURE() << e.message().toStdString();
        }
    }
}
