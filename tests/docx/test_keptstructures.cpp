// Documents of other word processors with structures the model does not edit (content controls,
// tracked changes, hyperlinks, fields, equations, smart tags, custom XML, comment and permission
// ranges, right-to-left runs, an indented part): loaded and saved unchanged they give the body they
// had, their text is the model's text, and a commit into a bookmark inside them keeps them around it.
#include "qtprint.h"

#include "word/docx/package.h"
#include "word/docx/skeleton.h"
#include "word/docx/xmlpart.h"

#include "word/documentfile.h"
#include "word/documentmodel.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

using namespace word;

namespace {

// Adds m for equations and w14 so the w14:paraId and w14:textId attributes that sessionAttribute
// drops are under a declared prefix.
const char* const namespaces =
    R"(xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")"
    R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")"
    R"( xmlns:m="http://schemas.openxmlformats.org/officeDocument/2006/math")"
    R"( xmlns:w14="http://schemas.microsoft.com/office/word/2010/wordml")";

// No section is appended here: each row carries its own sectPr, and the indented row surrounds it
// with blanks.
QByteArray documentXml(const QByteArray& body)
{
    return QByteArray(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:document )") + namespaces + "><w:body>"
        + body + "</w:body></w:document>";
}

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // Returns false both when the file cannot be opened and on a short write, which loadAndSave
    // asserts on.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Attributes that only record editing sessions; a save may drop them.
bool sessionAttribute(const char* name)
{
    // Comparing six characters matches every attribute beginning with "w:rsid", such as w:rsidR,
    // w:rsidRPr and w:rsidP.
    return std::strncmp(name, "w:rsid", 6) == 0 || std::strcmp(name, "w14:paraId") == 0 || std::strcmp(name, "w14:textId") == 0;
}

bool holdsText(pugi::xml_node node)
{
    const char* n = node.name();
    return std::strcmp(n, "w:t") == 0 || std::strcmp(n, "w:instrText") == 0 || std::strcmp(n, "w:delText") == 0
        || std::strcmp(n, "m:t") == 0;
}

// The element without the blanks of indentation and without session attributes.
void canonical(pugi::xml_node node)
{
    for (pugi::xml_attribute a = node.first_attribute(); a;) {
        // next is taken before the removal, since a removed attribute can no longer lead to its
        // sibling.
        const pugi::xml_attribute next = a.next_attribute();
        if (sessionAttribute(a.name()))
            node.remove_attribute(a);
        a = next;
    }
    for (pugi::xml_node c = node.first_child(); c;) {
        // As with attributes, the sibling is taken first so removing c does not break the walk.
        const pugi::xml_node next = c.next_sibling();
        // holdsText is asked about the parent, node, not about c: a blank text child is kept only
        // when its parent is w:t, w:instrText, w:delText or m:t.
        if (c.type() == pugi::node_pcdata && !holdsText(node) && QByteArray(c.value()).trimmed().isEmpty())
            node.remove_child(c);
        else if (c.type() == pugi::node_element)
            canonical(c);
        c = next;
    }
}

// The body of a document.xml in canonical form.
QByteArray canonicalBody(const QByteArray& documentXml)
{
    pugi::xml_document doc;
    word::docx::XmlPart::parse(doc, documentXml, QStringLiteral("word/document.xml"), QStringLiteral("x.docx"));
    // Only w:body is compared, so the document element's namespace declarations and the prolog
    // play no part.
    pugi::xml_node body = doc.document_element().child("w:body");
    canonical(body);
    return word::docx::XmlPart::raw(body);
}

// Declared ahead so googletest can print a parameter through PrintTo, showing the row's name in
// failure output instead of its raw bytes.
struct Row;
void PrintTo(const Row& row, std::ostream* os);

// text is null for the table row, which skips the text check; bookmark and value are both set or
// both null.
struct Row {
    const char* name;
    QByteArray body;      // the w:body's content as the file has it
    const char* text;     // the model's text
    const char* bookmark; // a bookmark a commit goes into, or null
    const char* value;    // what the commit writes there, in place of "***"
};

