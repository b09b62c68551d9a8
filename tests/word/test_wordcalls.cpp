// The call sequences of the assembly editor run against the word processor through late-bound calls:
// party-block expansion, field listing and write-back, and the save preparation.
#include "wordtestsupport.h"

#include "automation/oleobject.h"
#include "word/documentfile.h"

#include <QTemporaryDir>

using automation::Arguments;
using automation::Variant;

namespace {

// Joins a name to its suffix: "Eladó" with 1 gives "Eladó_1", and "Eladó" with "Cegnev_1" gives
// "Eladó_Cegnev_1".
const QString S_ = QStringLiteral("_");

// The party-block expansion exactly as the editor calls it.
void expandPartyBlocks(const Variant& doc, const std::vector<std::pair<QString, bool>>& parties)
{
    // Bookmarks and selection are fetched once and reused. Every later select moves this same
    // selection, so each step reads or writes whatever the previous select left in it.
    const Variant bookmarks = doc.get(QStringLiteral("Bookmarks"));
    const Variant selection = doc.get(QStringLiteral("activewindow")).get(QStringLiteral("selection"));
    // Legal-person parties get the Jogisz block and the others get Termsz. Each block is cut once
    // and then pasted over every numbered placeholder of each matching party.
    for (const QString& block : {QStringLiteral("Jogisz"), QStringLiteral("Termsz")}) {
        const bool legal = block == QLatin1String("Jogisz");
        bookmarks.get(QStringLiteral("Item"), {Variant(block)}).call(QStringLiteral("select"));
        // Cutting takes the block out of its place in the document, so only the pasted copies
        // remain afterwards.
        selection.call(QStringLiteral("cut"));
        for (const auto& [slot, isLegal] : parties) {
            if (isLegal != legal)
                continue;
            // Copy numbers start at 1 and the body runs before the first Exists check, so each
            // listed party needs a slot_1 placeholder.
            int n = 1;
            do {
                bookmarks.get(QStringLiteral("Item"), {Variant(slot + S_ + QString::number(n))}).call(QStringLiteral("select"));
                // The placeholder's font size is read before the paste replaces it, then set on
                // the pasted block. In the first test Eladó_2 is 14 pt, so Eladó_Cegnev_2 comes
                // out 14 pt.
                const float size = selection.get(QStringLiteral("Font")).get(QStringLiteral("Size")).toSingle();
                selection.call(QStringLiteral("paste"));
                // The block bookmark of the cut original is gone, so the block name now selects
                // the copy just pasted.
                bookmarks.get(QStringLiteral("Item"), {Variant(block)}).call(QStringLiteral("select"));
                selection.get(QStringLiteral("font")).put(QStringLiteral("size"), Variant(size));
                // The block bookmark comes first among the selection's bookmarks, as the second
                // test checks even with a field at the same start. So j starts at 2 to visit only
                // the fields inside the block. c is read once, before the inner loop adds
                // bookmarks.
                const int c = selection.get(QStringLiteral("Bookmarks")).get(QStringLiteral("Count")).toInt();
                for (int j = 2; j <= c; ++j) {
                    // The block is reselected on every pass because the previous pass left the
                    // selection on one field, and Item(j) counts within the current selection.
                    bookmarks.get(QStringLiteral("Item"), {Variant(block)}).call(QStringLiteral("select"));
                    QString name = selection.get(QStringLiteral("Bookmarks")).get(QStringLiteral("Item"), {Variant(j)}).get(QStringLiteral("name")).toString();
                    // The last character of the field name, "x" in "Cegnev_x", becomes the first
                    // digit of the copy number, so the second copy's field reads "Cegnev_2".
                    name[name.size() - 1] = QString::number(n)[0];
                    selection.get(QStringLiteral("Bookmarks")).get(QStringLiteral("Item"), {Variant(j)}).call(QStringLiteral("select"));
                    // The field's text becomes "***" and a bookmark slot_name, e.g.
                    // "Eladó_Cegnev_1", is added over the selection, which now holds those three
                    // characters.
                    selection.put(QStringLiteral("text"), Variant("***"));
                    bookmarks.call(QStringLiteral("add"), {Variant(slot + S_ + name)});
                }
                // Deleting this copy's block bookmark lets the next pass's select on the block
                // name find the next pasted copy. The test then expects neither Jogisz nor Termsz
                // to remain.
                bookmarks.get(QStringLiteral("Item"), {Variant(block)}).call(QStringLiteral("delete"));
                // The loop goes on while slot_n exists: with Eladó_1 and Eladó_2 it runs twice,
                // with Vevő_1 once.
                ++n;
            } while (bookmarks.call(QStringLiteral("Exists"), {Variant(slot + S_ + QString::number(n))}).toBool());
        }
    }
    // Characters.Item(1) is taken once. Deleting through it twice removes two characters, as a
    // test below shows; in the first test these are the "xx" that stood before the blocks.
    const Variant first = doc.get(QStringLiteral("Characters")).get(QStringLiteral("item"), {Variant(1)});
    first.call(QStringLiteral("Delete"));
    first.call(QStringLiteral("Delete"));
}

// The copy number of a bookmark name, as the field listing reads it.
int copyNumber(const QString& name)
{
    // The copy number is the last character when the one before it is '_', otherwise the last two
    // characters. "Ar_1" gives 1 and "Ar_12" gives 12. "Ar_7x" reads "7x", which does not parse
    // and gives 0. A name shorter than two characters is parsed whole.
    const QString tail = name.size() >= 2 && name[name.size() - 2] == QLatin1Char('_') ? name.right(1) : name.right(2);
    bool ok = false;
    const int n = tail.toInt(&ok);
    return ok ? n : 0;
}

// Field listing: the names of the selection's bookmarks after selecting the whole document.
int maxCopyIndex(const Variant& doc)
{
    // Selecting the whole document makes the selection's Bookmarks hold the document's listed
    // bookmarks; those starting with '_' are left out, as the second test shows.
    doc.call(QStringLiteral("Select"));
    const Variant list = doc.get(QStringLiteral("ActiveWindow")).get(QStringLiteral("Selection")).get(QStringLiteral("Bookmarks"));
    // Starting at 1 means a document with no numbered bookmark still yields one copy. Count is
    // read again on each pass.
    int max = 1;
    for (int i = 1; i <= list.get(QStringLiteral("Count")).toInt(); ++i)
        max = std::max(max, copyNumber(list.get(QStringLiteral("Item"), {Variant(i)}).get(QStringLiteral("name")).toString()));
    return max;
}

// Writes value into field_1 up to field_maxCopy, skipping numbers with no bookmark. With maxCopy
// 12 and field "Ar" it writes Ar_1, Ar_2 and Ar_12; the nine numbers between are only checked.
void writeBack(const Variant& doc, int maxCopy, const QString& field, const QString& value)
{
    const Variant bookmarks = doc.get(QStringLiteral("Bookmarks"));
    const Variant selection = doc.get(QStringLiteral("ActiveWindow")).get(QStringLiteral("Selection"));
    for (int k = 1; k <= maxCopy; ++k) {
        const QString name = field + S_ + QString::number(k);
        if (bookmarks.call(QStringLiteral("Exists"), {Variant(name)}).toBool()) {
            bookmarks.get(QStringLiteral("Item"), {Variant(name)}).call(QStringLiteral("Select"));
            // An empty value goes in as one space, which the second WriteBack case expects in
            // every copy.
            selection.put(QStringLiteral("Text"), Variant(value.isEmpty() ? QStringLiteral(" ") : value));
            // Adding the bookmark again under its own name places it over the selection, which
            // holds the written text. Afterwards bookmarkText returns the value, and a touching
            // neighbour such as Nev_1 keeps its text. The undo test counts this add as a step of
            // its own.
            bookmarks.call(QStringLiteral("add"), {Variant(name)});
        }
    }
}

// Reads the text of the named bookmark's range through the automation calls rather than the model.
QString bookmarkText(const Variant& doc, const QString& name)
{
    return doc.get(QStringLiteral("Bookmarks")).get(QStringLiteral("Item"), {Variant(name)}).get(QStringLiteral("range")).get(QStringLiteral("Text")).toString();
}

} // namespace

