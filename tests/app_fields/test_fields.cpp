// The field listing, the copy numbers, and the commits by ENTER and by in-place editing.
#include "fieldsfixture.h"

#include "copynumber.h"
#include "paletteopendialog.h"

#include "vcl/filedialogscript.h"

#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {

TEST(CopyNumbers, TailOfOneOrTwoCharacters)
{
    struct Row { const char* name; int copy; };
    const Row rows[] = {
        {"Ar_1", 1}, {"Ar_7", 7}, {"Ar_12", 12}, {"Ar_105", 5}, {"Ar_100", 0}, {"Ar12", 12}, {"Ar01", 1},
        {"Ar", 0},   {"Ar_", 0},  {"Ar1", 0},    {"A", 0},      {"7", 7},      {"", 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(CopyNumber(QString::fromLatin1(r.name)), r.copy) << r.name;
    EXPECT_EQ(CopyName(QStringLiteral("Eladó_Nev"), 12), QStringLiteral("Eladó_Nev_12"));
}

class Listing : public FieldSide {};

// Ar has copies 1, 2 and 12; Nev starts at 2 and gives no row but its copy 15 is the highest.
TEST_F(Listing, RowsOfCopyOneContentsReadBackAndEveryCopyCommitted)
{
    TForm1& f = shown();
    host(QStringLiteral("Ár: {Ar_1|a}{Ar_2|b}; {Ar_12|c} {Nev_2|n2}{Nev_15|n15} {Datum_1|dátum}\rVég"));
    OpenDlg->FileName = QStringLiteral("/tmp/szerzodes.doc");
    f.Button3Click(&f);

    EXPECT_EQ(f.Mgrid1->RowCount(), 3);
    EXPECT_EQ(f.Mgrid1->FixedRows(), 1);
    EXPECT_EQ(column(f, 0), (QStringList{"1.", "2."}));
    EXPECT_EQ(column(f, 1), (QStringList{"Ar", "Datum"}));
    EXPECT_EQ(column(f, 2), (QStringList{"a", QStringLiteral("dátum")}));
    EXPECT_EQ(MaxCopyIndex, 15);
    EXPECT_EQ(f.Mgrid1->Row(), 1);
    EXPECT_TRUE(f.Mgrid1->hasFocus());
    EXPECT_EQ(f.Edit4->text(), QStringLiteral("a"));
    EXPECT_EQ(f.RxLabel2->Caption(), QStringLiteral("1."));
    EXPECT_EQ(f.RxLabel3->Caption(), QStringLiteral("Ar"));
    EXPECT_EQ(f.RxLabel3->x(), f.RxLabel2->x() + f.RxLabel2->width() + 4);
    EXPECT_EQ(f.RxLabel4->Caption(), QStringLiteral("2 mező"));
    EXPECT_EQ(model->selectionStart(), 0);
    EXPECT_EQ(model->selectionEnd(), 0);

    f.Edit4->setText(QStringLiteral("100.000,-Ft"));
    f.enter1->click();

    EXPECT_EQ(model->text(), QStringLiteral("Ár: 100.000,-Ft100.000,-Ft; 100.000,-Ft n2n15 dátum\rVég"));
    for (const char* name : {"Ar_1", "Ar_2", "Ar_12"})
        EXPECT_EQ(bookmarkText(QString::fromLatin1(name)), QStringLiteral("100.000,-Ft")) << name;
    EXPECT_EQ(f.Mgrid1->Cells(2, 1), QStringLiteral("100.000,-Ft"));
    EXPECT_EQ(f.Mgrid1->Row(), 2);
    EXPECT_EQ(f.Edit4->text(), QStringLiteral("dátum"));
    EXPECT_TRUE(f.Edit4->hasFocus());
    EXPECT_EQ(f.pcyl1->Max(), 15);
    EXPECT_EQ(f.pcyl1->Position(), 0);
    EXPECT_FALSE(f.pcyl1->ShowText());
    EXPECT_FALSE(WordDocument.get(QStringLiteral("saved")).toBool());
}

// A stub's fields take the loaded contents by row position; the document gets each at its commit.
TEST_F(Listing, StubAfterLoadedFieldDataKeepsTheContentsByPosition)
{
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("adat.mza"));
    QFile file(data);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("fej\r\nels\xF5\r\n\r\nharmadik\r\n");
    file.close();
    TForm1& f = shown();
    vcl::FileDialogScript dialogs;
    dialogs.choose(data);
    f.load1Click(&f);

    host(QStringLiteral("{A_1|[a]} {B_1|[b]} {C_1|[c]}"));
    OpenDlg->FileName = dir.filePath(QStringLiteral("minta.SAB"));
    f.Button3Click(&f);

    EXPECT_EQ(column(f, 1), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(column(f, 2), (QStringList{QStringLiteral("első"), " ", "harmadik"}));
    EXPECT_EQ(f.Edit4->text(), QStringLiteral("első"));
    EXPECT_EQ(model->text(), QStringLiteral("[a] [b] [c]"));
    f.enter1->click();
    EXPECT_EQ(model->text(), QStringLiteral("első [b] [c]"));
    EXPECT_TRUE(dialogs.problems().isEmpty()) << dialogs.problems().join('\n').toStdString();
}

// Without a field the grid keeps its header and one empty row; the first content stays as it was.
TEST_F(Listing, DocumentWithoutFieldsLeavesHeaderAndOneEmptyRow)
{
    struct Row { const char* name; const char* markup; int maxCopy; };
    const Row rows[] = {{"no bookmark", "Csak szöveg.", 1}, {"copies from 2 only", "{Ar_2|x} {Ar_5|y}", 5}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TForm1& f = shown();
        f.Mgrid1->SetCells(2, 1, QStringLiteral("megmarad"));
        f.Edit4->setText(QStringLiteral("gépelt"));
        f.RxLabel2->setCaption(QStringLiteral("1."));
        f.RxLabel3->setCaption(QStringLiteral("Ar"));
        f.RxLabel4->setCaption(QStringLiteral("3 mező"));
        host(QString::fromUtf8(r.markup));
        model->setSelection(3, 5);
        f.Button3Click(&f);

        EXPECT_EQ(f.Mgrid1->RowCount(), 2);
        EXPECT_EQ(f.Mgrid1->FixedRows(), 1);
        EXPECT_EQ(f.Mgrid1->Cells(1, 0), QStringLiteral(" Mező neve:"));
        EXPECT_EQ(f.Mgrid1->Cells(0, 1), QString());
        EXPECT_EQ(f.Mgrid1->Cells(1, 1), QString());
        EXPECT_EQ(f.Mgrid1->Cells(2, 1), QStringLiteral("megmarad"));
        EXPECT_EQ(f.Edit4->text(), QString());
        EXPECT_EQ(f.RxLabel2->Caption(), QString());
        EXPECT_EQ(f.RxLabel3->Caption(), QString());
        EXPECT_EQ(f.RxLabel4->Caption(), QString());
        EXPECT_EQ(MaxCopyIndex, r.maxCopy);
        EXPECT_EQ(model->selectionEnd(), 0);
        EXPECT_TRUE(f.Mgrid1->hasFocus());
        form.reset();
    }
}

// Ar01 counts as copy 1, but reading back the missing Ar_1 ends the listing where it stands.
TEST_F(Listing, MissingCopyOneEndsTheListingSilently)
{
    TForm1& f = shown();
    f.RxLabel4->setCaption(QStringLiteral("9 mező"));
    f.Edit4->setText(QStringLiteral("előző"));
    host(QStringLiteral("x{Ar01|a}{Nev_1|n}"));
    model->setSelection(2, 3);
    OpenDlg->FileName = QStringLiteral("/tmp/kesz.doc");
    f.Button3Click(&f);

    EXPECT_EQ(f.Mgrid1->RowCount(), 3);
    EXPECT_EQ(column(f, 1), (QStringList{"Ar", "Nev"}));
    EXPECT_EQ(f.RxLabel4->Caption(), QStringLiteral("9 mező"));
    EXPECT_EQ(f.Edit4->text(), QStringLiteral("előző"));
    EXPECT_EQ(model->selectionEnd(), 0) << "the caret still goes home";
    EXPECT_TRUE(boxes.boxes().empty());
}

class Commit : public FieldSide {};


TEST_F(Commit, EnterWithoutDocumentStoresTheValueAndMovesOn)
{
    TForm1& f = shown();
    f.Mgrid1->SetCells(2, 2, QStringLiteral("második"));
    f.Edit4->setFocus();
    f.Edit4->setText(QStringLiteral("érték"));
    QTest::keyClick(f.Edit4, Qt::Key_Return); // the Enter key presses the default button
    EXPECT_EQ(f.Mgrid1->Cells(2, 1), QStringLiteral("érték"));
    EXPECT_EQ(f.Mgrid1->Row(), 2);
    EXPECT_EQ(f.Edit4->text(), QStringLiteral("második"));
    EXPECT_TRUE(f.Edit4->hasFocus());
    EXPECT_TRUE(boxes.boxes().empty());
}

// On the last row the row stays and Edit4 keeps the typed text; an empty value writes one blank.
TEST_F(Commit, EnterOnTheLastRowStaysAndStillWritesBack)
{
    TForm1& f = shown();
    host(QStringLiteral("{Ar_1|a}-{Ar_2|b}"));
    f.Button3Click(&f);
    ASSERT_EQ(f.Mgrid1->RowCount(), 2);
    f.Edit4->setText(QStringLiteral("új"));
    f.enter1->click();
    EXPECT_EQ(f.Mgrid1->Row(), 1);
    EXPECT_EQ(f.Edit4->text(), QStringLiteral("új"));
    EXPECT_EQ(model->text(), QStringLiteral("új-új"));
    f.Edit4->clear();
    f.enter1->click();
    EXPECT_EQ(model->text(), QStringLiteral(" - "));
    EXPECT_EQ(bookmarkText(QStringLiteral("Ar_2")), QStringLiteral(" "));
}

// A click in the content column allows editing in place and only moves the current cell there; a second
// click, on the current cell, opens the editor. A click in another row's number column ends editing,
// writes the edited row back and shows the newly selected row.
TEST_F(Commit, InPlaceEditEndedBySelectingAnotherRow)
{
    TForm1& f = shown();
    host(QStringLiteral("{Ar_1|a}|{Nev_1|n}|{Hely_1|h}|{Ar_2|a2}"));
    f.Button3Click(&f);
    QWidget* cells = f.Mgrid1->viewport();
    QTest::mouseClick(cells, Qt::LeftButton, {}, f.Mgrid1->CellRect(2, 1).center());
    EXPECT_FALSE(f.Mgrid1->Options() & vcl::goRowSelect);
    EXPECT_TRUE(f.Mgrid1->Options() & vcl::goEditing);
    EXPECT_EQ(f.Mgrid1->Col(), 2);
    EXPECT_FALSE(f.Mgrid1->EditorMode()) << "a click on a cell that was not current only moves there";
    QTest::mouseClick(cells, Qt::LeftButton, {}, f.Mgrid1->CellRect(2, 1).center());
    ASSERT_TRUE(f.Mgrid1->EditorMode());
    type(f.Mgrid1->InplaceEditor(), QStringLiteral("Kovács"));
    EXPECT_EQ(model->text(), QStringLiteral("a|n|h|a2")) << "nothing is written while editing";

    QTest::mouseClick(cells, Qt::LeftButton, {}, f.Mgrid1->CellRect(0, 3).center());

    EXPECT_FALSE(f.Mgrid1->EditorMode());
    EXPECT_TRUE(f.Mgrid1->Options() & vcl::goRowSelect);
    EXPECT_FALSE(f.Mgrid1->Options() & vcl::goEditing);
    EXPECT_EQ(f.Mgrid1->Row(), 3);
    EXPECT_EQ(f.Mgrid1->Cells(2, 1), QStringLiteral("Kovács"));
    EXPECT_EQ(model->text(), QStringLiteral("Kovács|n|h|Kovács"));
    EXPECT_EQ(f.Edit4->text(), QStringLiteral("h"));
    EXPECT_EQ(f.RxLabel3->Caption(), QStringLiteral("Hely"));
}

// An in-place edit whose cell the mouse wheel or the scroll bar has taken out of view: the editor's
// window goes, the grid keeps the focus and edit mode, and Return commits what the editor holds; the
// letters typed meanwhile bring the cell back into view and reach the editor.
TEST_F(Commit, ReturnCommitsTheEditorScrolledOutOfView)
{
    struct Road {
        const char* name;
        std::function<void(TForm1&)> scroll;
    };
    const Road roads[] = {
        {"wheel, three notches",
         [](TForm1& f) {
             QWidget* cells = f.Mgrid1->viewport();
             const QPoint at = f.Mgrid1->CellRect(1, 3).center();
             for (int i = 0; i < 3; ++i) {
                 QWheelEvent wheel(at, cells->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                                   Qt::NoScrollPhase, false);
                 QApplication::sendEvent(cells, &wheel);
             }
         }},
        {"two clicks on the scroll bar",
         [](TForm1& f) {
             QScrollBar* bar = f.Mgrid1->verticalScrollBar();
             ASSERT_TRUE(bar->isVisible());
             for (int i = 0; i < 2; ++i)
                 QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 30));
         }},
    };
    QString markup = QStringLiteral("{F01_1|régi} {F01_2|régi}");
    for (int i = 2; i <= 40; ++i)
        markup += QStringLiteral("|{F%1_1|%1}").arg(i, 2, 10, QLatin1Char('0'));
    QTemporaryDir dir;
    for (const Road& road : roads) {
        for (bool typesAfter : {false, true}) {
            SCOPED_TRACE(testing::Message() << road.name << (typesAfter ? ", then typing" : ""));
            TForm1& f = shown();
            host(markup);
            f.Button3Click(&f);
            QWidget* cells = f.Mgrid1->viewport();
            for (int i = 0; i < 2; ++i)
                QTest::mouseClick(cells, Qt::LeftButton, {}, f.Mgrid1->CellRect(2, 1).center());
            ASSERT_TRUE(f.Mgrid1->EditorMode());
            QLineEdit* editor = f.Mgrid1->InplaceEditor();
            editor->selectAll();
            type(editor, QStringLiteral("új érték"));

            road.scroll(f);

            ASSERT_TRUE(f.Mgrid1->CellRect(2, 1).isEmpty()) << "row 1 is out of view";
            EXPECT_FALSE(editor->isVisible());
            EXPECT_TRUE(f.Mgrid1->hasFocus());
            EXPECT_TRUE(f.Mgrid1->EditorMode());
            QString expected = QStringLiteral("új érték");
            if (typesAfter) {
                QTest::keyClick(f.windowHandle(), 'x');
                EXPECT_FALSE(f.Mgrid1->CellRect(2, 1).isEmpty()) << "typing brings the cell back";
                EXPECT_TRUE(editor->hasFocus());
                expected += QLatin1Char('x');
            }
            QTest::keyClick(f.windowHandle(), Qt::Key_Return);

            EXPECT_TRUE(QTest::qWaitFor([&] { return bookmarkText(QStringLiteral("F01_2")) == expected; }));
            EXPECT_EQ(bookmarkText(QStringLiteral("F01_1")), expected);
            EXPECT_FALSE(f.Mgrid1->EditorMode());
            EXPECT_EQ(f.Mgrid1->Row(), 1);
            EXPECT_EQ(f.Mgrid1->Cells(2, 1), expected);
            EXPECT_EQ(f.Mgrid1->Cells(2, 2), QStringLiteral("02")) << "no other row is written";
            EXPECT_EQ(f.Edit4->text(), expected);
            EXPECT_EQ(savedBookmarkTexts(dir.filePath(QStringLiteral("szerzodes.doc")),
                                         {QStringLiteral("F01_1"), QStringLiteral("F01_2"), QStringLiteral("F02_1")}),
                      (QStringList{expected, expected, QStringLiteral("02")}));
            form.reset();
        }
    }
}

