// The sample template family in sablonok/: every variant opens through the model with the party blocks,
// placeholders and field copies that the party-block expansion and the field grid rely on, and
// LibreOffice reads the same text and bookmarks.
#include "externaltool.h"
#include "qtprint.h"

#include "word/documentfile.h"
#include "word/documentmodel.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace word;

namespace {

// The checked-in family, read where it stands in the source tree.
const QString templates = QDir::cleanPath(QStringLiteral(LEXARO_TEST_DATA "/../../sablonok"));

QStringList names(const QList<BookmarkInfo>& list)
{
    QStringList out;
    for (const BookmarkInfo& b : list)
        out << b.name;
    return out;
}

QStringList bookmarkTexts(const DocumentModel& m)
{
    QStringList out;
    for (const BookmarkInfo& b : m.bookmarks(true))
        out << b.name + u'=' + m.text(b.start, b.end);
    return out;
}

struct VariantRow {
    const char* suffix;
    bool moreSellers;
    bool moreBuyers;
};

const VariantRow variants[] = {
    {"-egyesel-egyesvev", false, false},
    {"-egyesel-tobbesvev", false, true},
    {"-tobbesel-egyesvev", true, false},
    {"-tobbesel-tobbesvev", true, true},
};

} // namespace

class SampleVariant : public ::testing::TestWithParam<VariantRow> {};

TEST_P(SampleVariant, HoldsWhatTheExpansionAndTheFieldGridNeed)
{
    const VariantRow& v = GetParam();
    DocumentModel m;
    loadDocumentFile(templates + QStringLiteral("/adasveteli") + QString::fromUtf8(v.suffix) + QStringLiteral(".dot"), m);

    // The two blocks are the first two paragraphs; once cut, their two paragraph marks open the document.
    const auto jogisz = m.bookmark(QStringLiteral("Jogisz"));
    const auto termsz = m.bookmark(QStringLiteral("Termsz"));
    ASSERT_TRUE(jogisz && termsz);
    EXPECT_EQ(jogisz->start, 0);
    EXPECT_EQ(m.text(jogisz->end, termsz->start), QStringLiteral("\r"));
    EXPECT_EQ(m.text(termsz->end, termsz->end + 31), QStringLiteral("\rIngatlan adásvételi szerződés\r"));
    EXPECT_EQ(names(m.bookmarksInRange(jogisz->start, jogisz->end)),
              (QStringList{"Jogisz", "Cegnev_x", "Szekhely_x", "Cegjegyzekszam_x", "Adoszam_x", "Kepviselo_x"}));
    EXPECT_EQ(names(m.bookmarksInRange(termsz->start, termsz->end)),
              (QStringList{"Termsz", "Nev_x", "SzulNev_x", "AnyjaNeve_x", "SzulHely_x", "SzulIdo_x", "Lakcim_x", "SzemAzon_x"}));

    // Placeholders numbered from 1 without a gap, one slot per party of the variant.
    for (const auto& [slot, present] : {std::pair{"Eladó", true}, std::pair{"Eladó2", v.moreSellers},
                                        std::pair{"Vevő", true}, std::pair{"Vevő2", v.moreBuyers}}) {
        const QString s = QString::fromUtf8(slot);
        EXPECT_EQ(m.hasBookmark(s + QStringLiteral("_1")), present) << slot;
        EXPECT_EQ(m.hasBookmark(s + QStringLiteral("_2")), present) << slot;
        EXPECT_FALSE(m.hasBookmark(s + QStringLiteral("_3"))) << slot;
    }
    EXPECT_FALSE(m.hasBookmark(QStringLiteral("Eladó3_1")));

    // Contract fields with several copies, each "***" until filled.
    for (const char* field : {"Ar_1", "Ar_2", "Cim_1", "Cim_2", "Cim_3", "Hrsz_1", "Hrsz_2", "Hrsz_3", "Datum_1",
                              "Datum_2", "Hely_1", "Hely_2", "Alapterulet_1", "Alapterulet_2"}) {
        const auto b = m.bookmark(QString::fromUtf8(field));
        ASSERT_TRUE(b) << field;
        EXPECT_EQ(m.text(b->start, b->end), QStringLiteral("***")) << field;
    }
}

// The title, the headings and the signature lines as the styles and the paragraphs' own properties
// give them, and ordinary text justified at 12 points from the document defaults.
TEST_P(SampleVariant, ShowsTheTitleHeadingsAndSignatureLinesAsTheFileGivesThem)
{
    DocumentModel m;
    loadDocumentFile(templates + QStringLiteral("/adasveteli") + QString::fromLatin1(GetParam().suffix) + QStringLiteral(".dot"), m);
    struct Expected {
        const char* text;
        Qt::Alignment alignment;
        bool bold;
        double size;
        bool caps;
    };
    const Expected rows[] = {
        {"Ingatlan adásvételi szerződés", Qt::AlignHCenter, true, 16, true},
        {"1. Az ingatlan", Qt::AlignLeft, true, 13, false},
        {"............................................", Qt::AlignHCenter, false, 9, false},
        {"másrészről", Qt::AlignJustify, false, 12, false},
    };
    for (const Expected& row : rows) {
        QTextBlock block = m.document()->begin();
        while (block.isValid() && block.text() != QString::fromUtf8(row.text))
            block = block.next();
        ASSERT_TRUE(block.isValid()) << row.text;
        EXPECT_EQ(block.blockFormat().alignment(), row.alignment) << row.text;
        const QTextCharFormat f = block.begin().fragment().charFormat();
        EXPECT_EQ(f.fontWeight() >= QFont::Bold, row.bold) << row.text;
        EXPECT_EQ(f.fontPointSize(), row.size) << row.text;
        EXPECT_EQ(f.fontCapitalization() == QFont::AllUppercase, row.caps) << row.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Family, SampleVariant, ::testing::ValuesIn(variants),
                         [](const auto& info) { return "variant" + std::to_string(info.index); });

TEST(SampleFamily, StubAndNormalTemplateStandBesideTheVariants)
{
    EXPECT_TRUE(QFile::exists(templates + QStringLiteral("/adasveteli.sab")));
    DocumentModel normal;
    loadDocumentFile(templates + QStringLiteral("/Normal2003.dot"), normal);
    EXPECT_EQ(normal.text(), QString());
}

TEST(SampleFamily, LibreOfficeReadsTheSameTextAndBookmarks)
{
    REQUIRE_EXTERNAL_TOOL(soffice, "soffice");
    QTemporaryDir dir;
    const QString variant = templates + QStringLiteral("/adasveteli-tobbesel-tobbesvev.dot");
    QProcess lo;
    lo.start(soffice, {QStringLiteral("--headless"), QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profile")),
                       QStringLiteral("--convert-to"), QStringLiteral("docx:MS Word 2007 XML"), variant,
                       QStringLiteral("--outdir"), dir.path()});
    ASSERT_TRUE(lo.waitForFinished(120000));
    DocumentModel ours;
    DocumentModel theirs;
    loadDocumentFile(variant, ours);
    loadDocumentFile(dir.filePath(QStringLiteral("adasveteli-tobbesel-tobbesvev.docx")), theirs);
    EXPECT_EQ(theirs.text(), ours.text());
    EXPECT_EQ(bookmarkTexts(theirs), bookmarkTexts(ours));
}
