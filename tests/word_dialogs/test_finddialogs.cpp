// The find, replace and go-to dialogs, shown through the application's dialog calls and driven as a
// user would: what they select, what they change and what their status line says.
#include "dialogsupport.h"

#include "word/documentmodel.h"

#include <QCheckBox>

namespace {

using Range = std::pair<int, int>;

// In this text "eladó" stands at 3 to 8 and at 23 to 28, and the paragraph mark at 19.
const QString Contract = QStringLiteral("Az eladó és a vevő.\rAz eladó aláírja.");
// The status the dialogs show when nothing matches.
const QString NotFound = QStringLiteral("A keresett szöveg nem található.");

TEST_F(DialogTest, FindSelectsTheNextMatchAfterTheSelection)
{
    // Each row starts from a selection, types the text to find, clicks findNext once and records
    // the selection and the status line.
    struct Row { const char* what; Range from; QString find; Range selected; QString status; };
    // From 28 nothing follows, so the search wraps to 3 to 8 and says so; case is ignored by
    // default. "^p" matches the paragraph mark, so "vevő.^p" covers 14 to 20. A miss and an empty
    // text both leave the selection where it was.
    const Row rows[] = {
        {"from the start", {0, 0}, QStringLiteral("eladó"), {3, 8}, QString()},
        {"after the first match", {3, 8}, QStringLiteral("eladó"), {23, 28}, QString()},
        {"past the last, from the start again, any case", {28, 28}, QStringLiteral("ELADÓ"), {3, 8},
         QStringLiteral("A keresés a dokumentum elejéről folytatódott.")},
        {"a paragraph mark by its code", {0, 0}, QStringLiteral("vevő.^p"), {14, 20}, QString()},
        {"no match", {5, 5}, QStringLiteral("bérlő"), {5, 5}, NotFound},
        {"nothing to find", {5, 5}, QString(), {5, 5}, QStringLiteral("Adja meg a keresett szöveget.")},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // A fresh document for each row, since the dialog moves the selection.
        open(Contract);
        hosted.model->setSelection(r.from.first, r.from.second);
        QString shown;
        // The handler runs on the dialog once showDialog shows it, so the status is read while the
        // dialog is still open.
        script.then([&](QDialog& d) {
            type(d, "findWhat", r.find);
            click(d, "findNext");
            shown = status(d);
            click(d, "close");
        });
        // Dialog 112, whose title the next check expects to be Keresés.
        showDialog(112);
        EXPECT_EQ(script.titles().last(), QStringLiteral("Keresés"));
        EXPECT_EQ(selection(), r.selected);
        EXPECT_EQ(shown, r.status);
        // Finding leaves the text unchanged.
        EXPECT_EQ(hosted.model->text(), Contract);
    }
}

TEST_F(DialogTest, ReplaceFindsFirstThenReplacesTheSelectedMatchAndMovesOn)
{
    // "Kiss" stands at 0 to 4, inside the bookmark Nev_1, and again at 14 to 18.
    open(QStringLiteral("{Nev_1|Kiss Péter} és Kiss Anna"));
    QList<Range> selections;
    QStringList texts;
    QString last;
    script.then([&](QDialog& d) {
        type(d, "findWhat", QStringLiteral("kiss"));
        type(d, "replaceWith", QStringLiteral("Nagy"));
        // The first click only finds and selects the first match, since nothing matching is
        // selected yet. The second replaces it and selects the match at 14 to 18. The third
        // replaces that one, finds nothing more, and leaves the caret at 18 with the not-found
        // status.
        for (int i = 0; i < 3; ++i) {
            click(d, "replace");
            selections << selection();
            texts << hosted.model->text();
        }
        last = status(d);
    });
    showDialog(117);
    EXPECT_EQ(script.titles().last(), QStringLiteral("Csere"));
    EXPECT_EQ(selections, (QList<Range>{{0, 4}, {14, 18}, {18, 18}}));
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Kiss Péter és Kiss Anna"), QStringLiteral("Nagy Péter és Kiss Anna"),
                                  QStringLiteral("Nagy Péter és Nagy Anna")}));
    EXPECT_EQ(last, NotFound);
    const auto mark = hosted.model->bookmark(QStringLiteral("Nev_1"));
    ASSERT_TRUE(mark.has_value());
    // "Nagy" is as long as "Kiss", and the bookmark still covers the whole replaced name.
    EXPECT_EQ(hosted.model->text(mark->start, mark->end), QStringLiteral("Nagy Péter"));
}

