// Document files through the model: round trips of text, formats and bookmarks, parts the model does
// not show coming back byte for byte, settings and subdocuments, bad input and safe saving.
#include "externaltool.h"
#include "bodytext.h"
#include "qtprint.h"
#include "readonlyfolder.h"

#include "word/docx/docxfile.h"

#include "word/docx/package.h"
#include "word/docx/skeleton.h"

#include "word/documentfile.h"
#include "word/documentmodel.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextCursor>

#include <gtest/gtest.h>

using namespace word;
using word::docx::Package;

namespace {

// The four prefixes the test bodies use: w for text, r for the header, footer and template
// relationship ids, wp and a for the drawing that must come back unchanged.
const char* const wordNamespaces =
    R"(xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")"
    R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")"
    R"( xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing")"
    R"( xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main")";

// Wraps body content in a whole document element. The section goes in after the body, so a caller
// can pass a sectPr with references, as the byte-for-byte test does; the default gives an empty
// final section.
QByteArray documentXml(const QByteArray& body, const QByteArray& section = "<w:sectPr/>")
{
    return QByteArray(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:document )") + wordNamespaces
        + "><w:body>" + body + section + "</w:body></w:document>";
}

// A package of the skeleton's parts with `body` as its document.
Package packageWith(const QByteArray& body)
{
    Package p = docx::Skeleton::package();
    // Only word/document.xml is replaced, so the skeleton's other parts stay and the package still
    // has everything besides the body.
    p.setPart(QStringLiteral("word/document.xml"), documentXml(body));
    return p;
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // ASSERT_TRUE in a void helper returns from this helper only; the calling test goes on and
    // fails later at its own checks.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    // A missing or unreadable file yields an empty array rather than an error, so an absent file
    // shows up as a mismatch against the expected bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every bookmark as "name=text", hidden ones included, in document order.
QStringList bookmarkTexts(const DocumentModel& m)
{
    QStringList out;
    // A bookmark whose start equals its end gives "name=" with empty text, as Ures_1 and _GoBack
    // do below.
    for (const BookmarkInfo& b : m.bookmarks(true))
        out << b.name + u'=' + m.text(b.start, b.end);
    return out;
}

class DocumentFile : public ::testing::Test {
protected:
    // Every file a test writes lives in the fixture's temporary directory, which goes away with
    // the fixture.
    QString path(const QString& name) const { return dir.filePath(name); }

    // Loads bytes written to `name`; the test fails when loading throws.
    void load(const QString& name, const QByteArray& bytes, DocumentModel& model)
    {
        writeBytes(path(name), bytes);
        try {
            loadDocumentFile(path(name), model);
        } catch (const FileError& e) {
            // FAIL() returns from load only, so the test body still runs against whatever the
            // model holds, and its later expectations report too.
            FAIL() << e.message().toStdString();
        }
    }

    QTemporaryDir dir;
};

// Covers one bookmark that spans a paragraph and ends after it, one over bold italic text, a price
// with font, size and underline, an empty one, one inside a table cell and a hidden _GoBack, plus
// a tab, a line break and a section break in paragraph properties.
const QByteArray formattedBody =
    R"(<w:bookmarkStart w:id="0" w:name="Jogisz"/><w:p><w:r><w:t xml:space="preserve">cégnév: </w:t></w:r>)"
    R"(<w:bookmarkStart w:id="1" w:name="Cegnev_x"/><w:r><w:rPr><w:b/><w:i/></w:rPr><w:t>***</w:t></w:r><w:bookmarkEnd w:id="1"/>)"
    R"(<w:r><w:tab/><w:t>a</w:t><w:br/><w:t>b</w:t></w:r></w:p><w:bookmarkEnd w:id="0"/>)"
    R"(<w:p><w:r><w:rPr><w:rFonts w:ascii="Arial" w:hAnsi="Arial"/><w:sz w:val="18"/><w:u w:val="single"/></w:rPr><w:t>Ár: </w:t></w:r>)"
    R"(<w:bookmarkStart w:id="2" w:name="Ar_1"/><w:r><w:t>10.000.000 -Ft</w:t></w:r><w:bookmarkEnd w:id="2"/>)"
    R"(<w:bookmarkStart w:id="3" w:name="Ures_1"/><w:bookmarkEnd w:id="3"/></w:p>)"
    R"(<w:tbl><w:tblPr><w:tblW w:w="0" w:type="auto"/></w:tblPr><w:tblGrid><w:gridCol w:w="3000"/><w:gridCol w:w="3000"/></w:tblGrid>)"
    R"(<w:tr><w:tc><w:p><w:r><w:t>Helyrajzi szám</w:t></w:r></w:p></w:tc><w:tc><w:p><w:bookmarkStart w:id="4" w:name="Hrsz_1"/>)"
    R"(<w:r><w:t>1234/5</w:t></w:r><w:bookmarkEnd w:id="4"/></w:p></w:tc></w:tr></w:tbl>)"
    R"(<w:p><w:pPr><w:sectPr><w:type w:val="nextPage"/></w:sectPr></w:pPr><w:r><w:t>vége</w:t></w:r></w:p>)"
    R"(<w:p><w:bookmarkStart w:id="5" w:name="_GoBack"/><w:bookmarkEnd w:id="5"/><w:r><w:t>új szakasz</w:t></w:r></w:p>)";

} // namespace

