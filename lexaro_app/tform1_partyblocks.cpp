// TForm1: the expansion of the party blocks: the legal-person block "Jogisz" and the natural-person
// block "Termsz" are cut once each and pasted at every placeholder of every party slot of globlist,
// their field bookmarks renamed per slot and place over "***"; then the document's first two
// characters, which only held the blocks' places, go.
#include "tform1.h"

#include "globals.h"

#include "automation/variant.h"
#include "vcl/checklistbox.h"

using automation::Variant;

namespace {

// The place number enters a field's copy name as one character, so a slot has at most nine places; a
// tenth would rename into the first place's copies.
constexpr int MaxPlaces = 9;

// One block's cut and its pastes at the places of the slots whose check mark is `legal`.
void ExpandBlock(const Variant& bookmarks, const Variant& selection, const vcl::TRxCheckListBox& parties,
                 const QString& block, bool legal)
{
    const auto item = [&](const QString& name) { return bookmarks.get(QStringLiteral("Item"), {Variant(name)}); };
    item(block).call(QStringLiteral("select"));
    selection.call(QStringLiteral("cut"));
    const int count = parties.Count();
    for (int i = 0; i < count; ++i) {
        if (parties.Checked(i) != legal)
            continue;
        const QString slot = parties.item(i)->text();
        int n = 1;
        do {
            item(slot + QLatin1Char('_') + QString::number(n)).call(QStringLiteral("select"));
            const float size = selection.get(QStringLiteral("Font")).get(QStringLiteral("Size")).toSingle();
            selection.call(QStringLiteral("paste"));
            item(block).call(QStringLiteral("select"));
            selection.get(QStringLiteral("font")).put(QStringLiteral("size"), Variant(size));
            const int c = selection.get(QStringLiteral("Bookmarks")).get(QStringLiteral("Count")).toInt();
            for (int j = 2; j <= c; ++j) {
                item(block).call(QStringLiteral("select"));
                const Variant entry = selection.get(QStringLiteral("Bookmarks")).get(QStringLiteral("Item"), {Variant(j)});
                QString name = entry.get(QStringLiteral("name")).toString();
                name.chop(1);
                name += QString::number(n).at(0);
                selection.get(QStringLiteral("Bookmarks")).get(QStringLiteral("Item"), {Variant(j)}).call(QStringLiteral("select"));
                selection.put(QStringLiteral("text"), Variant(QStringLiteral("***")));
                bookmarks.call(QStringLiteral("add"), {Variant(slot + QLatin1Char('_') + name)});
            }
            item(block).call(QStringLiteral("delete"));
            ++n;
        } while (n <= MaxPlaces
                 && bookmarks.call(QStringLiteral("Exists"), {Variant(slot + QLatin1Char('_') + QString::number(n))}).toBool());
    }
}

} // namespace

void TForm1::InsertPartyBlocks()
{
    try {
        const Variant bookmarks = WordDocument.get(QStringLiteral("Bookmarks"));
        const Variant selection = WordDocument.get(QStringLiteral("activewindow")).get(QStringLiteral("selection"));
        ExpandBlock(bookmarks, selection, *globlist, QStringLiteral("Jogisz"), true);
        ExpandBlock(bookmarks, selection, *globlist, QStringLiteral("Termsz"), false);
        const Variant first = WordDocument.get(QStringLiteral("Characters")).get(QStringLiteral("item"), {Variant(1)});
        first.call(QStringLiteral("Delete"));
        first.call(QStringLiteral("Delete"));
    } catch (...) {
        // A template without party blocks, or a slot without its placeholder, ends the expansion
        // there; what was done stays, and the caller lists the fields as they are.
    }
}
