// The body form into the model and back out: what the model shows comes back as it went in, page and
// section breaks and merged cells take the model's own forms, kept objects return whole.
#include "bodytext.h"

#include "word/docx/docxfile.h"
#include "word/docx/modelbuilder.h"
#include "word/docx/modelextractor.h"

#include "word/documentmodel.h"

#include <QTextDocument>
#include <QTextTable>

#include <gtest/gtest.h>

using namespace word::docx;
using lexaro_test::bodyText;

namespace {

// Wraps a body-level fragment (paragraphs, tables, bookmark marks) in a w:document with the
// WordprocessingML namespace and parses it, so each fragment must be valid as direct children of
// w:body.
Body readBody(const char* body)
{
    return DocxFile::readDocumentXml(
        QByteArray(R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)") + body
            + "</w:body></w:document>",
        QStringLiteral("x.dot"));
}

// One round-trip case: a body fragment, the text the model should hold after building, and the
// body the extractor should give back; a null model skips the text check.
struct Mapping {
    const char* name;
    const char* xml;
    const char* model; // the model's text, "\r" for paragraph marks
    const char* back;  // the body extracted from the model
};

// In the page-break row, one w:p becomes the two model paragraphs "a\rb" and returns as one
// paragraph with {page} before b. The sectPr row puts "\f" after "I." ahead of its paragraph mark.
// The drawing and the column break each become one U+FFFC object character and return as {obj}.
// The table rows give no model text, so only their extracted bodies are compared.
const Mapping mappings[] = {
    {"runs, tabs, line breaks and bookmarks",
     R"(<w:p><w:r><w:t xml:space="preserve">Ár: </w:t></w:r><w:bookmarkStart w:id="0" w:name="Ar_1"/><w:r><w:rPr><w:b/></w:rPr><w:t>1</w:t><w:tab/><w:br/></w:r><w:bookmarkEnd w:id="0"/><w:bookmarkStart w:id="1" w:name="E"/><w:bookmarkEnd w:id="1"/></w:p>)",
     "Ár: 1\t\v", "Ár: <Ar_1>(b)1→↵</Ar_1><E></E>¶"},
    {"a bookmark over whole paragraphs",
     R"(<w:bookmarkStart w:id="3" w:name="Jogisz"/><w:p><w:r><w:t>a</w:t></w:r></w:p><w:p><w:r><w:t>b</w:t></w:r></w:p><w:bookmarkEnd w:id="3"/><w:p/>)",
     "a\rb\r", "<Jogisz>a¶b¶</Jogisz>¶"},
    {"a page break splits the paragraph",
     R"(<w:p><w:r><w:t>a</w:t><w:br w:type="page"/><w:t>b</w:t></w:r></w:p>)", "a\rb", "a¶{page}b¶"},
    {"a section break ends its paragraph's text",
     R"(<w:p><w:pPr><w:sectPr/></w:pPr><w:r><w:t>I.</w:t></w:r></w:p><w:p><w:r><w:t>II.</w:t></w:r></w:p>)", "I.\f\rII.", "I.§¶II.¶"},
    {"merged cells and a bookmark in a cell",
     R"(<w:tbl><w:tr><w:tc><w:tcPr><w:gridSpan w:val="2"/></w:tcPr><w:p><w:bookmarkStart w:id="4" w:name="Hrsz_1"/><w:r><w:t>12/3</w:t></w:r><w:bookmarkEnd w:id="4"/></w:p></w:tc></w:tr><w:tr><w:tc><w:p><w:r><w:t>a</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>b</w:t></w:r></w:p></w:tc></w:tr></w:tbl><w:p/>)",
     nullptr, "[<Hrsz_1>12/3</Hrsz_1>¶|a¶‖b¶]¶"},
    {"a table that opens the document",
     R"(<w:tbl><w:tr><w:tc><w:p><w:r><w:t>a</w:t></w:r></w:p></w:tc></w:tr></w:tbl><w:p><w:r><w:t>b</w:t></w:r></w:p>)", nullptr, "[a¶]b¶"},
    {"kept objects and column breaks",
     R"(<w:p><w:r><w:t>x</w:t></w:r><w:r><w:drawing/></w:r><w:r><w:br w:type="column"/></w:r></w:p>)", "x\uFFFC\uFFFC", "x{obj}{obj}¶"},
};

// Stateless fixture: each instance takes one Mapping row through GetParam().
class ModelMapping : public ::testing::TestWithParam<Mapping> {};

} // namespace

