// Pages, tables and indents as the file gives them, in the view and in the printout, measured against
// the file's own values and against LibreOffice's rendering of the same file.
#include "qtprint.h"
#include "rendering.h"

#include "word/docx/lookmapping.h"
#include "word/docx/package.h"
#include "word/docx/skeleton.h"
#include "word/documenteditor.h"
#include "word/documentfile.h"
#include "word/documentmodel.h"
#include "word/documentprinter.h"
#include "word/documentview.h"
#include "word/ruler.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextTable>

#include <gtest/gtest.h>

using namespace word;

namespace {

const char* const wordNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

// US Letter with margins of four sizes, so that no default can pass for them: 90, 50, 60 and 72 points.
const char* const letterSection =
    R"(<w:sectPr><w:pgSz w:w="12240" w:h="15840"/>)"
    R"(<w:pgMar w:top="1000" w:right="1200" w:bottom="1440" w:left="1800" w:header="708" w:footer="708" w:gutter="0"/></w:sectPr>)";

QByteArray paragraph(const QByteArray& text, const QByteArray& pPr = {}, const QByteArray& rPr = {})
{
    return "<w:p>" + (pPr.isEmpty() ? QByteArray() : "<w:pPr>" + pPr + "</w:pPr>") + "<w:r>"
        + (rPr.isEmpty() ? QByteArray() : "<w:rPr>" + rPr + "</w:rPr>") + R"(<w:t xml:space="preserve">)" + text
        + "</w:t></w:r></w:p>";
}

// A table of `rows`, each a list of cell texts (empty: an empty paragraph), over `grid` twips; with
// `cellWidths` each cell gives its grid column's width as its own.
QByteArray table(const QList<QList<QByteArray>>& rows, const QList<int>& grid, const QByteArray& tblPr = {},
                 bool cellWidths = false)
{
    QByteArray out = R"(<w:tbl><w:tblPr><w:tblW w:w="0" w:type="auto"/>)" + tblPr
        + R"(<w:tblBorders><w:top w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:left w:val="single" w:sz="4" w:space="0" w:color="auto"/>)"
          R"(<w:bottom w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:right w:val="single" w:sz="4" w:space="0" w:color="auto"/>)"
          R"(<w:insideH w:val="single" w:sz="4" w:space="0" w:color="auto"/><w:insideV w:val="single" w:sz="4" w:space="0" w:color="auto"/>)"
          R"(</w:tblBorders></w:tblPr><w:tblGrid>)";
    for (int w : grid)
        out += R"(<w:gridCol w:w=")" + QByteArray::number(w) + R"("/>)";
    out += "</w:tblGrid>";
    for (const auto& row : rows) {
        out += "<w:tr>";
        for (int c = 0; c < row.size(); ++c) {
            const QByteArray width = cellWidths ? R"(<w:tcW w:w=")" + QByteArray::number(grid.value(c)) + R"(" w:type="dxa"/>)"
                                                : QByteArray(R"(<w:tcW w:w="0" w:type="auto"/>)");
            out += "<w:tc><w:tcPr>" + width + "</w:tcPr>" + (row[c].isEmpty() ? QByteArray("<w:p/>") : paragraph(row[c])) + "</w:tc>";
        }
        out += "</w:tr>";
    }
    return out + "</w:tbl>";
}

QByteArray documentXml(const QByteArray& body, const char* section = letterSection)
{
    return QByteArray(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:document xmlns:w=")") + wordNamespace
        + "\"><w:body>" + body + section + "</w:body></w:document>";
}

struct PageLayout : testing::Test {
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString& name) const { return dir.filePath(name); }