// In the expected texts deleted and moved-from text is absent while inserted and moved-to text is
// present, field codes are absent while their results stay, the check box without result adds
// nothing, and the paragraph holding only a field end gives an empty paragraph, hence "\r\r".
const Row rows[] = {
    {"indented part, the last section's properties after blanks",
     "\n  <w:p>\n    <w:r>\n      <w:t>Első</w:t>\n    </w:r>\n  </w:p>\n  <w:sectPr>\n"
     "    <w:pgSz w:w=\"11906\" w:h=\"16838\"/>\n    <w:pgMar w:top=\"1417\" w:right=\"1417\" w:bottom=\"1417\" w:left=\"1417\""
     " w:header=\"708\" w:footer=\"708\" w:gutter=\"0\"/>\n    <w:cols w:space=\"708\" w:num=\"2\"/>\n  </w:sectPr>\n",
     "Első", nullptr, nullptr},
    {"content control around runs",
     R"(<w:p><w:r><w:t xml:space="preserve">Vevő: </w:t></w:r><w:sdt><w:sdtPr><w:alias w:val="Vevő"/><w:tag w:val="vevo"/><w:id w:val="101"/>)"
     R"(<w:showingPlcHdr/></w:sdtPr><w:sdtEndPr/><w:sdtContent><w:r><w:t>Kiss Anna</w:t></w:r></w:sdtContent></w:sdt><w:r><w:t>.</w:t></w:r></w:p><w:sectPr/>)",
     "Vevő: Kiss Anna.", nullptr, nullptr},
    {"content control around paragraphs",
     R"(<w:sdt><w:sdtPr><w:id w:val="102"/><w:docPartObj><w:docPartGallery w:val="Cover Pages"/><w:docPartUnique/></w:docPartObj></w:sdtPr>)"
     R"(<w:sdtContent><w:p><w:pPr><w:jc w:val="center"/></w:pPr><w:r><w:t>Cím</w:t></w:r></w:p><w:p><w:r><w:t>Alcím</w:t></w:r></w:p></w:sdtContent></w:sdt>)"
     R"(<w:p><w:r><w:t>Utána</w:t></w:r></w:p><w:sectPr/>)",
     "Cím\rAlcím\rUtána", nullptr, nullptr},
    {"content controls around a table, its rows and its cells",
     R"(<w:sdt><w:sdtPr><w:id w:val="7"/></w:sdtPr><w:sdtContent><w:tbl><w:tblPr><w:tblW w:w="0" w:type="auto"/></w:tblPr>)"
     R"(<w:tblGrid><w:gridCol w:w="4000"/><w:gridCol w:w="4000"/></w:tblGrid>)"
     R"(<w:sdt><w:sdtPr><w:id w:val="8"/></w:sdtPr><w:sdtContent><w:tr><w:tc><w:tcPr><w:tcW w:w="4000" w:type="dxa"/></w:tcPr>)"
     R"(<w:p><w:r><w:t>Test</w:t></w:r></w:p></w:tc><w:sdt><w:sdtPr><w:id w:val="9"/></w:sdtPr><w:sdtContent><w:tc><w:tcPr><w:tcW w:w="4000" w:type="dxa"/></w:tcPr>)"
     R"(<w:p><w:r><w:t>Test Subtitle</w:t></w:r></w:p></w:tc></w:sdtContent></w:sdt></w:tr></w:sdtContent></w:sdt>)"
     R"(<w:tr><w:sdt><w:sdtPr><w:id w:val="10"/></w:sdtPr><w:sdtContent><w:tc><w:tcPr><w:tcW w:w="4000" w:type="dxa"/></w:tcPr>)"
     R"(<w:p><w:r><w:t>Test User</w:t></w:r></w:p></w:tc></w:sdtContent></w:sdt><w:tc><w:tcPr><w:tcW w:w="4000" w:type="dxa"/></w:tcPr><w:p/></w:tc></w:tr>)"
     R"(</w:tbl></w:sdtContent></w:sdt><w:p/><w:sectPr/>)",
     nullptr, nullptr, nullptr},
    {"tracked insertion and deletion, neither accepted nor rejected",
     R"(<w:p><w:r><w:t xml:space="preserve">Az ár </w:t></w:r><w:del w:id="1" w:author="Jogász" w:date="2024-01-02T10:00:00Z"><w:r><w:delText>tízmillió</w:delText></w:r></w:del>)"
     R"(<w:ins w:id="2" w:author="Jogász" w:date="2024-01-02T10:00:00Z"><w:r><w:t>tizenkétmillió</w:t></w:r></w:ins><w:r><w:t xml:space="preserve"> forint.</w:t></w:r></w:p><w:sectPr/>)",
     "Az ár tizenkétmillió forint.", nullptr, nullptr},
    {"tracked move",
     R"(<w:p><w:moveFromRangeStart w:id="3" w:author="Jogász" w:name="move1"/><w:moveFrom w:id="4" w:author="Jogász"><w:r><w:t>Áthelyezve.</w:t></w:r></w:moveFrom>)"
     R"(<w:moveFromRangeEnd w:id="3"/><w:r><w:t>Marad.</w:t></w:r></w:p><w:p><w:moveToRangeStart w:id="5" w:author="Jogász" w:name="move1"/>)"
     R"(<w:moveTo w:id="6" w:author="Jogász"><w:r><w:t>Áthelyezve.</w:t></w:r></w:moveTo><w:moveToRangeEnd w:id="5"/></w:p><w:sectPr/>)",
     "Marad.\rÁthelyezve.", nullptr, nullptr},
    {"adjacent hyperlinks of one target stay two",
     R"(<w:p><w:hyperlink w:anchor="Cel" w:history="1"><w:r><w:rPr><w:rStyle w:val="Hyperlink"/></w:rPr><w:t>egy</w:t></w:r></w:hyperlink>)"
     R"(<w:hyperlink w:anchor="Cel" w:history="1"><w:r><w:rPr><w:rStyle w:val="Hyperlink"/></w:rPr><w:t>kettő</w:t></w:r></w:hyperlink>)"
     R"(<w:r><w:t xml:space="preserve"> és </w:t></w:r><w:hyperlink w:anchor="Masik" w:tooltip="ide"><w:r><w:t>három</w:t></w:r></w:hyperlink></w:p><w:sectPr/>)",
     "egykettő és három", nullptr, nullptr},
    {"complex field with its code and result, inside a hyperlink too",
     R"(<w:p><w:r><w:t xml:space="preserve">Oldal: </w:t></w:r><w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText xml:space="preserve"> PAGE </w:instrText></w:r>)"
     R"(<w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>3</w:t></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r></w:p>)"
     R"(<w:p><w:hyperlink w:anchor="_Toc1" w:history="1"><w:r><w:t>Bevezetés</w:t><w:tab/></w:r><w:r><w:fldChar w:fldCharType="begin"/></w:r>)"
     R"(<w:r><w:instrText xml:space="preserve"> PAGEREF _Toc1 \h </w:instrText></w:r><w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>1</w:t></w:r>)"
     R"(<w:r><w:fldChar w:fldCharType="end"/></w:r></w:hyperlink></w:p><w:sectPr/>)",
     "Oldal: 3\rBevezetés\t1", nullptr, nullptr},
    {"a field whose result runs over paragraphs, its end in a paragraph of its own (a table of contents)",
     R"(<w:p><w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText xml:space="preserve"> TOC \o "1-3" \h </w:instrText></w:r>)"
     R"(<w:r><w:fldChar w:fldCharType="separate"/></w:r><w:hyperlink w:anchor="_Toc1" w:history="1"><w:r><w:t>Első</w:t></w:r></w:hyperlink></w:p>)"
     R"(<w:p><w:hyperlink w:anchor="_Toc2" w:history="1"><w:r><w:t>Második</w:t></w:r></w:hyperlink></w:p><w:p><w:r><w:fldChar w:fldCharType="end"/></w:r></w:p>)"
     R"(<w:p><w:r><w:t>Szöveg</w:t></w:r></w:p><w:sectPr/>)",
     "Első\rMásodik\r\rSzöveg", nullptr, nullptr},
    {"form fields: a check box without result and a text input with its bookmark",
     R"(<w:p><w:r><w:fldChar w:fldCharType="begin"><w:ffData><w:name w:val="Jelolo1"/><w:enabled/><w:calcOnExit w:val="0"/><w:checkBox><w:sizeAuto/>)"
     R"(<w:default w:val="0"/></w:checkBox></w:ffData></w:fldChar></w:r><w:r><w:instrText xml:space="preserve"> FORMCHECKBOX </w:instrText></w:r>)"
     R"(<w:r><w:fldChar w:fldCharType="end"/></w:r><w:r><w:t xml:space="preserve"> Elfogadom, </w:t></w:r><w:bookmarkStart w:id="0" w:name="Szoveg1"/>)"
     R"(<w:r><w:fldChar w:fldCharType="begin"><w:ffData><w:name w:val="Szoveg1"/><w:enabled/><w:calcOnExit w:val="0"/><w:textInput/></w:ffData></w:fldChar></w:r>)"
     R"(<w:r><w:instrText xml:space="preserve"> FORMTEXT </w:instrText></w:r><w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>Név</w:t></w:r>)"
     R"(<w:r><w:fldChar w:fldCharType="end"/></w:r><w:bookmarkEnd w:id="0"/></w:p><w:sectPr/>)",
     " Elfogadom, Név", nullptr, nullptr},
    {"simple field",
     R"(<w:p><w:r><w:t xml:space="preserve">Kelt: </w:t></w:r><w:fldSimple w:instr=" DATE \@ &quot;yyyy.MM.dd&quot; "><w:r><w:t>2024.01.02</w:t></w:r></w:fldSimple></w:p><w:sectPr/>)",
     "Kelt: 2024.01.02", nullptr, nullptr},
    {"equations, inline and as a paragraph",
     R"(<w:p><w:r><w:t xml:space="preserve">Képlet: </w:t></w:r><m:oMath><m:r><m:t>a+b</m:t></m:r></m:oMath></w:p>)"
     R"(<w:p><m:oMathPara><m:oMath><m:r><m:t>x=1</m:t></m:r></m:oMath></m:oMathPara></w:p><w:sectPr/>)",
     "Képlet: \xEF\xBF\xBC\r\xEF\xBF\xBC", nullptr, nullptr},
    {"smart tag and custom XML around runs and paragraphs",
     R"(<w:p><w:smartTag w:uri="urn:schemas-microsoft-com:office:smarttags" w:element="place"><w:smartTagPr><w:attr w:name="x" w:val="y"/></w:smartTagPr>)"
     R"(<w:r><w:t>Budapest</w:t></w:r></w:smartTag><w:customXml w:uri="urn:lexaro" w:element="ar"><w:r><w:t xml:space="preserve"> 100 Ft</w:t></w:r></w:customXml></w:p>)"
     R"(<w:customXml w:uri="urn:lexaro" w:element="szakasz"><w:customXmlPr><w:attr w:name="n" w:val="1"/></w:customXmlPr><w:p><w:r><w:t>Blokk</w:t></w:r></w:p></w:customXml><w:sectPr/>)",
     "Budapest 100 Ft\rBlokk", nullptr, nullptr},
    {"comment and permission ranges",
     R"(<w:p><w:permStart w:id="1" w:edGrp="everyone"/><w:commentRangeStart w:id="0"/><w:r><w:t>Megjegyzett</w:t></w:r><w:commentRangeEnd w:id="0"/>)"
     R"(<w:r><w:t xml:space="preserve"> szöveg</w:t></w:r><w:permEnd w:id="1"/><w:proofErr w:type="spellStart"/><w:r><w:t>Hibás</w:t></w:r><w:proofErr w:type="spellEnd"/></w:p><w:sectPr/>)",
     "Megjegyzett szövegHibás", nullptr, nullptr},
    {"right-to-left and direction override runs",
     R"(<w:p><w:dir w:val="rtl"><w:r><w:t>שלום</w:t></w:r></w:dir><w:bdo w:val="ltr"><w:r><w:t>abc</w:t></w:r></w:bdo></w:p><w:sectPr/>)",
     "שלוםabc", nullptr, nullptr},
    {"a commit into a bookmark inside a hyperlink",
     R"(<w:p><w:hyperlink w:anchor="Cel"><w:r><w:t xml:space="preserve">Vevő: </w:t></w:r><w:bookmarkStart w:id="0" w:name="Vevo_1"/><w:r><w:t>***</w:t></w:r>)"
     R"(<w:bookmarkEnd w:id="0"/></w:hyperlink><w:r><w:t>.</w:t></w:r></w:p><w:sectPr/>)",
     "Vevő: ***.", "Vevo_1", "Kiss Anna"},
    {"a commit into a bookmark inside a content control",
     R"(<w:p><w:sdt><w:sdtPr><w:tag w:val="ar"/><w:id w:val="55"/></w:sdtPr><w:sdtContent><w:r><w:t xml:space="preserve">Ár: </w:t></w:r>)"
     R"(<w:bookmarkStart w:id="0" w:name="Ar_1"/><w:r><w:t>***</w:t></w:r><w:bookmarkEnd w:id="0"/><w:r><w:t xml:space="preserve"> Ft</w:t></w:r></w:sdtContent></w:sdt></w:p><w:sectPr/>)",
     "Ár: *** Ft", "Ar_1", "10.000.000"},
    {"a commit into a bookmark inside a field result",
     R"(<w:p><w:r><w:t xml:space="preserve">Lásd </w:t></w:r><w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText xml:space="preserve"> REF Nev \h </w:instrText></w:r>)"
     R"(<w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t xml:space="preserve">Eladó: </w:t></w:r><w:bookmarkStart w:id="0" w:name="Nev_1"/><w:r><w:t>***</w:t></w:r>)"
     R"(<w:bookmarkEnd w:id="0"/><w:r><w:fldChar w:fldCharType="end"/></w:r></w:p><w:sectPr/>)",
     "Lásd Eladó: ***", "Nev_1", "Nagy Béla"},
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

QByteArray expectedBody(const Row& row)
{
    QByteArray body = row.body;
    // With a commit the expected body is the original with "***" replaced by the value, so every
    // structure around the bookmark must still be there.
    if (row.bookmark)
        body.replace("***", row.value);
    return canonicalBody(documentXml(body));
}

// The row's document written, loaded, committed into when the row says so, and saved.
void loadAndSave(const Row& row, const QString& original, const QString& saved)
    {
        // The skeleton supplies the other parts; only the body comes from the row.
        docx::Package package = docx::Skeleton::package();
        package.setPart(QStringLiteral("word/document.xml"), documentXml(row.body));
        // An assertion in this void function returns from it only; the caller then reads a saved
        // file that was never written and fails its own check.
        ASSERT_TRUE(writeBytes(original, package.toZip()));
        DocumentModel model;
        loadDocumentFile(original, model);
        if (row.text)
            EXPECT_EQ(model.text(), QString::fromUtf8(row.text));
        if (row.bookmark) {
            const auto b = model.bookmark(QString::fromUtf8(row.bookmark));
            // Stops before the dereference below when the loader did not find the bookmark.
            ASSERT_TRUE(b);
            // Each row puts exactly "***" inside its bookmark, so the commit replaces nothing
            // else.
            EXPECT_EQ(model.text(b->start, b->end), QStringLiteral("***"));
            // As the program writes a field: the selected bookmark's text replaced, the bookmark added
            // again over the new text.
            model.setSelection(b->start, b->end);
            model.setSelectedText(QString::fromUtf8(row.value));
            model.addBookmark(QString::fromUtf8(row.bookmark), model.selectionStart(), model.selectionEnd());
        }
        saveDocumentFile(model, saved);
    }

QByteArray savedDocumentXml(const QString& path)
{
    // Reads the body straight from the saved zip, so the check sees the file's bytes and not a
    // model's view of them.
    return docx::Package::fromZip(readBytes(path), path).part(QStringLiteral("word/document.xml"));
}

// googletest makes a fresh fixture for each parameter, so every row gets its own temporary
// directory.
class KeptStructures : public ::testing::TestWithParam<Row> {
protected:
    QTemporaryDir dir;
};

} // namespace