TEST(WordCalls, PartyBlocksExpandIntoNumberedFieldsAndTheBlocksGo)
{
    // The leading "xx" is what the two deletions at the end of the expansion remove. Eladó is a
    // legal party and takes Jogisz; Vevő takes Termsz.
    HostedDocument h = hostDocument(QStringLiteral(
        "xx{Jogisz|Cég: {Cegnev_x|cégnév}}{Termsz|Név: {Nev_x|név}}Eladó: {Eladó_1|[e1]} és {Eladó_2|[e2]}\rVevő: {Vevő_1|[v1]}"));
    word::DocumentModel& m = *h.model;
    // Only the second Eladó placeholder is 14 pt, so the size check shows that each copy gets its
    // own placeholder's size.
    m.setFontSize(m.bookmark(QStringLiteral("Eladó_2"))->start, m.bookmark(QStringLiteral("Eladó_2"))->end, 14.0f);

    expandPartyBlocks(h.document, {{QStringLiteral("Eladó"), true}, {QStringLiteral("Vevő"), false}});

    // Both blocks, the "xx" and all placeholder texts are gone. Each placeholder became its
    // party's block with the field text "***".
    EXPECT_EQ(m.text(), QStringLiteral("Eladó: Cég: *** és Cég: ***\rVevő: Név: ***"));
    // Only the prefixed copies remain as bookmarks: no block, no Cegnev_x or Nev_x, and no
    // placeholder.
    EXPECT_EQ(bookmarkNames(m), (QStringList{"Eladó_Cegnev_1", "Eladó_Cegnev_2", "Vevő_Nev_1"}));
    for (const QString& name : {QStringLiteral("Eladó_Cegnev_1"), QStringLiteral("Eladó_Cegnev_2"), QStringLiteral("Vevő_Nev_1")})
        EXPECT_EQ(bookmarkText(h.document, name), QStringLiteral("***")) << name.toStdString();
    const word::BookmarkInfo second = *m.bookmark(QStringLiteral("Eladó_Cegnev_2"));
    EXPECT_EQ(m.fontSize(second.start, second.end), 14.0f); // the size found at the placeholder
    EXPECT_FALSE(m.hasBookmark(QStringLiteral("jogisz")));
    EXPECT_FALSE(m.hasBookmark(QStringLiteral("Termsz")));
}