TEST_F(DialogTest, ReplaceAllIsOneUndoableStep)
{
    struct Row { QString find; QString with; QString text; QString status; };
    // Two replacements show as 2 in the status. ".^pAz" crosses the paragraph mark and joins the
    // two paragraphs. A miss leaves the text and shows the not-found status.
    const Row rows[] = {
        {QStringLiteral("eladó"), QStringLiteral("bérbeadó"), QStringLiteral("Az bérbeadó és a vevő.\rAz bérbeadó aláírja."),
         QStringLiteral("2 helyen történt csere.")},
        {QStringLiteral(".^pAz"), QStringLiteral(", és az"), QStringLiteral("Az eladó és a vevő, és az eladó aláírja."),
         QStringLiteral("1 helyen történt csere.")},
        {QStringLiteral("bérlő"), QStringLiteral("x"), Contract, NotFound},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.find.toStdString());
        open(Contract);
        QString shown;
        script.then([&](QDialog& d) {
            type(d, "findWhat", r.find);
            type(d, "replaceWith", r.with);
            click(d, "replaceAll");
            shown = status(d);
        });
        showDialog(117);
        EXPECT_EQ(hosted.model->text(), r.text);
        EXPECT_EQ(shown, r.status);
        // One undo restores the original text, whatever the number of replacements.
        hosted.model->undo();
        EXPECT_EQ(hosted.model->text(), Contract);
    }
}

TEST_F(DialogTest, GoToBookmarkOrParagraph)
{
    // Kiss Péter spans 0 to 10, and the hidden _Rejtett holds the "x" at 11. Nagy Anna spans 12 to
    // 21, and Harmadik starts at 22 after the second paragraph mark.
    const QString markup = QStringLiteral("{Elado_1|Kiss Péter}\r{_Rejtett|x}{Vevo_1|Nagy Anna}\rHarmadik");
    struct Row { const char* what; int target; QString where; Range selected; QString status; };
    // Target index 0 jumps to a bookmark and 1 to a paragraph. A bookmark name in another case
    // still matches, and paragraph 3 puts the caret at its start, 22. Each failing row leaves the
    // caret at 2 and gives the reason in the status line.
    const Row rows[] = {
        {"bookmark in any case", 0, QStringLiteral("vevo_1"), {12, 21}, QString()},
        {"unknown bookmark", 0, QStringLiteral("Tanu_1"), {2, 2}, QStringLiteral("Nincs „Tanu_1” nevű könyvjelző.")},
        {"no bookmark name", 0, QString(), {2, 2}, QStringLiteral("Adja meg a könyvjelző nevét.")},
        {"paragraph", 1, QStringLiteral("3"), {22, 22}, QString()},
        {"paragraph past the end", 1, QStringLiteral("4"), {2, 2}, QStringLiteral("A dokumentum 3 bekezdésből áll.")},
        {"no paragraph number", 1, QStringLiteral("első"), {2, 2},
         QStringLiteral("A bekezdés számának pozitív egész számnak kell lennie.")},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        open(markup);
        // The caret is put at 2 so that a failed jump shows as an unchanged selection.
        hosted.model->setSelection(2, 2);
        QString shown;
        QStringList listed;
        script.then([&](QDialog& d) {
            auto* target = part<QComboBox>(d, "target");
            auto* where = part<QComboBox>(d, "where");
            // An ASSERT inside the handler returns from the handler only; the checks after
            // showDialog still run.
            ASSERT_TRUE(target && where);
            // The list is read before any choice is made, and it holds only names without a
            // leading underscore.
            for (int i = 0; i < where->count(); ++i)
                listed << where->itemText(i);
            target->setCurrentIndex(r.target);
            where->setEditText(r.where);
            click(d, "goTo");
            shown = status(d);
        });
        showDialog(896);
        EXPECT_EQ(script.titles().last(), QStringLiteral("Ugrás"));
        EXPECT_EQ(listed, (QStringList{QStringLiteral("Elado_1"), QStringLiteral("Vevo_1")})) << "hidden ones unlisted";
        EXPECT_EQ(selection(), r.selected);
        EXPECT_EQ(shown, r.status);
    }
}

