// The commands forwarded to the word processor: which fail silently and which in the standard error
// box, the show-all mirrors, bold and italic, the clipboard commands, undo, the dialogs and printing.
#include "commandsfixture.h"

#include "vcl/guard.h"
#include "vcl/speeditem.h"

#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>

namespace {

using automation::Variant;
using word::FormatState;

// The text of the standard error box for a call on an object that is not there, with the member's
// name in quotes.
QString noObject(const char* member)
{
    return QStringLiteral("Nincs objektum, amelyen a(z) \"%1\" tag hívható.").arg(QLatin1String(member));
}

TEST_F(Commands, WithoutADocumentSomeCommandsDoNothingAndOthersShowOneErrorBoxEach)
{
    // Rows with an empty error expect no box at all; the others expect exactly one box with that
    // text.
    struct Row { const char* what; void (TForm1::*handler)(QObject*); QString error; };
    const Row rows[] = {
        {"print", &TForm1::Button2Click, QString()},
        {"undo", &TForm1::SpeedItem10Click, QString()},
        {"copy", &TForm1::EditCopy1Execute, QString()},
        {"cut", &TForm1::EditCut1Execute, QString()},
        {"paste", &TForm1::EditPaste1Execute, QString()},
        {"zoom preset", &TForm1::N2001Click, QString()},
        {"spelling", &TForm1::Button5Click, noObject("CheckGrammar")},
        {"show all", &TForm1::SpeedItem4Click, noObject("ActiveWindow")},
        {"find", &TForm1::Keress1Click, noObject("dialogs")},
        {"replace", &TForm1::Csere1Click, noObject("dialogs")},
        {"go to", &TForm1::Ugrs1Click, noObject("dialogs")},
        {"bold", &TForm1::SpeedItem8Click, noObject("activewindow")},
        {"italic", &TForm1::SpeedItem9Click, noObject("activewindow")},
    };
    TForm1& f = window();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // A message box script for each row, so the box count and any problems belong to that
        // command alone; an answer is queued only when a box is expected.
        win::MessageBoxScript own;
        if (!r.error.isEmpty())
            own.answer(win::IDOK);
        // As the form's bindings run every handler.
        vcl::guard([&] { (f.*r.handler)(nullptr); });
        EXPECT_TRUE(own.problems().isEmpty()) << own.problems().join('\n').toStdString();
        ASSERT_EQ(own.boxes().size(), r.error.isEmpty() ? 0u : 1u);
        if (!r.error.isEmpty()) {
            EXPECT_EQ(own.boxes()[0].text, r.error);
            EXPECT_EQ(own.boxes()[0].caption, QStringLiteral("Lexaro"));
            EXPECT_EQ(own.boxes()[0].flags, 0x10u);
        }
        // Neither show-all mirror may be set by any row, not even the one that fails on show all
        // itself.
        EXPECT_FALSE(f.Mindentmutat1->isChecked()) << "a failed show all leaves its mirrors";
        EXPECT_FALSE(f.SpeedItem4->Down());
    }
    // The zoom preset row still sets the zoom text to 200 without a document; Word is never asked.
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("200"));
}

TEST_F(Commands, ShowAllTwiceReturnsWordAndBothMirrorsWhicheverWayItIsChosen)
{
    struct Row { const char* what; std::function<void(TForm1&)> choose; };
    const Row rows[] = {
        {"menu item", [](TForm1& f) { f.Mindentmutat1->trigger(); }},
        {"speed item", [](TForm1& f) { f.SpeedItem4->click(); }},
        {"action", [](TForm1& f) { f.Showall->trigger(); }},
    };
    TForm1& f = opened();
    // The pane's view is read anew each time, so each check sees Word's current ShowAll setting.
    const auto view = [] {
        return WordDocument.get(QStringLiteral("ActiveWindow")).get(QStringLiteral("ActivePane")).get(QStringLiteral("View"));
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Each way of choosing show all runs twice: once on, once off, so the next row starts
        // again from off in Word and in both mirrors.
        for (bool expected : {true, false}) {
            r.choose(f);
            EXPECT_EQ(view().get(QStringLiteral("ShowAll")).toBool(), expected);
            EXPECT_EQ(f.Mindentmutat1->isChecked(), expected);
            EXPECT_EQ(f.SpeedItem4->Down(), expected);
        }
    }
    // Word's own setting changed elsewhere: the mirrors follow their own state, out of step with Word.
    view().put(QStringLiteral("ShowAll"), true);
    f.Showall->trigger();
    EXPECT_FALSE(view().get(QStringLiteral("ShowAll")).toBool());
    EXPECT_TRUE(f.Mindentmutat1->isChecked());
    EXPECT_TRUE(f.SpeedItem4->Down());
}

TEST_F(Commands, BoldAndItalicPutBackTheComplementOfWhatWordReports)
{
    struct Row { const char* what; int start; int end; bool italic; FormatState after; };
    const Row rows[] = {
        {"all bold", 3, 8, false, FormatState::Off},
        {"plain", 12, 18, false, FormatState::On},
        {"mixed reads as undefined, whose complement is true", 0, 8, false, FormatState::On},
        {"italic on plain", 12, 18, true, FormatState::On},
    };
    // Here "eladó" is 3..8, "a vevő" is 12..18 and 0..8 covers "Az " plain and "eladó" bold.
    TForm1& f = opened(QStringLiteral("Az eladó és a vevő."));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Each row starts from the same formatting, with only 3..8 bold and nothing italic,
        // whatever the row before it set.
        model().setBold(0, model().length(), false);
        model().setItalic(0, model().length(), false);
        model().setBold(3, 8, true);
        model().setSelection(r.start, r.end);
        (r.italic ? f.SpeedItem9 : f.SpeedItem8)->click();
        EXPECT_EQ(r.italic ? model().italic(r.start, r.end) : model().bold(r.start, r.end), r.after);
    }
    // The selection is still 12..18, which the italic row left plain as to bold, so the menu item
    // makes it bold.
    f.Flkvr1->trigger();
    EXPECT_EQ(model().bold(12, 18), FormatState::On) << "the menu item runs the same toggle";
}