TEST(WordCalls, BlockBookmarkIsFirstOfItsSelectionEvenWithAFieldAtItsStart)
{
    HostedDocument h = hostDocument(QStringLiteral("a{Jogisz|{Cegnev_x|cég}, {_Rejtett|x}{Szekhely_x|hely}}b"));
    // The name given in capitals still selects "Jogisz", so the automation Item lookup ignores
    // case.
    h.document.get(QStringLiteral("Bookmarks")).get(QStringLiteral("Item"), {Variant("JOGISZ")}).call(QStringLiteral("Select"));
    const Variant list = h.document.get(QStringLiteral("ActiveWindow")).get(QStringLiteral("Selection")).get(QStringLiteral("Bookmarks"));
    // The count is three, not four, because the _Rejtett inside the block is not listed.
    ASSERT_EQ(list.get(QStringLiteral("Count")).toInt(), 3);
    QStringList names;
    for (int i = 1; i <= 3; ++i)
        names << list.get(QStringLiteral("Item"), {Variant(i)}).get(QStringLiteral("Name")).toString();
    // Jogisz comes first although Cegnev_x starts at the same position. expandPartyBlocks relies
    // on this order when it starts at index 2.
    EXPECT_EQ(names, (QStringList{"Jogisz", "Cegnev_x", "Szekhely_x"}));
}

// One write-back run: the value passed in and the text expected in every copy.
struct WriteBackCase {
    const char* value;
    const char* written;
};

class WriteBack : public testing::TestWithParam<WriteBackCase> {};

