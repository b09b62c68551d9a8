// The party-block expansion on small documents: where the blocks go, the names and texts of the
// pasted field bookmarks, and where a missing bookmark ends it; then on the sample template family.
#include "partyfixture.h"

#include "paletteopendialog.h"

#include "word/documentfile.h"

#include <algorithm>

namespace {

// Two leading characters, a legal block Jogisz with field C_x, and a natural block Termsz with
// field N_x. When the expansion runs through, the blocks and the two characters go: an empty party
// list turns Blocks + "Rest …" into "Rest [e]". The rows where a slot ends early keep "xx".
const QString Blocks = QStringLiteral("xx{Jogisz|J {C_x|c}}{Termsz|T {N_x|n}}");

// Placeholders Vevő_1 to Vevő_10 one after another.
QString tenPlaces()
{
    QString out = Blocks;
    // Ten places, one more than the expansion fills, so the tenth shows the limit.
    for (int n = 1; n <= 10; ++n)
        out += QStringLiteral("{Vevő_%1|[%1]}").arg(n);
    return out;
}

// The expected bookmarks field_n=*** for n from `from` to `to` inclusive; copies("Vevő_C", 1, 9)
// gives Vevő_C_1=*** through Vevő_C_9=***.
QStringList copies(const char* field, int from, int to)
{
    QStringList out;
    for (int n = from; n <= to; ++n)
        out << QStringLiteral("%1_%2=***").arg(QString::fromUtf8(field)).arg(n);
    return out;
}

// One document case: the markup the fixture hosts, the party list for globlist, and the expected
// text and bookmarks in document order as name=text.
struct ExpansionRow {
    const char* name;
    QString markup;
    Parties parties;
    QString text;
    QStringList bookmarks;
};

// Failure messages name the row.
void PrintTo(const ExpansionRow& r, std::ostream* os)
{
    *os << r.name;
}

// The seller is a legal person and the buyer a natural one.
const Parties EladóLegalVevőNatural = {{QStringLiteral("Eladó"), true}, {QStringLiteral("Vevő"), false}};

// Worked case for the first row: Eladó is legal, so its block "Cég: {Cegnev_x|cégnév}" replaces
// Eladó_1 and Eladó_2. Its field is renamed Eladó_Cegnev_1 and _2, with the text ***. Vevő is
// natural and gets "Név: ***" as Vevő_Nev_1. A field named Nev_1 likewise takes the place number,
// and a gap after Vevő_1 leaves Vevő_3 alone.
const ExpansionRow expansionRows[] = {
    {"EachBlockGoesToItsPartiesPlaces",
     QStringLiteral("xx{Jogisz|Cég: {Cegnev_x|cégnév}}{Termsz|Név: {Nev_x|név}}Eladó: {Eladó_1|[e1]} és {Eladó_2|[e2]}\r"
                    "Vevő: {Vevő_1|[v1]}"),
     EladóLegalVevőNatural, QStringLiteral("Eladó: Cég: *** és Cég: ***\rVevő: Név: ***"),
     {QStringLiteral("Eladó_Cegnev_1=***"), QStringLiteral("Eladó_Cegnev_2=***"), QStringLiteral("Vevő_Nev_1=***")}},
    {"NoLegalBlockLeavesTheDocumentUnchanged", QStringLiteral("ab{Termsz|T {N_x|n}}{Vevő_1|[v]}"), EladóLegalVevőNatural,
     QStringLiteral("abT n[v]"), {QStringLiteral("Termsz=T n"), QStringLiteral("N_x=n"), QStringLiteral("Vevő_1=[v]")}},
    {"AnEmptyPartyListOnlyRemovesTheBlocks", Blocks + QStringLiteral("Rest {Eladó_1|[e]}"), {},
     QStringLiteral("Rest [e]"), {QStringLiteral("Eladó_1=[e]")}},
    {"AGapInThePlacesEndsTheSlot", Blocks + QStringLiteral("V: {Vevő_1|[1]} {Vevő_3|[3]}"), {{QStringLiteral("Vevő"), false}},
     QStringLiteral("V: T *** [3]"), {QStringLiteral("Vevő_N_1=***"), QStringLiteral("Vevő_3=[3]")}},
    {"ABlockWithoutFieldsIsPastedAndLeavesNoBookmark", QStringLiteral("xx{Jogisz|Cég}{Termsz|Név}E: {Eladó_1|[1]}, {Eladó_2|[2]}"),
     {{QStringLiteral("Eladó"), true}}, QStringLiteral("E: Cég, Cég"), {}},
    {"AFieldNameEndingInADigitTakesThePlaceNumber",
     QStringLiteral("xx{Jogisz|J}{Termsz|T {Nev_1|n}}{Vevő_1|[1]}{Vevő_2|[2]}"), {{QStringLiteral("Vevő"), false}},
     QStringLiteral("T ***T ***"), {QStringLiteral("Vevő_Nev_1=***"), QStringLiteral("Vevő_Nev_2=***")}},
    {"NinePlacesAtMostTheTenthStaysAsItIs", tenPlaces(), {{QStringLiteral("Vevő"), true}},
     QStringLiteral("J ***").repeated(9) + QStringLiteral("[10]"), copies("Vevő_C", 1, 9) + QStringList{QStringLiteral("Vevő_10=[10]")}},
    {"LegalCopiesComeFirstWhateverTheListOrder", Blocks + QStringLiteral("{Eladó_1|[e]} {Vevő_1|[v]}"),
     {{QStringLiteral("Eladó"), false}, {QStringLiteral("Vevő"), true}}, QStringLiteral("T *** J ***"),
     {QStringLiteral("Eladó_N_1=***"), QStringLiteral("Vevő_C_1=***")}},
    {"ALegalSlotWithoutPlaceOneEndsBeforeTheNaturalBlock", Blocks + QStringLiteral("{Eladó_1|[e]} {Vevő_1|[v]}"),
     {{QStringLiteral("Eladó"), true}, {QStringLiteral("Eladó2"), true}, {QStringLiteral("Vevő"), false}},
     QStringLiteral("xxT nJ *** [v]"),
     {QStringLiteral("Termsz=T n"), QStringLiteral("N_x=n"), QStringLiteral("Eladó_C_1=***"), QStringLiteral("Vevő_1=[v]")}},
    {"ANaturalSlotWithoutPlaceOneKeepsTheFirstCharacters", Blocks + QStringLiteral("{Vevő_1|[v]}"),
     {{QStringLiteral("Vevő"), false}, {QStringLiteral("Vevő2"), false}}, QStringLiteral("xxT ***"),
     {QStringLiteral("Vevő_N_1=***")}},
    {"NoNaturalBlockKeepsTheFirstCharacters", QStringLiteral("xx{Jogisz|J {C_x|c}}{Eladó_1|[e]}"), {{QStringLiteral("Eladó"), true}},
     QStringLiteral("xxJ ***"), {QStringLiteral("Eladó_C_1=***")}},
};

// Runs the same steps for each ExpansionRow.
class Expansion : public PartyBlocks, public testing::WithParamInterface<ExpansionRow> {};

} // namespace