    // Writes `body` as a document file (the skeleton's styles: Times New Roman 12 points, 6 points after
    // each paragraph) and opens it in a view.
    void open(const QByteArray& body, const char* section = letterSection)
    {
        docx::Package p = docx::Skeleton::package();
        p.setPart(QStringLiteral("word/document.xml"), documentXml(body, section));
        QFile f(path(QStringLiteral("in.docx")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(p.toZip());
        f.close();
        view.reset();
        model = std::make_shared<DocumentModel>();
        loadDocumentFile(path(QStringLiteral("in.docx")), *model);
        view = std::make_unique<DocumentView>(model);
        view->resize(900, 700);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }

    // The sample contract variant of the template family.
    void openSample()
    {
        view.reset();
        model = std::make_shared<DocumentModel>();
        loadDocumentFile(samplePath(), *model);
        view = std::make_unique<DocumentView>(model);
        view->resize(900, 700);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }
    static QString samplePath()
    {
        return QDir::cleanPath(QStringLiteral(LEXARO_TEST_DATA "/../../sablonok/adasveteli-egyesel-egyesvev.dot"));
    }

    QTextDocument* doc() const { return model->document(); }
    QTextBlock blockOf(const QString& text) const { return doc()->find(text).block(); }
    // Where the view draws the first character of `text`, in points from the text column's left edge
    // (the edge of a paragraph without indents).
    double viewLeft(const QString& text) const
    {
        QTextCursor at(doc());
        at.setPosition(doc()->find(text).selectionStart());
        QTextCursor plain(doc());
        plain.setPosition(doc()->find(QStringLiteral("Kezdet")).selectionStart());
        return (view->editor()->cursorRect(at).left() - view->editor()->cursorRect(plain).left()) / docx::pixelsPerTwip() / 20.0;
    }
    // Where the view draws the line of `text`, in points from the top of the editor's viewport.
    double viewTop(const QString& text) const
    {
        QTextCursor at(doc());
        at.setPosition(doc()->find(text).selectionStart());
        return view->editor()->cursorRect(at).top() / docx::pixelsPerTwip() / 20.0;
    }

    PdfText printed()
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path(QStringLiteral("printed.pdf")));
        printDocumentOn(*model, printer);
        return pdfText(path(QStringLiteral("printed.pdf")));
    }
    PdfText libreOffice()
    {
        const QString pdf = libreOfficePdf(path(QStringLiteral("in.docx")), path(QStringLiteral("lo")));
        EXPECT_FALSE(pdf.isEmpty());
        return pdfText(pdf);
    }

    QTemporaryDir dir;
    std::shared_ptr<DocumentModel> model;
    std::unique_ptr<DocumentView> view;
};

// Rows of `image` inside `area` that are dark over most of its width, grouped: how many lines are drawn.
int horizontalLines(const QImage& image, const QRect& area)
{
    int lines = 0;
    bool inLine = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int dark = 0;
        for (int x = area.left(); x <= area.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
        const bool full = dark > area.width() * 0.8;
        lines += full && !inLine;
        inLine = full;
    }
    return lines;
}

// The fixture: a first paragraph with space before it; a table of 3400 and 5600 twips whose cells say
// so; an empty table; a paragraph indented 36 points left of the text column and one whose first line
// hangs 18 points left of it; a table laid out from right to left; double and single underlines.
QByteArray fixtureBody()
{
    return paragraph("Kezdet", R"(<w:spacing w:before="480"/>)")
        + table({{"Bal", "Jobb"}, {"Masodik", "sor"}}, {3400, 5600}, {}, true)
        + table({{"", ""}, {"", ""}}, {2000, 3000})
        + paragraph("Kilogo szoveg", R"(<w:ind w:left="-720"/>)")
        + paragraph("unchecked: alpha beta", R"(<w:ind w:left="0" w:hanging="360"/>)")
        + table({{"Cimke", "Ertek"}}, {3000, 4000}, "<w:bidiVisual/>", true)
        + paragraph("Kettos", {}, R"(<w:u w:val="double"/>)")
        + paragraph("Egyszeres", {}, R"(<w:u w:val="single"/>)");
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// The view

TEST_F(PageLayout, ViewLaysOutColumnsIndentsAndTheFirstSpaceAsTheFileSays)
{
    open(fixtureBody());
    // Columns start where the grid says, the cell's text 108 twips (5.4 points) inside its column.
    EXPECT_NEAR(viewLeft(QStringLiteral("Bal")), 5.4, 0.5);
    EXPECT_NEAR(viewLeft(QStringLiteral("Jobb")) - viewLeft(QStringLiteral("Bal")), 170, 0.5);
    EXPECT_NEAR(viewLeft(QStringLiteral("sor")) - viewLeft(QStringLiteral("Masodik")), 170, 0.5);
    // The empty table keeps its columns and rows.
    QTextTable* empty = nullptr;
    for (QTextFrame* f : doc()->rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f); t && t->cellAt(0, 0).firstCursorPosition().block().text().isEmpty())
            empty = t;
    ASSERT_NE(empty, nullptr);
    const QRect first = view->editor()->cursorRect(empty->cellAt(0, 0).firstCursorPosition());
    const QRect second = view->editor()->cursorRect(empty->cellAt(0, 1).firstCursorPosition());
    const QRect below = view->editor()->cursorRect(empty->cellAt(1, 0).firstCursorPosition());
    EXPECT_NEAR((second.left() - first.left()) / docx::pixelsPerTwip(), 2000, 20);
    EXPECT_GE(below.top() - first.top(), first.height());
    const QRectF frame = doc()->documentLayout()->frameBoundingRect(empty);
    EXPECT_NEAR((frame.width() - empty->format().leftMargin()) / docx::pixelsPerTwip(), 5000, 60);

    // Indents that reach left of the text column are drawn there, whole.
    EXPECT_NEAR(viewLeft(QStringLiteral("Kilogo")), -36, 0.5);
    EXPECT_NEAR(viewLeft(QStringLiteral("unchecked")), -18, 0.5);
    QTextCursor hanging(doc());
    hanging.setPosition(doc()->find(QStringLiteral("unchecked")).selectionStart());
    EXPECT_GE(view->editor()->cursorRect(hanging).left(), 0);
    EXPECT_GE(view->ruler()->origin(), int(36 * 20 * docx::pixelsPerTwip())); // the ruler counts from the text column

    // The table from right to left: its first column stands at the right.
    EXPECT_NEAR(viewLeft(QStringLiteral("Cimke")) - viewLeft(QStringLiteral("Ertek")), 200, 0.5);

    // The first paragraph's 24 points before it stand above it.
    EXPECT_NEAR(viewTop(QStringLiteral("Kezdet")) - doc()->documentMargin() / docx::pixelsPerTwip() / 20.0, 24, 0.5);
}