// The user's next gestures arrive while a commit processes messages: the click that moved away from
// the edited row is released, the new row's cell is clicked again to edit it, a letter typed and Return
// pressed, all before the first press is handled. The commit they start waits until the first has
// ended: each row is written once, one after the other.
TEST_F(Commit, GesturesDuringACommitWaitUntilItEnds)
{
    TForm1& f = shown();
    host(QStringLiteral("{A_1|a}-{A_2|a}-{A_3|a} {B_1|b}-{B_2|b}-{B_3|b}"));
    f.Button3Click(&f);
    QWidget* cells = f.Mgrid1->viewport();
    for (int i = 0; i < 2; ++i)
        QTest::mouseClick(cells, Qt::LeftButton, {}, f.Mgrid1->CellRect(2, 1).center());
    ASSERT_TRUE(f.Mgrid1->EditorMode());
    type(f.Mgrid1->InplaceEditor(), QStringLiteral("új"));

    model->clearUndo();
    // The document's text after each change of the selection: one write-back after the other.
    QStringList texts;
    QObject::connect(model.get(), &word::DocumentModel::selectionChanged, [&] {
        if (texts.isEmpty() || texts.back() != model->text())
            texts << model->text();
    });
    const QPoint row2 = f.Mgrid1->CellRect(2, 2).center();
    const auto mouse = [&](QEvent::Type type) {
        QCoreApplication::postEvent(cells, new QMouseEvent(type, row2, cells->mapToGlobal(row2), Qt::LeftButton,
                                                           type == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                                            : Qt::NoButton,
                                                           Qt::NoModifier));
    };
    const auto key = [&](Qt::Key k, const QString& text) {
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(f.Mgrid1, new QKeyEvent(type, k, Qt::NoModifier, text));
    };
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                              QEvent::MouseButtonRelease})
        mouse(type);
    key(Qt::Key_X, QStringLiteral("x"));
    key(Qt::Key_Return, QStringLiteral("\r"));

    EXPECT_TRUE(QTest::qWaitFor([&] { return model->text() == QStringLiteral("új-új-új x-x-x"); }));
    QTest::qWait(50); // nothing more comes
    EXPECT_EQ(texts, (QStringList{"a-a-a b-b-b", "új-a-a b-b-b", "új-új-a b-b-b", "új-új-új b-b-b", "új-új-új x-b-b",
                                  "új-új-új x-x-b", "új-új-új x-x-x"}));
    EXPECT_EQ(model->text(), QStringLiteral("új-új-új x-x-x"));
    EXPECT_FALSE(f.Mgrid1->EditorMode());
    EXPECT_EQ(f.Mgrid1->Row(), 2);
    EXPECT_EQ(f.Edit4->text(), QStringLiteral("x"));
    EXPECT_FALSE(f.pcyl1->ShowText());
    EXPECT_TRUE(boxes.boxes().empty());
    int steps = 0;
    for (; model->isUndoAvailable() && steps < 100; ++steps)
        model->undo();
    EXPECT_EQ(steps, 2) << "each row committed once, all its copies in one undo step";
}