TEST_P(WriteBack, WritesEveryCopyUpToTheHighestCopyNumber)
{
    // Ar_1 and Ar_2 touch each other, and Nev_1 touches Ar_12: neither may take the other's text.
    HostedDocument h = hostDocument(QStringLiteral("Ár: {Ar_1|a}{Ar_2|b}; {Ar_12|c}{Nev_1|n}\r{Ar_7x|z}"));
    // Ar_12 sets the maximum to 12; Ar_7x contributes 0.
    const int max = maxCopyIndex(h.document);
    EXPECT_EQ(max, 12);
    // Marking the document saved lets the last check show that the write-back clears the flag.
    h.document.put(QStringLiteral("saved"), Variant(true));

    writeBack(h.document, max, QStringLiteral("Ar"), QString::fromUtf8(GetParam().value));

    const QString w = QString::fromUtf8(GetParam().written);
    // Ar_7x keeps its "z" because no name Ar_k for k from 1 to 12 matches it. Nev_1 keeps "n"
    // although Ar_12 touches it.
    EXPECT_EQ(h.model->text(), QStringLiteral("Ár: %1%1; %1n\rz").arg(w));
    for (const QString& name : {QStringLiteral("Ar_1"), QStringLiteral("Ar_2"), QStringLiteral("Ar_12")})
        EXPECT_EQ(bookmarkText(h.document, name), w) << name.toStdString();
    EXPECT_EQ(bookmarkText(h.document, QStringLiteral("Nev_1")), QStringLiteral("n"));
    EXPECT_FALSE(h.document.get(QStringLiteral("saved")).toBool());
}

// A value with dots, a comma and a hyphen is written as given; an empty value is written as one
// space.
INSTANTIATE_TEST_SUITE_P(Values, WriteBack,
                         testing::Values(WriteBackCase{"100.000,-Ft", "100.000,-Ft"}, WriteBackCase{"", " "}));