TEST_F(PageLayout, ViewDrawsDoubleUnderlinesTwice)
{
    open(fixtureBody());
    const QImage shot = view->editor()->viewport()->grab().toImage();
    for (const auto& [word, lines] : {std::pair{"Kettos", 2}, std::pair{"Egyszeres", 1}}) {
        const QTextCursor found = doc()->find(QString::fromLatin1(word));
        QTextCursor start(doc()), end(doc());
        start.setPosition(found.selectionStart() + 1);
        end.setPosition(found.selectionEnd() - 1);
        const QRect a = view->editor()->cursorRect(start);
        const QRect b = view->editor()->cursorRect(end);
        const QRect underArea(a.left(), a.top() + a.height() * 3 / 4, b.left() - a.left(), a.height() / 2 + 4);
        EXPECT_EQ(horizontalLines(shot, underArea), lines) << word;
    }
}

TEST_F(PageLayout, IndentsTablesAndMirroredColumnsAreWrittenBackAsRead)
{
    open(fixtureBody());
    // A paragraph indented into the margin, edited, keeps its indent.
    QTextCursor c(doc());
    c.setPosition(doc()->find(QStringLiteral("szoveg")).selectionEnd());
    view->editor()->setTextCursor(c);
    view->editor()->setFocus();
    QTest::keyClicks(view->editor(), QStringLiteral("ek"));
    ASSERT_TRUE(doc()->find(QStringLiteral("szovegek")).hasSelection());
    saveDocumentFile(*model, path(QStringLiteral("out.docx")));
    QFile f(path(QStringLiteral("out.docx")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray xml = docx::Package::fromZip(f.readAll(), QStringLiteral("out.docx")).part(QStringLiteral("word/document.xml"));
    EXPECT_TRUE(xml.contains(R"(<w:p><w:pPr><w:ind w:left="-720"/></w:pPr><w:r><w:t>Kilogo szovegek</w:t></w:r></w:p>)"))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(R"(<w:ind w:left="0" w:hanging="360"/>)")) << xml.toStdString();
    // The mirrored table's cells go back in the file's order, the first one first.
    const int cimke = int(xml.indexOf("Cimke"));
    const int ertek = int(xml.indexOf("Ertek"));
    EXPECT_TRUE(cimke > 0 && cimke < ertek) << xml.toStdString();
    EXPECT_TRUE(xml.contains(R"(<w:tblGrid><w:gridCol w:w="3400"/><w:gridCol w:w="5600"/></w:tblGrid>)"));
    EXPECT_TRUE(xml.contains(R"(<w:u w:val="double"/>)"));

    // Opened again, it shows as before.
    open(fixtureBody());
    loadDocumentFile(path(QStringLiteral("out.docx")), *model);
    EXPECT_NEAR(viewLeft(QStringLiteral("Kilogo")), -36, 0.5);
    EXPECT_NEAR(viewLeft(QStringLiteral("Cimke")) - viewLeft(QStringLiteral("Ertek")), 200, 0.5);
}

TEST_F(PageLayout, SampleContractTableIsAsWideAsItsGrid)
{
    openSample();
    QTextTable* table = nullptr;
    for (QTextFrame* f : doc()->rootFrame()->childFrames())
        if (!table)
            table = qobject_cast<QTextTable*>(f);
    ASSERT_NE(table, nullptr);
    // 3400 and 5600 twips: 450 points, as LibreOffice draws it.
    EXPECT_NEAR((doc()->documentLayout()->frameBoundingRect(table).width() - table->format().leftMargin())
                    / docx::pixelsPerTwip() / 20.0, 450, 2);
    const QRect label = view->editor()->cursorRect(table->cellAt(0, 0).firstCursorPosition());
    const QRect value = view->editor()->cursorRect(table->cellAt(0, 1).firstCursorPosition());
    EXPECT_NEAR((value.left() - label.left()) / docx::pixelsPerTwip() / 20.0, 170, 0.5);
}

// ---------------------------------------------------------------------------------------------------
// The printout, and LibreOffice's rendering of the same file

TEST_F(PageLayout, PrintoutIsOnTheSectionsPageAsLibreOfficeLaysItOut)
{
    REQUIRE_TOOL("pdftotext");
    open(fixtureBody());
    const PdfText ours = printed();
    // US Letter, the text column 90 points from the left and 50 from the top.
    EXPECT_NEAR(ours.pageWidth, 612, 0.5);
    EXPECT_NEAR(ours.pageHeight, 792, 0.5);
    EXPECT_NEAR(ours.word(QStringLiteral("Kezdet")).left, 90, 0.5);
    // Nothing the document does not hold: no page number.
    EXPECT_EQ(ours.texts(), QStringList({"Kezdet", "Bal", "Masodik", "Jobb", "sor", "Kilogo", "szoveg", "unchecked:", "alpha",
                                         "beta", "Ertek", "Kettos", "Egyszeres", "Cimke"}));
    const auto left = [](const PdfText& t, const char* w) { return t.word(QString::fromLatin1(w)).left; };
    const auto checkAgainst = [&](const PdfText& expected, double tolerance, const char* who) {
        SCOPED_TRACE(who);
        for (const char* w : {"Kezdet", "Bal", "Kilogo", "unchecked:", "Cimke", "Ertek"})
            EXPECT_NEAR(left(ours, w), left(expected, w), tolerance) << w;
        // The first paragraph's space before it, below the top margin.
        EXPECT_NEAR(ours.word(QStringLiteral("Kezdet")).top, expected.word(QStringLiteral("Kezdet")).top, 1.0);
    };
    // The file's own values: the margins, the grid, the cell margin, the indents.
    PdfText file;
    file.words = {{QStringLiteral("Kezdet"), 90, 50 + 24 - 0.1}, {QStringLiteral("Bal"), 95.4}, {QStringLiteral("Jobb"), 265.4},
                  {QStringLiteral("sor"), 265.4}, {QStringLiteral("Kilogo"), 54}, {QStringLiteral("unchecked:"), 72},
                  {QStringLiteral("Cimke"), 295.4}, {QStringLiteral("Ertek"), 95.4}};
    checkAgainst(file, 0.5, "the file's values");
    // The grid's second column (LibreOffice narrows this table of the skeleton's styles to its text; the
    // sample contract's table below is compared with LibreOffice).
    EXPECT_NEAR(left(ours, "Jobb"), 265.4, 0.5);
    EXPECT_NEAR(left(ours, "sor"), 265.4, 0.5);
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty() && qgetenv("CI") != "true")
        return;
    REQUIRE_TOOL("soffice");
    const PdfText lo = libreOffice();
    EXPECT_NEAR(lo.pageWidth, ours.pageWidth, 0.5);
    EXPECT_NEAR(lo.pageHeight, ours.pageHeight, 0.5);
    checkAgainst(lo, 1.0, "LibreOffice");
}

