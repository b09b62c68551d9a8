// The body form into the model and back out: what the model shows comes back as it went in, page and
// section breaks and merged cells take the model's own forms, kept objects return whole.
#include "bodytext.h"

#include "word/docx/docxfile.h"
#include "word/docx/modelbuilder.h"
#include "word/docx/modelextractor.h"

#include "word/documentmodel.h"

#include <gtest/gtest.h>

using namespace word::docx;
using lexaro_test::bodyText;

namespace {

Body readBody(const char* body)
{
    return DocxFile::readDocumentXml(
        QByteArray(R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)") + body
            + "</w:body></w:document>",
        QStringLiteral("x.dot"));
}

struct Mapping {
    const char* name;
    const char* xml;
    const char* model; // the model's text, "\r" for paragraph marks
    const char* back;  // the body extracted from the model
};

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

class ModelMapping : public ::testing::TestWithParam<Mapping> {};

} // namespace

TEST_P(ModelMapping, BodyComesBackOutOfTheModel)
{
    word::DocumentModel model;
    ModelBuilder::build(readBody(GetParam().xml), model);
    if (GetParam().model) {
        EXPECT_EQ(model.text(), QString::fromUtf8(GetParam().model));
    }
    EXPECT_EQ(bodyText(ModelExtractor::extract(model).blocks), QString::fromUtf8(GetParam().back));
}

INSTANTIATE_TEST_SUITE_P(Fragments, ModelMapping, ::testing::ValuesIn(mappings),
                         [](const auto& info) { return "row" + std::to_string(info.index); });

TEST(ModelMappingEdits, TextTypedAfterAKeptRunTakesItsPropertiesAndBookmarksMovedByEditsAreWritten)
{
    word::DocumentModel model;
    ModelBuilder::build(readBody(R"(<w:p><w:r><w:rPr><w:color w:val="FF0000"/></w:rPr><w:t>piros</w:t></w:r><w:bookmarkStart w:id="0" w:name="Ar_1"/><w:r><w:t>***</w:t></w:r><w:bookmarkEnd w:id="0"/></w:p>)"), model);
    model.replaceText(0, 0, QStringLiteral("Új "));
    const Body body = ModelExtractor::extract(model);
    EXPECT_EQ(bodyText(body.blocks), QStringLiteral("Új piros<Ar_1>***</Ar_1>¶"));
    EXPECT_EQ(std::get<Paragraph>(body.blocks[0].item).content[0].keptProperties, QByteArray(R"(<w:color w:val="FF0000"/>)"));
}