// A written value takes the whole format of the field's first character, what the file layer keeps in
// it included, whatever stands before the field; never what makes that character an object or a
// section break.
TEST(WordCalls, WriteBackTakesTheFormatOfTheFieldsFirstCharacter)
{
    using enum word::FormatState;
    constexpr int Kept = word::FileLayerProperty + 0x77; // a property only the file layer knows
    // QTextCursor::charFormat returns the format of the character before the cursor, so position +
    // 1 reads the character at position.
    const auto formatAt = [](const word::DocumentModel& m, int position) {
        QTextCursor c(m.document());
        c.setPosition(position + 1);
        return c.charFormat();
    };
    // Merges one property over [start, end) and leaves the others in place.
    const auto mark = [](word::DocumentModel& m, int start, int end, int property, const QVariant& value) {
        QTextCursor c(m.document());
        c.setPosition(start);
        c.setPosition(end, QTextCursor::KeepAnchor);
        QTextCharFormat f;
        f.setProperty(property, value);
        c.mergeCharFormat(f);
    };
    struct Row {
        const char* name;
        const char* markup; // the field Ar_1 starts at 6
        std::function<void(word::DocumentModel&)> format;
        std::function<void(const word::DocumentModel&, int, int)> expect; // over the written value
    };
    // Each row formats the field, writes "abc" into Ar_1 and checks the written text. Bold before
    // the field is not carried over. Bold on only the second and third characters is not taken. A
    // file-layer property on the first character reaches all three written characters.
    const Row rows[] = {
        {"normal after bold", "Előtte{Ar_1|***}", [](word::DocumentModel& m) { m.setBold(0, 6, true); },
         [](const word::DocumentModel& m, int s, int e) { EXPECT_EQ(m.bold(s, e), Off); }},
        {"bold at a paragraph's start", "Előtte\r{Ar_1|***}", [](word::DocumentModel& m) { m.setBold(7, 10, true); },
         [](const word::DocumentModel& m, int s, int e) { EXPECT_EQ(m.bold(s, e), On); }},
        {"16 pt italic", "Előtte{Ar_1|***}",
         [](word::DocumentModel& m) {
             m.setItalic(6, 9, true);
             m.setFontSize(6, 9, 16.0f);
         },
         [](const word::DocumentModel& m, int s, int e) {
             EXPECT_EQ(m.italic(s, e), On);
             EXPECT_EQ(m.fontSize(s, e), 16.0f);
         }},
        {"bold after underlined", "Előtte{Ar_1|***}",
         [](word::DocumentModel& m) {
             m.setUnderline(0, 6, true);
             m.setBold(6, 9, true);
         },
         [](const word::DocumentModel& m, int s, int e) {
             EXPECT_EQ(m.underline(s, e), Off);
             EXPECT_EQ(m.bold(s, e), On);
         }},
        {"of the first character only", "Előtte{Ar_1|***}", [](word::DocumentModel& m) { m.setBold(7, 9, true); },
         [](const word::DocumentModel& m, int s, int e) { EXPECT_EQ(m.bold(s, e), Off); }},
        {"the file layer's own", "Előtte{Ar_1|***}", [&](word::DocumentModel& m) { mark(m, 6, 9, Kept, QByteArray("<w:color/>")); },
         [&](const word::DocumentModel& m, int s, int e) {
             // The file layer's property is checked on every written character.
             for (int p = s; p < e; ++p)
                 EXPECT_EQ(formatAt(m, p).property(Kept).toByteArray(), QByteArray("<w:color/>")) << p;
         }},
        {"an object first", "Előtte{Ar_1|\uFFFC**}",
         [&](word::DocumentModel& m) { mark(m, 6, 7, word::ObjectProperty, QByteArray("<w:r><w:drawing/></w:r>")); },
         [&](const word::DocumentModel& m, int s, int e) {
             // The object marker's property is not copied onto any written character.
             for (int p = s; p < e; ++p)
                 EXPECT_FALSE(formatAt(m, p).hasProperty(word::ObjectProperty)) << p;
         }},
        {"a section break first", "Előtte{Ar_1|\u00A7**}", [](word::DocumentModel&) {},
         [&](const word::DocumentModel& m, int s, int e) {
             for (int p = s; p < e; ++p)
                 EXPECT_FALSE(formatAt(m, p).hasProperty(word::SectionBreakProperty)) << p;
             // No section break is left anywhere: the one that was the field's first character was
             // replaced by the value.
             EXPECT_TRUE(m.findAll(QStringLiteral("^b"), 0, m.length()).isEmpty());
         }},
    };
    // Each row gets a fresh document, and SCOPED_TRACE names the row in any failure.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        HostedDocument h = hostDocument(QString::fromUtf8(r.markup));
        r.format(*h.model);
        // A maxCopy of 1 writes only Ar_1.
        writeBack(h.document, 1, QStringLiteral("Ar"), QStringLiteral("abc"));
        const std::optional<word::BookmarkInfo> b = h.model->bookmark(QStringLiteral("Ar_1"));
        ASSERT_TRUE(b.has_value());
        // The bookmark still spans exactly the written text, which the row's check then inspects.
        ASSERT_EQ(h.model->text(b->start, b->end), QStringLiteral("abc"));
        r.expect(*h.model, b->start, b->end);
    }
}

TEST(WordCalls, UndoTakesBackAWriteBackStepByStep)
{
    HostedDocument h = hostDocument(QStringLiteral("{Ar_1|a}{Ar_2|b} {Nev_1|n}"));
    // Bookmark positions are kept so the end can show that undo restores them together with the
    // text.
    const QList<word::BookmarkInfo> before = h.model->bookmarks();
    // Two copies make four undo steps: the text of Ar_1, bookmark Ar_1, the text of Ar_2, bookmark
    // Ar_2.
    writeBack(h.document, 2, QStringLiteral("Ar"), QStringLiteral("XYZ"));
    ASSERT_EQ(h.model->text(), QStringLiteral("XYZXYZ n"));

    h.document.call(QStringLiteral("undo")); // the last bookmark added
    EXPECT_FALSE(h.model->hasBookmark(QStringLiteral("Ar_2")));
    h.document.call(QStringLiteral("undo")); // the last text written
    EXPECT_EQ(h.model->text(), QStringLiteral("XYZb n"));
    // Two steps at once take back Ar_1's bookmark and then its text.
    h.document.call(QStringLiteral("undo"), {Variant(2)});
    EXPECT_EQ(h.model->text(), QStringLiteral("ab n"));
    EXPECT_EQ(h.model->bookmarks(), before);

    // After UndoClear, undo returns false because nothing is left to take back.
    h.document.call(QStringLiteral("UndoClear"));
    EXPECT_FALSE(h.document.call(QStringLiteral("undo")).toBool());
}