TEST_F(DocumentFile, RoundTripKeepsTextFormatsAndBookmarks)
{
    DocumentModel first;
    // The names end in .dot and later .doc while the bytes are always a zip package, so the
    // extension does not choose the format in this test.
    load(QStringLiteral("a.dot"), packageWith(formattedBody).toZip(), first);
    // Jogisz ends after its paragraph, so its text carries the paragraph mark \r; w:tab reads as
    // \t and w:br as \v.
    const QStringList bookmarks = {
        QStringLiteral("Jogisz=cégnév: ***\ta\vb\r"), QStringLiteral("Cegnev_x=***"),
        QStringLiteral("Ar_1=10.000.000 -Ft"), QStringLiteral("Ures_1="), QStringLiteral("Hrsz_1=1234/5"),
        QStringLiteral("_GoBack=")};
    EXPECT_EQ(bookmarkTexts(first), bookmarks);
    const int star = int(first.text().indexOf(QStringLiteral("***")));
    EXPECT_EQ(first.bold(star, star + 3), FormatState::On);
    EXPECT_EQ(first.italic(star, star + 3), FormatState::On);
    // "cég" at 0 to 3 lies in an unformatted run, so bold is plainly off there, not mixed.
    EXPECT_EQ(first.bold(0, 3), FormatState::Off);
    const int price = int(first.text().indexOf(QStringLiteral("Ár")));
    EXPECT_EQ(first.underline(price, price + 2), FormatState::On);
    // w:sz counts half-points, so w:val="18" reads as 9 point.
    EXPECT_EQ(first.fontSize(price, price + 2), std::optional<float>(9.0f));
    EXPECT_EQ(first.fontName(price, price + 2), std::optional<QString>(QStringLiteral("Arial")));
    // The sectPr inside the paragraph properties ends "vége" with SectionBreakChar instead of an
    // ordinary paragraph mark.
    EXPECT_TRUE(first.text().contains(QStringLiteral("vége") + SectionBreakChar));

    saveDocumentFile(first, path(QStringLiteral("b.doc")));
    DocumentModel second;
    loadDocumentFile(path(QStringLiteral("b.doc")), second);
    // The offsets star and price are reused on the second model, which is sound only because its
    // text equals the first one's, as checked here first.
    EXPECT_EQ(second.text(), first.text());
    EXPECT_EQ(bookmarkTexts(second), bookmarks);
    EXPECT_EQ(second.bold(star, star + 3), FormatState::On);
    EXPECT_EQ(second.fontSize(price, price + 2), std::optional<float>(9.0f));
    EXPECT_EQ(second.fontName(price, price + 2), std::optional<QString>(QStringLiteral("Arial")));
    // The loaded model reports the path it was read from and counts as saved, so a freshly opened
    // file has no unsaved changes.
    EXPECT_EQ(second.filePath(), path(QStringLiteral("b.doc")));
    EXPECT_TRUE(second.isSaved());
}