TEST_F(PageLayout, PrintoutDrawsDoubleUnderlinesTwice)
{
    REQUIRE_TOOL("pdftotext");
    REQUIRE_TOOL("pdftoppm");
    open(fixtureBody());
    const PdfText ours = printed();
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("144"), QStringLiteral("-png"),
                                               QStringLiteral("-singlefile"), path(QStringLiteral("printed.pdf")),
                                               path(QStringLiteral("page"))});
    ASSERT_TRUE(render.waitForFinished(60000));
    const QImage page(path(QStringLiteral("page.png")));
    ASSERT_FALSE(page.isNull());
    for (const auto& [word, lines] : {std::pair{"Kettos", 2}, std::pair{"Egyszeres", 1}}) {
        const PdfWord w = ours.word(QString::fromLatin1(word));
        ASSERT_FALSE(w.text.isEmpty()) << word;
        const double dots = 2; // 144 dots per inch
        const QRect area(int((w.left + 2) * dots), int((w.top + (w.bottom - w.top) * 0.7) * dots),
                         int((w.right - w.left - 4) * dots), int((w.bottom - w.top) * 0.6 * dots));
        EXPECT_EQ(horizontalLines(page, area), lines) << word;
    }
}

TEST_F(PageLayout, LongDocumentPrintsItsPagesWithoutNumbers)
{
    REQUIRE_TOOL("pdftotext");
    QByteArray body;
    for (int i = 1; i <= 80; ++i)
        body += paragraph("Sor" + QByteArray::number(i));
    open(body);
    const PdfText ours = printed();
    ASSERT_EQ(ours.words.size(), 80) << ours.texts().join(u' ').toStdString();
    int pages = 0;
    for (const PdfWord& w : ours.words) {
        pages = std::max(pages, w.page);
        EXPECT_GE(w.top, 50 - 3) << w.text.toStdString();
        EXPECT_LE(w.bottom, 792 - 72 + 1) << w.text.toStdString();
        EXPECT_NEAR(w.left, 90, 0.5) << w.text.toStdString();
    }
    EXPECT_GE(pages, 2);
    // Each line once, in order: a line at a page's end is not printed on the next page too.
    for (int i = 0; i < ours.words.size(); ++i)
        EXPECT_EQ(ours.words[i].text, QStringLiteral("Sor%1").arg(i + 1));
}