// Inside Word's custom undo record (records nest, the outermost counts) every write-back is part of one
// undo step; the next record is a step of its own. Quitting ends a record left open.
TEST(WordCalls, CustomUndoRecordMakesItsWriteBacksOneStep)
{
    HostedDocument h = hostDocument(QStringLiteral("{Ar_1|a}{Ar_2|b} {Nev_1|n}"));
    const QList<word::BookmarkInfo> before = h.model->bookmarks();
    const Variant record = h.document.get(QStringLiteral("Application")).get(QStringLiteral("UndoRecord"));
    // Two nested starts: the first end closes only the inner one, so recording goes on and the Nev
    // write-back joins the same step.
    record.call(QStringLiteral("StartCustomRecord"));
    record.call(QStringLiteral("StartCustomRecord"));
    writeBack(h.document, 2, QStringLiteral("Ar"), QStringLiteral("XYZ"));
    record.call(QStringLiteral("EndCustomRecord"));
    EXPECT_TRUE(record.get(QStringLiteral("IsRecordingCustomRecord")).toBool());
    writeBack(h.document, 1, QStringLiteral("Nev"), QStringLiteral("N"));
    record.call(QStringLiteral("EndCustomRecord"));
    // The second end closes the outermost record.
    EXPECT_FALSE(record.get(QStringLiteral("IsRecordingCustomRecord")).toBool());
    // A separate record, which is undone on its own below.
    record.call(QStringLiteral("StartCustomRecord"));
    writeBack(h.document, 1, QStringLiteral("Nev"), QStringLiteral("M"));
    record.call(QStringLiteral("EndCustomRecord"));
    ASSERT_EQ(h.model->text(), QStringLiteral("XYZXYZ M"));

    // The first undo takes back only the last record, so N returns.
    h.document.call(QStringLiteral("undo"));
    EXPECT_EQ(h.model->text(), QStringLiteral("XYZXYZ N"));
    EXPECT_EQ(bookmarkText(h.document, QStringLiteral("Nev_1")), QStringLiteral("N"));
    // The second undo takes back both Ar copies and the first Nev write together, with their
    // bookmarks.
    h.document.call(QStringLiteral("undo"));
    EXPECT_EQ(h.model->text(), QStringLiteral("ab n"));
    EXPECT_EQ(h.model->bookmarks(), before);
    // Nothing is left, since each record was a single step.
    EXPECT_FALSE(h.document.call(QStringLiteral("undo")).toBool());

    record.call(QStringLiteral("StartCustomRecord"));
    EXPECT_TRUE(h.model->isRecordingUndo());
    // Quitting with a record open stops the model's recording.
    h.application->quit();
    EXPECT_FALSE(h.model->isRecordingUndo());
    record.call(QStringLiteral("EndCustomRecord")); // refused by nothing, not even after quit
}