// Templates made in other word processors may carry bookmark names Word refuses. The model does not list
// them, but a save writes them back under their names, at the places the edits moved them to.
TEST_F(DocumentFile, BookmarksOfNamesWordRefusesComeBackUnlistedWhereTheEditsMovedThem)
{
    DocumentModel model;
    load(QStringLiteral("a.dot"),
         packageWith(R"(<w:p><w:r><w:t xml:space="preserve">Vevő: </w:t></w:r><w:bookmarkStart w:id="7" w:name="vevő neve"/>)"
                     R"(<w:r><w:t>***</w:t></w:r><w:bookmarkEnd w:id="7"/><w:r><w:t xml:space="preserve">, ár: </w:t></w:r>)"
                     R"(<w:bookmarkStart w:id="8" w:name="Ar_1"/><w:r><w:t>10</w:t></w:r><w:bookmarkEnd w:id="8"/>)"
                     R"(<w:bookmarkStart w:id="9" w:name=""/><w:bookmarkEnd w:id="9"/></w:p>)")
             .toZip(),
         model);
    // Only Ar_1 is listed: "vevő neve" holds a space and the third name is empty, and hasBookmark
    // does not find either.
    EXPECT_EQ(bookmarkTexts(model), QStringList{QStringLiteral("Ar_1=10")});
    EXPECT_FALSE(model.hasBookmark(QStringLiteral("vevő neve")));
    EXPECT_FALSE(model.hasBookmark(QString()));

    // Inserting "A " at 0 moves every bookmark two places right, so the save must write even the
    // unlisted ones at their moved places.
    model.replaceText(0, 0, QStringLiteral("A "));
    QTextCursor typing(model.document()); // as the view's typing reaches the text
    // One past the first "*" is inside the unlisted bookmark; inserting "Kiss " there turns "***"
    // into "*Kiss **", which the expected string shows between that bookmark's tags.
    typing.setPosition(int(model.text().indexOf(QStringLiteral("***"))) + 1);
    typing.insertText(QStringLiteral("Kiss "));
    saveDocumentFile(model, path(QStringLiteral("b.dot")));

    // In this notation a bookmark is a pair of name tags around its text and ¶ ends a paragraph;
    // the empty-named bookmark shows as "<></>" with nothing between.
    const QString expected = QStringLiteral("A Vevő: <vevő neve>*Kiss **</vevő neve>, ár: <Ar_1>10</Ar_1><></>¶");
    // The saved file is read with the package reader rather than the model, because the model
    // would hide the very bookmarks this test checks.
    const auto saved = docx::DocxFile::read(readBytes(path(QStringLiteral("b.dot"))), QStringLiteral("b.dot"));
    EXPECT_EQ(lexaro_test::bodyText(saved.body.blocks), expected);

    // Read and saved once more, they are still there as they were.
    DocumentModel again;
    loadDocumentFile(path(QStringLiteral("b.dot")), again);
    // This model never saw the edits, so the second save shows that unlisted bookmarks also
    // survive a plain load and save.
    saveDocumentFile(again, path(QStringLiteral("c.dot")));
    const auto twice = docx::DocxFile::read(readBytes(path(QStringLiteral("c.dot"))), QStringLiteral("c.dot"));
    EXPECT_EQ(lexaro_test::bodyText(twice.body.blocks), expected);
    EXPECT_EQ(bookmarkTexts(again), QStringList{QStringLiteral("Ar_1=10")});
}