TEST_F(Commands, ClipboardCommandsActOnWordsSelectionWhereverTheFocusIs)
{
    TForm1& f = opened(QStringLiteral("Az eladó és a vevő."));
    f.Edit4->setText(QStringLiteral("mező"));
    f.Edit4->setFocus();
    // In "Az eladó és a vevő." the range 3..8 is "eladó" and 14..18 is "vevő"; the cut removes
    // "vevő" and leaves the space before it, giving "Az eladó és a .".
    model().setSelection(3, 8);
    f.EditCopy1->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("eladó"));
    EXPECT_EQ(model().text(), QStringLiteral("Az eladó és a vevő."));
    model().setSelection(14, 18);
    f.SpeedItem11->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("vevő"));
    EXPECT_EQ(model().text(), QStringLiteral("Az eladó és a ."));
    // Pasting over 0..2 replaces "Az" with "vevő", giving "vevő eladó és a .".
    model().setSelection(0, 2);
    f.Beilleszts1->trigger();
    EXPECT_EQ(model().text(), QStringLiteral("vevő eladó és a ."));
    // All three commands acted on Word's selection while the focus stayed in Edit4, whose text was
    // never touched.
    EXPECT_EQ(f.Edit4->text(), QStringLiteral("mező"));
    EXPECT_EQ(f.focusWidget(), f.Edit4);
}

TEST_F(Commands, UndoChangesOnlyTheDocumentTheFieldGridKeepsItsValue)
{
    TForm1& f = opened();
    ASSERT_EQ(f.Mgrid1->Cells(1, 1), QStringLiteral("Elado"));
    // Row 1 of the grid is the Elado field; entering "Nagy Anna" writes it over the bookmarked
    // "eladó" in the document.
    f.Mgrid1->SetRow(1);
    f.Edit4->setText(QStringLiteral("Nagy Anna"));
    f.enter1->click();
    ASSERT_EQ(model().text(0, 12), QStringLiteral("Az Nagy Anna"));
    // The write-back is one step in Word's undo list: its text and the bookmark over it.
    f.SpeedItem10->click();
    EXPECT_EQ(model().text(0, 8), QStringLiteral("Az eladó"));
    ASSERT_TRUE(model().bookmark(QStringLiteral("Elado_1")));
    EXPECT_EQ(model().text(model().bookmark(QStringLiteral("Elado_1"))->start, model().bookmark(QStringLiteral("Elado_1"))->end),
              QStringLiteral("eladó"));
    // A second undo has nothing left to undo, so the text stays "Az eladó".
    f.EditUndo1->trigger(); // nothing more: the open left an empty undo list
    EXPECT_EQ(model().text(0, 8), QStringLiteral("Az eladó"));
    // The grid's value column keeps the entered name even though the document no longer shows it.
    EXPECT_EQ(f.Mgrid1->Cells(2, 1), QStringLiteral("Nagy Anna"));
}

TEST_F(Commands, FindReplaceGoToAndSpellingOpenTheWordProcessorsDialogs)
{
    struct Row { const char* what; std::function<void(TForm1&)> choose; QString title; };
    const Row rows[] = {
        {"find from the menu", [](TForm1& f) { f.Keress2->trigger(); }, QStringLiteral("Keresés")},
        {"find from the speed item's popup", [](TForm1& f) { f.Keress1->trigger(); }, QStringLiteral("Keresés")},
        {"replace", [](TForm1& f) { f.Csere2->trigger(); }, QStringLiteral("Csere")},
        {"go to", [](TForm1& f) { f.Ugrs1->trigger(); }, QStringLiteral("Ugrás")},
        {"spelling", [](TForm1& f) { f.SpeedItem2->click(); }, QStringLiteral("Helyesírás és nyelvtan")},
    };
    TForm1& f = opened();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Each row queues one answer that cancels the dialog; the title the script records shows
        // which dialog opened.
        script.then([](QDialog& d) { d.reject(); });
        r.choose(f);
        EXPECT_EQ(script.titles().last(), r.title);
    }
    // The find dialog selects in Word's document.
    script.then([](QDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("findWhat"))->setText(QStringLiteral("kiss"));
        d.findChild<QPushButton*>(QStringLiteral("findNext"))->click();
    });
    f.Seek->trigger();
    // In the default contract "Az eladó és a vevő.\r" is 20 characters once the bookmark braces
    // are gone, so a search for "kiss" that ignores case selects "Kiss" at 20..24.
    EXPECT_EQ(selection(), (std::pair<int, int>{20, 24}));
    // No message box appears along the way.
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(Commands, PrintGoesThroughThePrintDialogToThePrinter)
{
    TForm1& f = opened();
    const QString pdf = dir.filePath(QStringLiteral("nyomtatas.pdf"));
    script.then([&](QDialog& d) {
        auto* dialog = qobject_cast<QPrintDialog*>(&d);
        ASSERT_NE(dialog, nullptr);
        // The print dialog is accepted with a PDF file as its printer's output, so the print can
        // be checked as a file on disk.
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(pdf);
        d.done(QDialog::Accepted);
    });
    f.Print->trigger();
    EXPECT_EQ(script.titles(), QStringList{QStringLiteral("Nyomtatás")});
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    // A PDF file starts with "%PDF-", so these five bytes show that the document went through the
    // printer.
    EXPECT_TRUE(printed.read(5).startsWith("%PDF-"));
}

} // namespace