TEST(WordCalls, SavePreparationMakesOneSubdocumentAndRemovesSectionBreaksOfTheSelection)
{
    // Three section breaks; Ar_1 sits between the second and the third.
    HostedDocument h = hostDocument(QStringLiteral("Első§Második§{Ar_1|ár}§Vég"));
    const Variant doc = h.document;
    const auto find = [&] { return doc.get(QStringLiteral("ActiveWindow")).get(QStringLiteral("Selection")).get(QStringLiteral("Find")); };
    // The subdocument is made from a selection of the whole document, passed as the named Range
    // argument.
    doc.call(QStringLiteral("Select"));
    doc.get(QStringLiteral("Subdocuments"))
        .call(QStringLiteral("AddFromRange"),
              Arguments().named(QStringLiteral("Range"), doc.get(QStringLiteral("ActiveWindow")).get(QStringLiteral("selection")).get(QStringLiteral("Range"))));
    find().put(QStringLiteral("Text"), Variant("^b"));
    find().get(QStringLiteral("Replacement")).put(QStringLiteral("Text"), Variant(""));
    find().put(QStringLiteral("Forward"), Variant(true));
    // 0 is Word's wdFindStop, so the search stops at the end of the selection instead of wrapping.
    find().put(QStringLiteral("Wrap"), Variant(0));
    // find() fetches the Find object anew on each call, and the text set earlier is still there,
    // so settings persist between fetches.
    EXPECT_EQ(find().get(QStringLiteral("Text")).toString(), QStringLiteral("^b"));
    // Only the breaks inside the selection go: leave the last one outside.
    h.model->setSelection(0, h.model->text().indexOf(QStringLiteral("Vég")) - 1);
    // Replace 2 is Word's wdReplaceAll: every "^b" inside the selection is replaced with nothing.
    find().call(QStringLiteral("Execute"), Arguments().named(QStringLiteral("Replace"), Variant(2)));
    // Move without arguments collapses the selection, which the check of equal start and end
    // confirms.
    doc.get(QStringLiteral("ActiveWindow")).get(QStringLiteral("selection")).call(QStringLiteral("move"));

    // The first two breaks are gone, the one before "Vég" stays, and Ar_1 keeps its text "ár".
    EXPECT_EQ(h.model->text(), QStringLiteral("ElsőMásodikár") + word::SectionBreakChar + QStringLiteral("Vég"));
    EXPECT_EQ(bookmarkText(doc, QStringLiteral("Ar_1")), QStringLiteral("ár"));
    EXPECT_EQ(doc.get(QStringLiteral("subdocuments")).get(QStringLiteral("count")).toInt(), 1);
    EXPECT_EQ(h.model->selectionStart(), h.model->selectionEnd());
    // One undo step gives every break back.
    doc.call(QStringLiteral("undo"));
    // The two restored breaks plus the one that stayed make three.
    EXPECT_EQ(h.model->findAll(QStringLiteral("^b"), 0, h.model->length()).size(), 3);
}

TEST(WordCalls, TwoDeletionsOnTheFirstCharacterRemoveTwoCharacters)
{
    HostedDocument h = hostDocument(QStringLiteral("xy{A_1|abc}"));
    // The range of the first character is taken once and Delete is called on it twice; each call
    // removes the character now at its place, "x" then "y".
    const Variant first = h.document.get(QStringLiteral("Characters")).get(QStringLiteral("item"), {Variant(1)});
    first.call(QStringLiteral("Delete"));
    first.call(QStringLiteral("Delete"));
    EXPECT_EQ(h.model->text(), QStringLiteral("abc"));
    // The bookmark moves with its text when the characters before it are deleted.
    EXPECT_EQ(bookmarkText(h.document, QStringLiteral("A_1")), QStringLiteral("abc"));
}

TEST(WordCalls, CaretGoesToTheStartAfterSelectingTheFirstCharacter)
{
    HostedDocument h = hostDocument(QStringLiteral("abc"));
    h.document.get(QStringLiteral("Characters")).get(QStringLiteral("Item"), {Variant(1)}).call(QStringLiteral("Select"));
    // After the first character is selected, MoveLeft collapses the selection to its start, 0.
    h.document.get(QStringLiteral("ActiveWindow")).get(QStringLiteral("Selection")).call(QStringLiteral("MoveLeft"));
    EXPECT_EQ(h.model->selectionStart(), 0);
    EXPECT_EQ(h.model->selectionEnd(), 0);
}