// Tab goes through each dialog in the order it shows its parts: the texts from the top, the boxes below
// them, then the buttons of the right column from the top, and round again.
TEST_F(DialogTest, TabFollowsTheVisibleOrder)
{
    // 112 is the find dialog; 117 is the replace dialog, which adds a replace field and two
    // buttons.
    struct Row { int dialog; QStringList order; };
    const Row rows[] = {
        {112, {"findWhat", "matchCase", "wholeWords", "findNext", "close"}},
        {117, {"findWhat", "replaceWith", "matchCase", "wholeWords", "findNext", "replace", "replaceAll", "close"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.dialog);
        open(Contract);
        QStringList forward;
        QStringList backward;
        script.then([&](QDialog& d) {
            // Focus moves and key presses need the dialog shown and active.
            ASSERT_TRUE(showLive(d));
            QTest::mouseClick(part<QLineEdit>(d, "findWhat"), Qt::LeftButton);
            // There is one press more than there are parts, so the last recorded name shows Tab
            // wrapping back to findWhat.
            for (qsizetype i = 0; i <= r.order.size(); ++i) {
                forward << (d.focusWidget() ? d.focusWidget()->objectName() : QStringLiteral("(none)"));
                press(d, Qt::Key_Tab);
            }
            QTest::mouseClick(part<QLineEdit>(d, "findWhat"), Qt::LeftButton);
            // Shift+Tab from findWhat first reaches the last part. Prepending each name rebuilds
            // the forward order, and the last press lands on findWhat again.
            for (qsizetype i = 0; i < r.order.size(); ++i) {
                press(d, Qt::Key_Backtab, Qt::ShiftModifier);
                backward.prepend(d.focusWidget() ? d.focusWidget()->objectName() : QStringLiteral("(none)"));
            }
        });
        showDialog(r.dialog);
        EXPECT_EQ(forward, r.order + QStringList{r.order.first()});
        EXPECT_EQ(backward, r.order) << "Shift+Tab goes the other way round";
    }
}

// The boxes ticked with the mouse decide which places "Következő" stops at, and they are the Find
// object's MatchCase and MatchWholeWord, both ways.
TEST_F(DialogTest, MatchCaseAndWholeWordsBoxesAreTheFindObjectsSettings)
{
    // "Kiss" stands at 0 to 4, "KISS" at 12 to 16, and "Kiss" inside "Kissné" at 20 to 24.
    const QString text = QStringLiteral("Kiss Péter, KISS és Kissné");
    struct Row { const char* what; bool matchCase; bool wholeWords; QList<Range> stops; };
    // Each list ends with the wrap back to 0 to 4. Match case drops KISS, whole words drops
    // Kissné, and both leave only the first.
    const Row rows[] = {
        {"neither", false, false, {{0, 4}, {12, 16}, {20, 24}, {0, 4}}},
        {"match case", true, false, {{0, 4}, {20, 24}, {0, 4}}},
        {"whole words", false, true, {{0, 4}, {12, 16}, {0, 4}}},
        {"both", true, true, {{0, 4}, {0, 4}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        open(text);
        QList<Range> stops;
        script.then([&](QDialog& d) {
            ASSERT_TRUE(showLive(d));
            auto* matchCase = part<QCheckBox>(d, "matchCase");
            auto* wholeWords = part<QCheckBox>(d, "wholeWords");
            EXPECT_EQ(matchCase->text(), QStringLiteral("Kis- és nagybetű megkülönböztetése"));
            EXPECT_EQ(wholeWords->text(), QStringLiteral("Csak teljes szavak"));
            // Both boxes start unticked in a fresh dialog.
            EXPECT_FALSE(matchCase->isChecked());
            EXPECT_FALSE(wholeWords->isChecked());
            QTest::mouseClick(part<QLineEdit>(d, "findWhat"), Qt::LeftButton);
            // The keys go to the widget with focus, which is findWhat after the click above.
            QTest::keyClicks(d.focusWidget(), QStringLiteral("Kiss"));
            if (r.matchCase)
                QTest::mouseClick(matchCase, Qt::LeftButton, {}, QPoint(4, matchCase->height() / 2));
            if (r.wholeWords)
                QTest::mouseClick(wholeWords, Qt::LeftButton, {}, QPoint(4, wholeWords->height() / 2));
            // One findNext click for each expected stop.
            for (qsizetype i = 0; i < r.stops.size(); ++i) {
                clickWithMouse(d, "findNext");
                stops << selection();
            }
        });
        showDialog(112);
        EXPECT_EQ(stops, r.stops);
        const automation::Variant find = hosted.document.get(QStringLiteral("ActiveWindow"))
                                             .get(QStringLiteral("Selection"))
                                             .get(QStringLiteral("Find"));
        // The boxes ticked in the dialog are read back from the selection's Find object.
        EXPECT_EQ(find.get(QStringLiteral("MatchCase")).toBool(), r.matchCase);
        EXPECT_EQ(find.get(QStringLiteral("MatchWholeWord")).toBool(), r.wholeWords);

        // Set through the Find object, the next dialog shows them ticked.
        find.put(QStringLiteral("MatchCase"), !r.matchCase);
        // The start values are the opposites of what the checks expect, so a handler that does not
        // run fails them.
        bool shownCase = r.matchCase;
        bool shownWhole = !r.wholeWords;
        script.then([&](QDialog& d) {
            shownCase = part<QCheckBox>(d, "matchCase")->isChecked();
            shownWhole = part<QCheckBox>(d, "wholeWords")->isChecked();
        });
        // Dialog 117 shows MatchCase as flipped through the Find object, and the whole-word box as
        // the first dialog left it.
        showDialog(117);
        EXPECT_EQ(shownCase, !r.matchCase);
        EXPECT_EQ(shownWhole, r.wholeWords);
    }
}

// A find left with both boxes ticked does not stop the removal of section breaks ("^b" is no word), and
// an argument of Execute counts for its call only.
TEST_F(DialogTest, FindObjectHonoursTheSettingsWhereTheyApply)
{
    // Two section breaks separate "Kiss", "kissné" and "KISS".
    open(QStringLiteral("Kiss§kissné§KISS"));
    const automation::Variant find =
        hosted.document.get(QStringLiteral("ActiveWindow")).get(QStringLiteral("Selection")).get(QStringLiteral("Find"));
    find.put(QStringLiteral("MatchCase"), true);
    find.put(QStringLiteral("MatchWholeWord"), true);
    // Each run collapses the selection at 0 and sets Wrap 1, Word's wdFindContinue, so the whole
    // document is searched. The extra arguments go along with Replace 2, Word's wdReplaceAll.
    // Execute returns whether anything was found.
    const auto replaceAll = [&](const QString& what, automation::Arguments extra) {
        hosted.model->setSelection(0, 0);
        find.put(QStringLiteral("Text"), what);
        find.get(QStringLiteral("Replacement")).put(QStringLiteral("Text"), QStringLiteral("X"));
        find.put(QStringLiteral("Wrap"), 1);
        return find.call(QStringLiteral("Execute"), extra.named(QStringLiteral("Replace"), 2)).toBool();
    };
    // With MatchCase false for this call only, "Kiss" and "KISS" are whole words and are replaced;
    // "kissné" is not a whole word and stays.
    EXPECT_TRUE(replaceAll(QStringLiteral("kiss"), automation::Arguments().named(QStringLiteral("MatchCase"), false)));
    EXPECT_EQ(hosted.model->text(), QStringLiteral("X") + word::SectionBreakChar + QStringLiteral("kissné")
                                        + word::SectionBreakChar + QStringLiteral("X"));
    EXPECT_TRUE(find.get(QStringLiteral("MatchCase")).toBool()) << "the argument changed no setting";
    EXPECT_FALSE(replaceAll(QStringLiteral("kiss"), {})) << "in its case and as a whole word, nothing is left";
    // "^b" still removes both breaks with both boxes ticked, leaving "XXkissnéXX".
    EXPECT_TRUE(replaceAll(QStringLiteral("^b"), {}));
    EXPECT_EQ(hosted.model->text(), QStringLiteral("XXkissnéXX"));
}

} // namespace