// ENTER pressed again while the commit of the first ENTER processes messages: the second commit runs
// after the first has ended.
TEST_F(Commit, EnterDuringACommitWaitsUntilItEnds)
{
    TForm1& f = shown();
    host(QStringLiteral("{A_1|a}-{A_2|a} {B_1|b}-{B_2|b}"));
    f.Button3Click(&f);
    QStringList texts;
    QObject::connect(model.get(), &word::DocumentModel::selectionChanged, [&] {
        if (texts.isEmpty() || texts.back() != model->text())
            texts << model->text();
    });
    f.Edit4->setFocus();
    f.Edit4->setText(QStringLiteral("1"));
    // Delivered by the first commit's message processing, when Edit4 shows row 2: "2" typed, then ENTER.
    for (const auto& [key, text] : {std::pair{Qt::Key_2, "2"}, std::pair{Qt::Key_Return, "\r"}})
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(f.Edit4, new QKeyEvent(type, key, Qt::NoModifier, QString::fromLatin1(text)));
    QTest::keyClick(f.Edit4, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return model->text() == QStringLiteral("1-1 b2-b2"); }));
    EXPECT_EQ(texts, (QStringList{"a-a b-b", "1-a b-b", "1-1 b-b", "1-1 b2-b", "1-1 b2-b2"}));
}

// The document closed while the loop processes messages: the first refused call ends the commit
// silently, the bar standing at the pass that failed, the copies before it written.
TEST_F(Commit, DocumentClosedDuringTheWriteBackEndsItSilently)
{
    TForm1& f = shown();
    host(QStringLiteral("{Ar_1|a}-{Ar_2|b}-{Ar_3|c}"));
    f.Button3Click(&f);
    int pass = 0;
    const automation::Variant document = WordDocument;
    f.Edit4->setText(QStringLiteral("x"));
    // Each pass processes pending events: the second one closes the document.
    QTimer::singleShot(0, [&] {
        ++pass;
        QTimer::singleShot(0, [&] {
            ++pass;
            document.call(QStringLiteral("Close"));
        });
    });
    f.enter1->click();
    EXPECT_EQ(pass, 2);
    EXPECT_EQ(f.pcyl1->Position(), 2);
    EXPECT_TRUE(f.pcyl1->ShowText());
    EXPECT_EQ(model->text(), QStringLiteral("x-b-c"));
    EXPECT_TRUE(boxes.boxes().empty());
}

} // namespace