// The last of the characters is the final paragraph mark, in an empty document the only one: the
// field listing selects it and the party-block expansion deletes on it.
TEST(WordCalls, LastCharacterIsTheFinalParagraphMark)
{
    struct Row { const char* markup; int count; };
    // An empty document has one character, its paragraph mark; "ab" has three.
    for (const Row& r : {Row{"", 1}, Row{"ab", 3}}) {
        SCOPED_TRACE(r.markup);
        HostedDocument h = hostDocument(QString::fromUtf8(r.markup));
        // The caret is set to 0 so that the check after Select shows the move.
        h.model->setSelection(0, 0);
        const Variant characters = h.document.get(QStringLiteral("Characters"));
        ASSERT_EQ(characters.get(QStringLiteral("Count")).toInt(), r.count);
        const Variant mark = characters.get(QStringLiteral("Item"), {Variant(r.count)});
        // The last item starts at count - 1: 0 in the empty document, 2 in "ab".
        EXPECT_EQ(mark.get(QStringLiteral("Start")).toInt(), r.count - 1);
        mark.call(QStringLiteral("Select"));
        // Selecting the mark leaves a collapsed selection at its start, not a one-character range.
        EXPECT_EQ(h.model->selectionStart(), r.count - 1);
        EXPECT_EQ(h.model->selectionEnd(), r.count - 1);
        // Delete on the mark returns 0 and removes nothing.
        EXPECT_EQ(mark.call(QStringLiteral("Delete")).toInt(), 0);
        EXPECT_EQ(h.model->text(), QString::fromUtf8(r.markup)) << "the mark stays";
        // Items are numbered from 1, so both count + 1 and 0 raise an automation error naming the
        // requested index.
        EXPECT_EQ(errorOf([&] { characters.get(QStringLiteral("Item"), {Variant(r.count + 1)}); }),
                  QStringLiteral("A kért elem nem található a gyűjteményben: %1").arg(r.count + 1));
        EXPECT_EQ(errorOf([&] { characters.get(QStringLiteral("Item"), {Variant(0)}); }),
                  QStringLiteral("A kért elem nem található a gyűjteményben: 0"));
    }
}

TEST(WordCalls, SavedDocumentOpensInASeparateApplicationTakesTheTemplateAndIsSavedOverItself)
{
    ensureQtApplication();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The file goes into a temporary directory that is removed together with dir.
    const QString path = dir.filePath(QStringLiteral("szerzodes.doc"));
    HostedDocument h = hostDocument(QStringLiteral("Eladó: {Nev_1|Kiss Péter}"));
    // saveas with a path writes the file and marks the document saved.
    h.document.call(QStringLiteral("saveas"), {Variant(path)});
    EXPECT_TRUE(h.document.get(QStringLiteral("saved")).toBool());
    h.model->setSelection(0, 0);
    h.document.get(QStringLiteral("ActiveWindow")).get(QStringLiteral("Selection")).put(QStringLiteral("Text"), Variant("x"));
    // saveas without a path writes over the file named before, now with the "x" typed at the
    // start.
    h.document.call(QStringLiteral("saveas")); // over its own file

    // Registering the classes lets CreateOleObject make a separate application by name, apart from
    // h.application.
    word::registerAutomationClasses();
    const Variant word = automation::CreateOleObject(QStringLiteral("word.application"));
    word.get(QStringLiteral("documents")).call(QStringLiteral("open"), Arguments().named(QStringLiteral("Filename"), Variant(path)));
    // Both settings are made on the reopened document and kept by the next saveas over the same
    // path.
    word.get(QStringLiteral("ActiveDocument")).put(QStringLiteral("UpdateStylesOnOpen"), Variant(true));
    word.get(QStringLiteral("ActiveDocument")).put(QStringLiteral("AttachedTemplate"), Variant(dir.filePath(QStringLiteral("Normal2003.dot"))));
    word.get(QStringLiteral("activedocument")).call(QStringLiteral("saveas"));
    word.get(QStringLiteral("activedocument")).call(QStringLiteral("close"));
    word.call(QStringLiteral("quit"));

    word::DocumentModel reread;
    word::loadDocumentFile(path, reread);
    // The leading "x" shows that the second save of the hosted document reached the file.
    EXPECT_EQ(reread.text(), QStringLiteral("xEladó: Kiss Péter"));
    // The template path and the update flag are read back from the file.
    EXPECT_EQ(reread.settings(), (word::DocumentSettings{dir.filePath(QStringLiteral("Normal2003.dot")), true}));
    EXPECT_EQ(bookmarkNames(reread), QStringList{"Nev_1"});
}