TEST_P(Expansion, PastesTheBlocksAndRenamesTheirFields)
{
    const ExpansionRow& r = GetParam();
    TForm1& f = create();
    host(r.markup);
    setParties(f, r.parties);
    // The document is hosted and the party list set before the expansion, which reads both.
    f.InsertPartyBlocks();
    EXPECT_EQ(model->text(), r.text);
    EXPECT_EQ(bookmarks(), r.bookmarks);
}

// Each row name becomes the test name, so names must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Documents, Expansion, testing::ValuesIn(expansionRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The whole document is at 10 points and the second placeholder at 14. Each pasted copy must take
// the size of the place it replaces.
TEST_F(PartyBlocks, ACopyTakesTheFontSizeOfItsPlaceholder)
{
    TForm1& f = create();
    word::DocumentModel& m = host(Blocks + QStringLiteral("{Vevő_1|[1]} {Vevő_2|[2]}"));
    m.setFontSize(0, m.length(), 10.0f);
    const word::BookmarkInfo second = *m.bookmark(QStringLiteral("Vevő_2"));
    m.setFontSize(second.start, second.end, 14.0f);
    setParties(f, {{QStringLiteral("Vevő"), false}});
    f.InsertPartyBlocks();
    const word::BookmarkInfo copy1 = *m.bookmark(QStringLiteral("Vevő_N_1"));
    const word::BookmarkInfo copy2 = *m.bookmark(QStringLiteral("Vevő_N_2"));
    EXPECT_EQ(m.fontSize(copy1.start, copy1.end), 10.0f);
    // Two characters before the field, "T " of the block "T ***", must also be 14 points, so the
    // whole pasted block takes the size and not just the field.
    EXPECT_EQ(m.fontSize(copy2.start - 2, copy2.end), 14.0f) << "the whole pasted block";
}