TEST_F(PageLayout, SampleContractPrintsItsTableAsLibreOfficeDoes)
{
    REQUIRE_TOOL("pdftotext");
    REQUIRE_TOOL("soffice");
    openSample();
    const PdfText ours = printed();
    QFile::copy(samplePath(), path(QStringLiteral("minta.docx")));
    const QString loPdf = libreOfficePdf(path(QStringLiteral("minta.docx")), path(QStringLiteral("lo")));
    ASSERT_FALSE(loPdf.isEmpty());
    const PdfText lo = pdfText(loPdf);
    EXPECT_NEAR(ours.pageWidth, lo.pageWidth, 0.5);
    EXPECT_NEAR(ours.pageHeight, lo.pageHeight, 0.5);
    // The same words (pdftotext reads a row of side-by-side cells in an order of its own).
    QStringList ourWords = ours.texts(), loWords = lo.texts();
    ourWords.sort();
    loWords.sort();
    EXPECT_EQ(ourWords, loWords);
    // The table's label column and its value column, where LibreOffice draws the grid of 170 and 280
    // points: "Helyrajzi" starts the second row's label, "***" the values after the first row's.
    for (const char* w : {"Helyrajzi", "Alapterülete", "Tulajdoni"})
        EXPECT_NEAR(ours.word(QString::fromUtf8(w)).left, lo.word(QString::fromUtf8(w)).left, 1.0) << w;
    const auto value = [](const PdfText& t) { // "Helyrajzi száma ***"
        const PdfWord w = t.words.value(int(t.texts().indexOf(QStringLiteral("Helyrajzi"))) + 2);
        EXPECT_EQ(w.text, QStringLiteral("***"));
        return w.left;
    };
    EXPECT_NEAR(value(ours), value(lo), 1.0);
    EXPECT_NEAR(value(ours) - ours.word(QStringLiteral("Helyrajzi")).left, 170, 0.5);
}