TEST_P(ModelMapping, BodyComesBackOutOfTheModel)
{
    word::DocumentModel model;
    ModelBuilder::build(readBody(GetParam().xml), model);
    // Only rows that give a model text are checked here; the round-trip check below runs for every
    // row.
    if (GetParam().model) {
        EXPECT_EQ(model.text(), QString::fromUtf8(GetParam().model));
    }
    EXPECT_EQ(bodyText(ModelExtractor::extract(model).blocks), QString::fromUtf8(GetParam().back));
}

// Cases are named row0, row1 and so on by their index, because the rows' names hold spaces that
// gtest does not accept in test names.
INSTANTIATE_TEST_SUITE_P(Fragments, ModelMapping, ::testing::ValuesIn(mappings),
                         [](const auto& info) { return "row" + std::to_string(info.index); });

TEST(ModelMappingEdits, TextTypedAfterAKeptRunTakesItsPropertiesAndBookmarksMovedByEditsAreWritten)
{
    word::DocumentModel model;
    ModelBuilder::build(readBody(R"(<w:p><w:r><w:rPr><w:color w:val="FF0000"/></w:rPr><w:t>piros</w:t></w:r><w:bookmarkStart w:id="0" w:name="Ar_1"/><w:r><w:t>***</w:t></w:r><w:bookmarkEnd w:id="0"/></w:p>)"), model);
    // Position 0 is before "piros", so the bookmark and everything after it shift by the three
    // inserted characters.
    model.replaceText(0, 0, QStringLiteral("Új "));
    const Body body = ModelExtractor::extract(model);
    EXPECT_EQ(bodyText(body.blocks), QStringLiteral("Új piros<Ar_1>***</Ar_1>¶"));
    // The first content item still carries the red colour and holds "Új piros", so the typed text
    // joined the kept run and did not start a run of its own.
    EXPECT_EQ(std::get<Paragraph>(body.blocks[0].item).content[0].keptProperties, QByteArray(R"(<w:color w:val="FF0000"/>)"));
}

namespace {

// Every table of the frame tree in document order: its first position, size and each cell's place, spans
// and first position, nested tables within their cell.
QString tableStructure(const QTextFrame& frame)
{
    // Builds text such as "[7 2x3: 0,0/1x2@7 ...]": the table's first position, its rows x
    // columns, then for each cell its row,column/rowSpan x columnSpan@first position.
    QString s;
    for (QTextFrame* child : frame.childFrames()) {
        auto* table = qobject_cast<QTextTable*>(child);
        // Frames that are not tables are walked through, so tables inside them are still listed in
        // document order.
        if (!table) {
            s += tableStructure(*child);
            continue;
        }
        s += QStringLiteral("[%1 %2x%3:").arg(table->firstPosition()).arg(table->rows()).arg(table->columns());
        for (int r = 0; r < table->rows(); ++r)
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                // cellAt gives the merged cell for every grid slot it covers; listing it only at
                // its own top-left slot reports each merged cell once.
                if (cell.row() == r && cell.column() == c)
                    s += QStringLiteral(" %1,%2/%3x%4@%5").arg(r).arg(c).arg(cell.rowSpan()).arg(cell.columnSpan()).arg(cell.firstPosition());
            }
        // Tables nested in this table's cells are written before its closing bracket.
        s += tableStructure(*table) + u']';
    }
    return s;
}

} // namespace