TEST_F(DocumentFile, PartsTheModelDoesNotShowComeBackByteForByte)
{
    // The package starts from the skeleton, so the loop below checks the skeleton's parts as well
    // as those added here.
    Package p = docx::Skeleton::package();
    // Header and footer are referred to by relationship ids; the rewritten document must carry the
    // same sectPr for those parts to stay attached.
    const QByteArray section = R"(<w:sectPr><w:headerReference w:type="default" r:id="rId8"/><w:footerReference w:type="default" r:id="rId9"/><w:pgSz w:w="11906" w:h="16838"/></w:sectPr>)";
    p.setPart(QStringLiteral("word/document.xml"), documentXml(R"(<w:p><w:r><w:t>Szöveg</w:t></w:r><w:r><w:drawing><wp:inline><a:graphic/></wp:inline></w:drawing></w:r></w:p>)", section));
    p.setPart(QStringLiteral("word/header1.xml"), QByteArray("<?xml version=\"1.0\"?><w:hdr ") + wordNamespaces + "><w:p><w:r><w:t>Fejléc</w:t></w:r></w:p></w:hdr>");
    p.setPart(QStringLiteral("word/footer1.xml"), QByteArray("<?xml version=\"1.0\"?><w:ftr ") + wordNamespaces + "><w:p><w:r><w:t>Lábléc</w:t></w:r></w:p></w:ftr>");
    // The length 16 is given because the literal holds zero bytes, and without it the construction
    // would stop at the first of them.
    p.setPart(QStringLiteral("word/media/image1.png"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + QByteArray(300, '\x7f'));
    // The appended comment makes styles.xml unlike anything rebuilt from parsed XML, so an equal
    // part after saving means its bytes were copied.
    p.setPart(QStringLiteral("word/styles.xml"), p.part(QStringLiteral("word/styles.xml")) + "\n<!-- a comment only Word would write -->");
    DocumentModel model;
    load(QStringLiteral("in.dot"), p.toZip(), model);
    saveDocumentFile(model, path(QStringLiteral("out.dot")));

    const Package out = Package::fromZip(readBytes(path(QStringLiteral("out.dot"))), QStringLiteral("out.dot"));
    // Every part except the body must match exactly; the part name goes into the failure message
    // so a mismatch tells which one.
    for (const QString& name : p.partNames()) {
        if (name != QStringLiteral("word/document.xml")) {
            EXPECT_EQ(out.part(name), p.part(name)) << name.toStdString();
        }
    }
    const QByteArray document = out.part(QStringLiteral("word/document.xml"));
    // The document part itself is rewritten, so it is checked only for the section, the drawing
    // run and the prolog, not for equality.
    EXPECT_TRUE(document.contains(section));
    EXPECT_TRUE(document.contains("<w:r><w:drawing><wp:inline><a:graphic/></wp:inline></w:drawing></w:r>"));
    EXPECT_TRUE(document.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:document xmlns:w="));
}

TEST_F(DocumentFile, AttachedTemplateAndStyleLinkingAreWrittenAsThePackageWantsThem)
{
    DocumentModel model;
    load(QStringLiteral("a.doc"), packageWith("<w:p><w:r><w:t>x</w:t></w:r></w:p>").toZip(), model);
    // The settings are a template path and a flag; with the flag true the settings part must gain
    // w:linkStyles after the attachedTemplate reference.
    model.setSettings({QStringLiteral("/opt/lexaro/Normal2003.dot"), true});
    saveDocumentFile(model, path(QStringLiteral("a.doc")));

    const Package out = Package::fromZip(readBytes(path(QStringLiteral("a.doc"))), QStringLiteral("a.doc"));
    const QByteArray settings = out.part(QStringLiteral("word/settings.xml"));
    // zoom, attachedTemplate, linkStyles and defaultTabStop are matched as one substring, so
    // writing either new element in another position fails here.
    EXPECT_TRUE(settings.contains(R"(<w:zoom w:percent="100"/><w:attachedTemplate r:id="rId1"/><w:linkStyles/><w:defaultTabStop)"))
        << settings.toStdString();
    EXPECT_EQ(out.part(QStringLiteral("word/_rels/settings.xml.rels")),
              QByteArray(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
                         R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/attachedTemplate")"
                         R"( Target="file:///opt/lexaro/Normal2003.dot" TargetMode="External"/></Relationships>)"));

    DocumentModel again;
    loadDocumentFile(path(QStringLiteral("a.doc")), again);
    EXPECT_EQ(again.settings(), (DocumentSettings{QStringLiteral("/opt/lexaro/Normal2003.dot"), true}));

    // Attaching another template replaces the relationship instead of adding a second one.
    again.setSettings({QStringLiteral("/tmp/Más.dot"), false});
    // Saving over the file the model was loaded from must work, since this is the ordinary save of
    // an opened document.
    saveDocumentFile(again, path(QStringLiteral("a.doc")));
    DocumentModel third;
    loadDocumentFile(path(QStringLiteral("a.doc")), third);
    EXPECT_EQ(third.settings(), (DocumentSettings{QStringLiteral("/tmp/Más.dot"), false}));
    const Package last = Package::fromZip(readBytes(path(QStringLiteral("a.doc"))), QStringLiteral("a.doc"));
    // The trailing space in "<Relationship " skips the enclosing Relationships element, so a count
    // of one means the old entry was replaced.
    EXPECT_EQ(last.part(QStringLiteral("word/_rels/settings.xml.rels")).count("<Relationship "), 1);
}

TEST_F(DocumentFile, SubdocumentComesBackFromTheSavedFile)
{
    DocumentModel model;
    load(QStringLiteral("a.dot"), packageWith(R"(<w:p><w:r><w:t>Első</w:t></w:r></w:p><w:p><w:bookmarkStart w:id="0" w:name="Ar_1"/><w:r><w:t>ár</w:t></w:r><w:bookmarkEnd w:id="0"/></w:p>)").toZip(), model);
    // The range runs from 0 to one before the end and so covers both paragraphs; the reload must
    // give the same range with Ar_1 still inside it.
    model.addSubdocument(0, model.length() - 1);
    saveDocumentFile(model, path(QStringLiteral("kesz.dot")));

    DocumentModel again;
    loadDocumentFile(path(QStringLiteral("kesz.dot")), again);
    EXPECT_EQ(again.subdocuments(), (QList<SubdocumentRange>{{0, model.length() - 1}}));
    EXPECT_EQ(bookmarkTexts(again), QStringList{QStringLiteral("Ar_1=ár")});
    EXPECT_EQ(again.text(), model.text());
}

TEST_F(DocumentFile, DocumentMadeInMemoryIsWrittenWithTheSkeleton)
{
    DocumentModel model;
    // "Egy" takes 0 to 2, the paragraph mark 3 and "Kettő" 4 to 8, so the bookmark range 4 to 9
    // covers exactly "Kettő".
    model.replaceText(0, 0, QStringLiteral("Egy\rKettő"));
    model.addBookmark(QStringLiteral("Nev_1"), 4, 9);
    // The model was never loaded, so there is no package whose parts could be kept; the save has
    // to build the file from the skeleton.
    saveDocumentFile(model, path(QStringLiteral("uj.doc")));
    DocumentModel again;
    loadDocumentFile(path(QStringLiteral("uj.doc")), again);
    EXPECT_EQ(again.text(), QStringLiteral("Egy\rKettő"));
    EXPECT_EQ(bookmarkTexts(again), QStringList{QStringLiteral("Nev_1=Kettő")});
}

namespace {

// One case of unreadable input: a label for the trace, a maker of the file's bytes, and the reason
// the error message must carry after the common prefix.
struct BadInput {
    const char* name;
    // A function instead of bytes, so the large packages are built one at a time inside the loop
    // rather than all held in the array at once.
    std::function<QByteArray()> bytes;
    const char* reason;
};

// Copies every part of a minimal package except part, giving a well-formed zip that lacks just
// that part.
QByteArray zipWithout(const QString& part)
{
    Package p = packageWith("<w:p/>");
    Package q;
    for (const QString& n : p.partNames())
        if (n != part)
            q.setPart(n, p.part(n));
    return q.toZip();
}

} // namespace

TEST_F(DocumentFile, BadInputGivesItsErrorAndLeavesTheModelAsItWas)
{
    // The malformed row leaves <w:p> open, so the mismatch shows at </w:body>; the byte offset in
    // its message depends on everything documentXml writes before the body, so editing the prolog
    // or wordNamespaces changes that number.
    const BadInput rows[] = {
        {"not a zip", [] { return QByteArray("Ez csak szöveg, nem dokumentum.\r\n"); }, "nem Word-dokumentum (nem zip-csomag)"},
        {"empty file", [] { return QByteArray(); }, "nem Word-dokumentum (nem zip-csomag)"},
        {"no document part", [] { return zipWithout(QStringLiteral("word/document.xml")); },
         "a csomagból hiányzik a dokumentum fő része (word/document.xml)"},
        {"malformed XML",
         [] { Package p = packageWith("<w:p>"); return p.toZip(); },
         "a(z) \"word/document.xml\" rész XML-je hibás a(z) 388. bájtnál: a záró elem nem illik a nyitó elemhez"},
        {"entity declaration",
         [] {
             Package p = packageWith("<w:p/>");
             // The DOCTYPE declares an entity that the body then uses; the load must refuse the
             // declaration itself rather than expand it.
             p.setPart(QStringLiteral("word/document.xml"),
                       QByteArray(R"(<?xml version="1.0"?><!DOCTYPE w:document [<!ENTITY a "aaaaaaaaaa">]><w:document )") + wordNamespaces
                           + "><w:body><w:p><w:r><w:t>&a;</w:t></w:r></w:p></w:body></w:document>");
             return p.toZip();
         },
         "a(z) \"word/document.xml\" rész dokumentumtípus- vagy entitásdeklarációt tartalmaz"},
        {"part beyond the size limit",
         [] {
             Package p = packageWith("<w:p/>");
             // A single part one byte over the per-part limit is refused on its own.
             p.setPart(QStringLiteral("word/media/bomb.bin"), QByteArray(Package::MaxPartSize + 1, '\0'));
             return p.toZip();
         },
         "a(z) \"word/media/bomb.bin\" rész kibontva nagyobb a megengedett 64 MiB-nál"},
        {"parts together beyond the limit",
         [] {
             Package p = packageWith("<w:p/>");
             // Each of the five parts is one byte under the per-part limit, so only the total
             // check can refuse them; with the 64 MiB of the other message, five such parts come
             // to about 320 MiB against 256 MiB.
             for (int i = 0; i < 5; ++i)
                 p.setPart(QStringLiteral("word/media/%1.bin").arg(i), QByteArray(Package::MaxPartSize - 1, '\0'));
             return p.toZip();
         },
         "a csomag kibontva nagyobb a megengedett 256 MiB-nál"},
        {"truncated file", [] { const QByteArray z = packageWith("<w:p/>").toZip(); return z.left(z.size() * 2 / 3); },
         "nem Word-dokumentum (nem zip-csomag)"},
        {"nesting too deep for the readers",
         [] { return packageWith("<w:p>" + QByteArray("<w:hyperlink>").repeated(200) + QByteArray("</w:hyperlink>").repeated(200) + "</w:p>").toZip(); },
         "a(z) \"word/document.xml\" rész elemei túl mélyen ágyazódnak egymásba"},
        {"tables beyond what the text engine can lay out",
         [] {
             // Each cell spans 63 grid columns, so 4 rows of 1000 cells give 4 × 1000 × 63 =
             // 252000, over the 200000 in the message, although only 4000 w:tc elements are
             // written.
             const QByteArray cell = R"(<w:tc><w:tcPr><w:gridSpan w:val="63"/></w:tcPr><w:p/></w:tc>)";
             const QByteArray row = "<w:tr>" + cell.repeated(1000) + "</w:tr>";
             return packageWith("<w:tbl>" + row.repeated(4) + "</w:tbl><w:p/>").toZip();
         },
         "a dokumentum táblázatai együtt több mint 200000 cellából állnak"},
        {"no body", [] { Package p = packageWith("<w:p/>"); p.setPart(QStringLiteral("word/document.xml"), "<w:document/>"); return p.toZip(); },
         "a(z) \"word/document.xml\" rész nem dokumentumszöveg"},
    };
    // Every row starts from the same saved model with text and a bookmark, so the checks after the
    // catch show that a failed load changes neither text, bookmarks nor the saved flag.
    for (const BadInput& row : rows) {
        SCOPED_TRACE(row.name);
        DocumentModel model;
        model.replaceText(0, 0, QStringLiteral("régi"));
        model.addBookmark(QStringLiteral("Ar_1"), 0, 4);
        model.setSaved(true);
        const QString file = path(QStringLiteral("rossz.dot"));
        // Every row writes the same file name, so the expected message is built from one path.
        writeBytes(file, row.bytes());
        try {
            loadDocumentFile(file, model);
            // Reached only when nothing was thrown; an exception of another type than FileError
            // leaves the test as an uncaught exception.
            ADD_FAILURE() << "no error";
        } catch (const FileError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("A(z) \"%1\" fájl nem olvasható: %2").arg(file, QString::fromUtf8(row.reason)));
        }
        EXPECT_EQ(model.text(), QStringLiteral("régi"));
        EXPECT_EQ(bookmarkTexts(model), QStringList{QStringLiteral("Ar_1=régi")});
        EXPECT_TRUE(model.isSaved());
    }
    DocumentModel model;
    try {
        // A path never written gives the same message prefix with the not-found reason.
        loadDocumentFile(path(QStringLiteral("nincs.dot")), model);
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("A(z) \"%1\" fájl nem olvasható: a fájl nem található").arg(path(QStringLiteral("nincs.dot"))));
    }
}

TEST_F(DocumentFile, FailedSaveLeavesTheOldFileWholeAndNoTemporaryFile)
{
    DocumentModel model;
    model.replaceText(0, 0, QStringLiteral("új"));
    const QString target = path(QStringLiteral("mappa.doc"));
    // The target is made a directory, so writing the document there must fail with the folder
    // reason.
    ASSERT_TRUE(QDir().mkdir(target));
    try {
        saveDocumentFile(model, target);
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("A(z) \"%1\" fájl nem írható: Ez egy mappa").arg(target));
    }
    // The parent folder does not exist; only the exception type is checked for this case.
    const QString missing = path(QStringLiteral("nincs/ilyen.doc"));
    EXPECT_THROW(saveDocumentFile(model, missing), FileError);

    const QString old = path(QStringLiteral("regi.doc"));
    writeBytes(old, "régi tartalom");
    // The old bytes are not a package, yet saving over them succeeds and the file then loads with
    // the new text.
    saveDocumentFile(model, old);
    DocumentModel again;
    loadDocumentFile(old, again);
    EXPECT_EQ(again.text(), QStringLiteral("új"));
    // QDir::Files leaves out directories, so mappa.doc is not listed, and a single entry shows
    // that neither the failed saves nor the good one left a temporary file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("regi.doc")});
}

// A contract saved over a writable file in a folder that takes no new file: the message says that the
// folder is what cannot be written, and the file keeps its bytes.
TEST_F(DocumentFile, SaveIntoReadOnlyFolderBlamesTheFolder)
{
    DocumentModel model;
    model.replaceText(0, 0, QStringLiteral("új"));
    const QString folder = path(QStringLiteral("zart"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString target = folder + QStringLiteral("/szerzodes.doc");
    // The file exists before readOnly takes hold, so afterwards the file is still writable while
    // the folder refuses new entries.
    writeBytes(target, "régi tartalom");
    const ReadOnlyFolder readOnly(folder);
    if (!readOnly.effective())
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    try {
        saveDocumentFile(model, target);
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("A(z) \"%1\" fájl nem menthető, mert a(z) \"%2\" mappa nem írható: Hozzáférés megtagadva")
                                   .arg(target, folder));
    }
    EXPECT_EQ(readBytes(target), QByteArray("régi tartalom"));
    // QDir::Hidden is added so a leftover temporary file would be listed even if its name starts
    // with a dot.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("szerzodes.doc")});
}

TEST_F(DocumentFile, LibreOfficeReadsWhatWasWritten)
{
    REQUIRE_EXTERNAL_TOOL(soffice, "soffice");
    DocumentModel model;
    load(QStringLiteral("a.dot"), packageWith(formattedBody).toZip(), model);
    // The "\r" ends a new first paragraph, which the converted text shows as "Kelt: Budapest" on a
    // line of its own.
    model.replaceText(0, 0, QStringLiteral("Kelt: Budapest\r"));
    saveDocumentFile(model, path(QStringLiteral("kesz.doc")));

    QProcess lo;
    // A fresh profile directory inside the temporary folder keeps the conversion apart from any
    // existing user settings.
    lo.start(soffice, {QStringLiteral("--headless"), QStringLiteral("-env:UserInstallation=file://") + path(QStringLiteral("profile")),
                       QStringLiteral("--convert-to"), QStringLiteral("txt:Text (encoded):UTF8"), path(QStringLiteral("kesz.doc")),
                       QStringLiteral("--outdir"), path(QStringLiteral("txt"))});
    // Waits at most 120000 ms, two minutes, for the conversion; a hang fails the test here.
    ASSERT_TRUE(lo.waitForFinished(120000));
    // The UTF-8 text export may begin with a byte order mark, U+FEFF, which is removed before
    // comparing.
    const QString text = QString::fromUtf8(readBytes(path(QStringLiteral("txt/kesz.txt")))).remove(QChar(0xFEFF));
    // The line break, the paragraph marks and the section break all become newlines while the tab
    // stays; bookmarks, the hidden one included, leave no trace in the text.
    EXPECT_EQ(text, QStringLiteral("Kelt: Budapest\ncégnév: ***\ta\nb\nÁr: 10.000.000 -Ft\nHelyrajzi szám\n1234/5\nvége\núj szakasz\n"));
}