TEST_P(KeptStructures, LoadedAndSavedGiveTheBodyTheyHad)
{
    const Row& row = GetParam();
    loadAndSave(row, dir.filePath(QStringLiteral("a.docx")), dir.filePath(QStringLiteral("b.docx")));
    // Compared as std::string so a mismatch prints both bodies as readable text.
    EXPECT_EQ(canonicalBody(savedDocumentXml(dir.filePath(QStringLiteral("b.docx")))).toStdString(),
              expectedBody(row).toStdString());
}

// Row names hold spaces and punctuation, which test names cannot, so the index names each case
// while PrintTo still shows the row's name.
INSTANTIATE_TEST_SUITE_P(Rows, KeptStructures, ::testing::ValuesIn(rows),
                         [](const auto& info) { return "row" + std::to_string(info.index); });

// LibreOffice, an independent reader, reads the same text from the saved file as from the original
// (with the committed value in place of "***").
TEST(KeptStructuresInLibreOffice, ReadsTheSameText)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        // Where CI is "true" a missing converter fails the test; elsewhere the test is skipped.
        if (qgetenv("CI") == "true")
            FAIL() << "LibreOffice is not installed";
        GTEST_SKIP() << "LibreOffice is not installed";
    }
    QTemporaryDir dir;
    QStringList files;
    // Every row gives an original and a saved file, and all of them go to a single conversion run
    // below.
    for (size_t k = 0; k < std::size(rows); ++k) {
        const QString original = dir.filePath(QStringLiteral("o%1.docx").arg(k));
        const QString saved = dir.filePath(QStringLiteral("s%1.docx").arg(k));
        loadAndSave(rows[k], original, saved);
        files << original << saved;
    }
    QProcess lo;
    // One soffice process converts every file with a fresh profile, writing o<k>.txt and s<k>.txt
    // into the txt folder after the input base names.
    lo.start(soffice, QStringList{QStringLiteral("--headless"), QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profile")),
                                  QStringLiteral("--convert-to"), QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("--outdir"),
                                  dir.filePath(QStringLiteral("txt"))}
                          + files);
    // 300000 ms, five minutes, for all the conversions together.
    ASSERT_TRUE(lo.waitForFinished(300000));
    for (size_t k = 0; k < std::size(rows); ++k) {
        SCOPED_TRACE(rows[k].name);
        QString original = QString::fromUtf8(readBytes(dir.filePath(QStringLiteral("txt/o%1.txt").arg(k))));
        const QString saved = QString::fromUtf8(readBytes(dir.filePath(QStringLiteral("txt/s%1.txt").arg(k))));
        // The original still holds "***" where the commit wrote the value, so it is replaced there
        // before the two texts are compared.
        if (rows[k].bookmark)
            original.replace(QStringLiteral("***"), QString::fromUtf8(rows[k].value));
        // readBytes gives empty text for a missing output, and two empty texts would compare
        // equal; this check catches a saved file that produced no text.
        EXPECT_FALSE(saved.isEmpty());
        EXPECT_EQ(saved, original);
    }
}