// Tables with merged cells, one nested in a merged cell, and bookmarks around and inside them: the
// model's tables, cells and positions as the text engine gives them cell by cell.
TEST(ModelMappingTables, MergedCellsStandWhereTheirGridPutsThem)
{
    // Two tables with merged cells, a three-column table nested in a merged cell of the first, and
    // bookmarks before, inside and after them.
    const char* xml =
        R"(<w:p><w:bookmarkStart w:id="0" w:name="Elotte_1"/><w:r><w:t>előtte</w:t></w:r><w:bookmarkEnd w:id="0"/></w:p>)"
        R"(<w:tbl><w:tr><w:tc><w:tcPr><w:gridSpan w:val="2"/></w:tcPr><w:p><w:r><w:t>ab</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>c</w:t></w:r></w:p></w:tc></w:tr>)"
        R"(<w:tr><w:tc><w:p><w:r><w:t>d</w:t></w:r></w:p></w:tc><w:tc><w:tcPr><w:gridSpan w:val="2"/></w:tcPr>)"
        R"(<w:tbl><w:tr><w:tc><w:p><w:r><w:t>e</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>f</w:t></w:r></w:p></w:tc><w:tc><w:p/></w:tc></w:tr>)"
        R"(<w:tr><w:tc><w:tcPr><w:gridSpan w:val="3"/></w:tcPr><w:p><w:bookmarkStart w:id="1" w:name="Belul_1"/><w:r><w:t>g</w:t></w:r><w:bookmarkEnd w:id="1"/></w:p></w:tc></w:tr></w:tbl>)"
        R"(<w:p><w:r><w:t>h</w:t></w:r></w:p></w:tc></w:tr></w:tbl>)"
        R"(<w:p><w:r><w:t>köztük</w:t></w:r></w:p>)"
        R"(<w:tbl><w:tr><w:tc><w:p><w:r><w:t>i</w:t></w:r></w:p></w:tc><w:tc><w:tcPr><w:gridSpan w:val="3"/></w:tcPr><w:p><w:r><w:t>j</w:t></w:r></w:p></w:tc></w:tr>)"
        R"(<w:tr><w:tc><w:tcPr><w:gridSpan w:val="4"/></w:tcPr><w:p><w:bookmarkStart w:id="2" w:name="Sor_1"/><w:r><w:t>k</w:t></w:r><w:bookmarkEnd w:id="2"/></w:p></w:tc></w:tr></w:tbl>)"
        R"(<w:p><w:bookmarkStart w:id="3" w:name="Utana_1"/><w:r><w:t>utána</w:t></w:r><w:bookmarkEnd w:id="3"/></w:p>)";
    word::DocumentModel model;
    ModelBuilder::build(readBody(xml), model);
    // "előtte" fills positions 0-5 and its paragraph mark 6, so the first table starts at 7; "ab"
    // at 7 plus its mark puts "c" at 10. The nested table starts at 15, one past its cell's first
    // position 14.
    EXPECT_EQ(tableStructure(*model.document()->rootFrame()), QStringLiteral("[7 2x3: 0,0/1x2@7 0,2/1x1@10 1,0/1x1@12 1,1/1x2@14"
                             "[15 2x3: 0,0/1x1@15 0,1/1x1@17 0,2/1x1@19 1,0/1x3@20]]"
                             "[31 2x4: 0,0/1x1@31 0,1/1x3@33 1,0/1x4@35]"));
    QStringList bookmarks;
    for (const word::BookmarkInfo& b : model.bookmarks())
        bookmarks << QStringLiteral("%1 %2-%3 %4").arg(b.name).arg(b.start).arg(b.end).arg(model.text(b.start, b.end));
    // Bookmark ranges are model positions: Belul_1 at 20-21 covers the "g" that starts the nested
    // table's merged last-row cell at 20.
    EXPECT_EQ(bookmarks.join(u';'), QStringLiteral("Elotte_1 0-6 előtte;Belul_1 20-21 g;Sor_1 35-36 k;Utana_1 37-42 utána"));
    // In the extracted body, "|" separates rows and "‖" separates cells. The nested table sits
    // inside the second row's merged cell, ahead of that cell's "h¶".
    EXPECT_EQ(bodyText(ModelExtractor::extract(model).blocks), QStringLiteral("<Elotte_1>előtte</Elotte_1>¶[ab¶‖c¶|d¶‖[e¶‖f¶‖¶|<Belul_1>g</Belul_1>¶]h¶]"
                             "köztük¶[i¶‖j¶|<Sor_1>k</Sor_1>¶]<Utana_1>utána</Utana_1>¶"));
}