// With no document hosted, the expansion shows no message box.
TEST_F(PartyBlocks, NoDocumentIsNoError)
{
    TForm1& f = create();
    setParties(f, EladóLegalVevőNatural);
    f.InsertPartyBlocks();
    EXPECT_TRUE(boxes.boxes().empty());
}

// One natural seller, two buyers of which the first is a legal person: the sample variant for one
// seller and more buyers.
TEST_F(PartyBlocks, TheSampleFamilyGetsOneFieldPerPartyAndBlockField)
{
    // Parties: Eladó natural, Vevő legal, Vevő2 natural. This matches the variant with one seller
    // and more buyers.
    TForm1& f = shown();
    word::DocumentModel& m = host(QString());
    word::loadDocumentFile(QStringLiteral(LEXARO_SAMPLES "/adasveteli-egyesel-tobbesvev.dot"), m);
    setParties(f, {{QStringLiteral("Eladó"), false}, {QStringLiteral("Vevő"), true}, {QStringLiteral("Vevő2"), false}});
    f.InsertPartyBlocks();

    // The heading in front of the first block is kept.
    EXPECT_TRUE(m.text().startsWith(QStringLiteral("Ingatlan adásvételi szerződés\ramely létrejött egyrészről\r")));
    // Every block bookmark and every placeholder of the three slots is gone after the expansion.
    for (const char* gone : {"Jogisz", "Termsz", "Eladó_1", "Eladó_2", "Vevő_1", "Vevő_2", "Vevő2_1", "Vevő2_2"})
        EXPECT_FALSE(m.hasBookmark(QString::fromUtf8(gone))) << gone;
    const QStringList natural = {"Nev", "SzulNev", "AnyjaNeve", "SzulHely", "SzulIdo", "Lakcim", "SzemAzon"};
    const QStringList legal = {"Cegnev", "Szekhely", "Cegjegyzekszam", "Adoszam", "Kepviselo"};
    QStringList expected;
    for (const auto& [slot, fields] : {std::pair{QStringLiteral("Eladó"), natural}, std::pair{QStringLiteral("Vevő"), legal},
                                       std::pair{QStringLiteral("Vevő2"), natural}})
        for (const QString& field : fields)
            expected << slot + QLatin1Char('_') + field;
    // Each slot has places 1 and 2, so every block field has one copy per place, each holding ***.
    for (const QString& field : expected)
        for (int n = 1; n <= 2; ++n)
            EXPECT_EQ(bookmarkText(field + QStringLiteral("_%1").arg(n)), QStringLiteral("***")) << field.toStdString() << n;

    // Column 1 lists the field names without the place number. After removing names that are not
    // party fields, they must equal `expected` once each; sorting both makes the order irrelevant.
    OpenDlg->FileName = QStringLiteral(LEXARO_SAMPLES "/adasveteli.sab");
    f.Button3Click(&f);
    QStringList listed = column(f, 1);
    listed.removeIf([](const QString& name) { return !name.startsWith(QStringLiteral("Eladó")) && !name.startsWith(QStringLiteral("Vevő")); });
    std::sort(listed.begin(), listed.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listed, expected);
    // A field outside the party blocks is still listed.
    EXPECT_TRUE(column(f, 1).contains(QStringLiteral("Ar")));
}
