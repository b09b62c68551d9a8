// The field editor panel: cell fonts, column fitting, keys, row moves, the calendar date and amounts.
#include "fieldsfixture.h"

#include "regionalformat.h"

#include "vcl/gridtypes.h"

#include <QClipboard>
#include <QFile>
#include <QInputMethodEvent>
#include <QTableView>
#include <QTemporaryDir>

#include <functional>

namespace {

class Editor : public FieldSide {
protected:
    // Rows 1 to 5 hold fields F1 to F5 with contents c1 to c5.
    TForm1& withFields()
    {
        TForm1& f = shown();
        f.Mgrid1->SetRowCount(6);
        for (int r = 1; r <= 5; ++r) {
            f.Mgrid1->SetCells(0, r, QStringLiteral("%1.").arg(r));
            f.Mgrid1->SetCells(1, r, QStringLiteral("F%1").arg(r));
            f.Mgrid1->SetCells(2, r, QStringLiteral("c%1").arg(r));
        }
        return f;
    }
};

TEST_F(Editor, CellFontsByRowAndColumn)
{
    TForm1& f = create();
    struct Row { int row; int col; bool boldIn; bool italicIn; int color; bool bold; bool italic; };
    const Row rows[] = {
        {0, 0, false, false, 0x000000, true, true}, {0, 2, false, false, 0x000000, true, true},
        {1, 0, false, false, 0x800000, true, false}, {3, 0, false, true, 0x800000, true, true},
        {1, 1, false, true, 0xB00000, false, true},  {7, 1, true, false, 0xB00000, true, false},
        {1, 2, true, true, 0x000000, true, true},    {2, 2, false, false, 0x000000, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "row " << r.row << " col " << r.col);
        for (bool underline : {false, true}) {
            int color = -1;
            bool bold = r.boldIn;
            bool italic = r.italicIn;
            bool under = underline;
            f.Mgrid1Setting(r.row, r.col, color, bold, italic, under);
            EXPECT_EQ(color, r.color);
            EXPECT_EQ(bold, r.bold);
            EXPECT_EQ(italic, r.italic);
            EXPECT_EQ(under, underline);
        }
    }
}

// Column 2 takes the grid's width minus the other two columns and 24 pixels, after a resize and after
// the user sized a column; never less than nothing.
TEST_F(Editor, ContentColumnTakesTheRestOfTheWidth)
{
    TForm1& f = shown();
    const auto expected = [&f] {
        return std::max(0, f.Mgrid1->width() - f.Mgrid1->ColWidths(0) - f.Mgrid1->ColWidths(1) - 24);
    };
    f.Mgrid1->resize(500, f.Mgrid1->height());
    EXPECT_EQ(f.Mgrid1->ColWidths(2), 500 - 25 - 159 - 24);
    f.Mgrid1->SetColWidths(1, 100);
    QTest::mouseClick(f.Mgrid1->viewport(), Qt::LeftButton, {}, f.Mgrid1->CellRect(0, 0).center());
    EXPECT_EQ(f.Mgrid1->ColWidths(2), 500 - 25 - 100 - 24);
    f.Mgrid1->resize(100, f.Mgrid1->height());
    EXPECT_EQ(f.Mgrid1->ColWidths(2), expected());
    EXPECT_EQ(f.Mgrid1->ColWidths(2), 0);
}

// Outside editing Left, Home go up and Right, End go down one row; inside the editor they edit the text.
TEST_F(Editor, GridKeysMoveTheRowOutsideEditing)
{
    TForm1& f = withFields();
    f.Mgrid1->setFocus();
    f.Mgrid1->SetRow(3);
    struct Row { Qt::Key key; int row; };
    const Row rows[] = {{Qt::Key_Left, 2}, {Qt::Key_Home, 1}, {Qt::Key_Home, 1}, {Qt::Key_Right, 2},
                        {Qt::Key_End, 3}, {Qt::Key_End, 4}, {Qt::Key_Right, 5}, {Qt::Key_Right, 5}};
    for (const Row& r : rows) {
        QTest::keyClick(f.Mgrid1, r.key);
        EXPECT_EQ(f.Mgrid1->Row(), r.row) << QKeySequence(r.key).toString().toStdString();
    }
    EXPECT_EQ(f.Edit4->text(), QStringLiteral("c5"));

    f.Mgrid1->SetOptions((f.Mgrid1->Options() & ~vcl::goRowSelect) | vcl::goEditing);
    f.Mgrid1->SetCol(2);
    QTest::keyClick(f.Mgrid1, Qt::Key_F2);
    ASSERT_TRUE(f.Mgrid1->EditorMode());
    QLineEdit* editor = f.Mgrid1->InplaceEditor();
    QTest::keyClick(editor, Qt::Key_Home);
    QTest::keyClick(editor, Qt::Key_Right);
    type(editor, QStringLiteral("ő"));
    QTest::keyClick(editor, Qt::Key_End);
    type(editor, QStringLiteral("!"));
    EXPECT_EQ(editor->text(), QStringLiteral("cő5!"));
    EXPECT_EQ(f.Mgrid1->Row(), 5);
}

// "<<" stops on row 1 and ">>" on the last row; each move shows the row and drops uncommitted text.
TEST_F(Editor, BackAndNextStopAtTheEnds)
{
    TForm1& f = withFields();
    f.Mgrid1->SetRow(2);
    f.Edit4->setText(QStringLiteral("gépelt"));
    f.Back->click();
    EXPECT_EQ(f.Mgrid1->Row(), 1);
    EXPECT_EQ(f.Edit4->text(), QStringLiteral("c1"));
    EXPECT_EQ(f.RxLabel2->Caption(), QStringLiteral("1."));
    EXPECT_EQ(f.RxLabel3->Caption(), QStringLiteral("F1"));
    EXPECT_EQ(f.RxLabel3->x(), f.RxLabel2->x() + f.RxLabel2->width() + 4);
    f.Edit4->setText(QStringLiteral("gépelt"));
    f.Back->click();
    EXPECT_EQ(f.Mgrid1->Row(), 1);
    EXPECT_EQ(f.Edit4->text(), QStringLiteral("gépelt"));
    f.Mgrid1->SetRow(5);
    f.Next->click();
    EXPECT_EQ(f.Mgrid1->Row(), 5);
    EXPECT_TRUE(f.Mgrid1->hasFocus());
}

// Up and Down in Edit4 walk the rows and leave the focus in Edit4; Ctrl+F makes an amount.
TEST_F(Editor, Edit4KeysWalkTheRowsAndFormatAmounts)
{
    TForm1& f = withFields();
    f.Mgrid1->SetRow(2);
    f.Edit4->setFocus();
    f.Edit4->setText(QStringLiteral("gépelt"));
    struct Row { Qt::Key key; Qt::KeyboardModifiers mods; int row; const char* edit4; };
    const Row rows[] = {
        {Qt::Key_Down, {}, 3, "c3"},
        {Qt::Key_Up, {}, 2, "c2"},
        {Qt::Key_Up, {}, 1, "c1"},
        {Qt::Key_Up, {}, 1, "c1"},
    };
    for (const Row& r : rows) {
        QTest::keyClick(f.Edit4, r.key, r.mods);
        EXPECT_EQ(f.Mgrid1->Row(), r.row);
        EXPECT_EQ(f.Edit4->text(), QString::fromUtf8(r.edit4));
        EXPECT_TRUE(f.Edit4->hasFocus());
    }
    for (Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
        f.Edit4->setText(QStringLiteral("1500"));
        QTest::keyClick(f.Edit4, Qt::Key_F, mods);
        EXPECT_EQ(f.Edit4->text(), QStringLiteral("1.500,-Ft"));
    }
    f.Edit4->setText(QStringLiteral("1500"));
    QTest::keyClick(f.Edit4, Qt::Key_F);
    EXPECT_EQ(f.Edit4->text(), QStringLiteral("1500f"));
}

// Typed text and Edit4 after the amount button: whole Forints, halves away from zero, "." grouping.
TEST_F(Editor, AmountText)
{
    TForm1& f = shown();
    struct Row { const char* typed; const char* shown; };
    const Row rows[] = {
        {"1234567", "1.234.567,-Ft"}, {"999", "999,-Ft"},       {"0", "0,-Ft"},
        {"-1500", "-1.500,-Ft"},      {"2,5", "3,-Ft"},         {"-2,5", "-3,-Ft"},
        {"1 234 567", "1.234.567,-Ft"}, {"1.500", "1.500,-Ft"}, {" 42 ", "42,-Ft"},
        {"0,49", "0,-Ft"},            {"szöveg", "szöveg"},     {"12a", "12a"},
        {"", ""},                     {"1.500,-Ft", "1.500,-Ft"}, {"1e3", "1e3"},
        // "." groups digits only by threes after a first group of one to three: nothing is scaled.
        {"1.234.567", "1.234.567,-Ft"}, {"12.345", "12.345,-Ft"}, {"-12.345,5", "-12.346,-Ft"},
        {"1.5", "1.5"},               {"12.34", "12.34"},       {"1.2.3", "1.2.3"},
        {"1234.567", "1234.567"},     {"1.2345", "1.2345"},     {"15.", "15."},
        {".500", ".500"},             {"1 5", "1 5"},           {"12,34", "12,-Ft"},
        // A negative amount that rounds to nothing has no sign.
        {"-0,4", "0,-Ft"},            {"-0,5", "-1,-Ft"},       {"-0", "0,-Ft"},
    };
    for (const Row& r : rows) {
        f.Edit4->setText(QString::fromUtf8(r.typed));
        f.Edit4->selectAll();
        f.BitBtn1->click();
        EXPECT_EQ(f.Edit4->text(), QString::fromUtf8(r.shown)) << r.typed;
        EXPECT_TRUE(f.Edit4->hasFocus()) << r.typed;
        EXPECT_FALSE(f.Edit4->hasSelectedText()) << r.typed;
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

// A click on a day of the calendar puts the date in the long date format, without a weekday, into Edit4
// and commits nothing.
TEST_F(Editor, CalendarDateInTheLongDateFormat)
{
    TForm1& f = shown();
    host(QStringLiteral("{Datum_1|d}"));
    f.Button3Click(&f);
    f.mc1->setDate(QDateTime(QDate(2026, 12, 1), QTime(9, 30)));
    clickDay(f.mc1, 15);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.Edit4->text().isEmpty(); }));
    EXPECT_EQ(f.Edit4->text(), QStringLiteral("2026. december 15."));
    EXPECT_EQ(model->text(), QStringLiteral("d"));
    struct Row { QDate date; const char* text; };
    const Row rows[] = {{QDate(2024, 5, 6), "2024. május 6."}, {QDate(2025, 1, 31), "2025. január 31."},
                        {QDate(2027, 8, 20), "2027. augusztus 20."}};
    for (const Row& r : rows)
        EXPECT_EQ(LongDateText(r.date), QString::fromUtf8(r.text));
}

// A key held with Alt is a menu mnemonic: with the grid focused, in row selection or with the in-place
// editor open, Alt+I opens "Infó" and types nothing into a cell.
TEST_F(Editor, AltLettersOpenMenusWhateverTheGridShows)
{
    struct Case { const char* name; int clicks; bool editorOpen; };
    const Case cases[] = {{"row selection", 0, false}, {"content column current", 1, false},
                          {"editor open", 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TForm1& f = withFields();
        f.Mgrid1->setFocus();
        for (int i = 0; i < c.clicks; ++i)
            QTest::mouseClick(f.Mgrid1->viewport(), Qt::LeftButton, {}, f.Mgrid1->CellRect(2, 1).center());
        ASSERT_EQ(f.Mgrid1->EditorMode(), c.editorOpen);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.info1->isVisible(); }, 2000));
        f.info1->hide();
        EXPECT_EQ(f.Mgrid1->Cells(2, 1), QStringLiteral("c1"));
        EXPECT_EQ(f.Mgrid1->EditorMode(), c.editorOpen);
        if (c.editorOpen) {
            EXPECT_EQ(f.Mgrid1->InplaceEditor()->text(), QStringLiteral("c1"));
        }
        form.reset();
    }
}

// A line break that enters Edit4 or the in-place editor, pasted or committed by an input method, is one
// blank: the box, the grid, every copy in the document and the field-data file hold the same line.
TEST_F(Editor, LineBreaksEnteringTheEditorsBecomeOneBlank)
{
    using Road = std::function<void(QLineEdit*, const QString&)>;
    const Road ctrlV = [](QLineEdit* edit, const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    };
    const Road shiftInsert = [](QLineEdit* edit, const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    };
    const Road inputMethod = [](QLineEdit* edit, const QString& text) {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(edit, &commit);
    };
    struct Case { const char* road; const Road& enter; bool inPlace; const char* entered; const char* line; };
    const Case cases[] = {
        {"Ctrl+V", ctrlV, false, "Sor1\nSor2", "<Sor1 Sor2>"},
        {"Ctrl+V", ctrlV, true, "Sor1\nSor2", "<Sor1 Sor2>"},
        {"Ctrl+V", ctrlV, false, "Sor1\r\nSor2", "<Sor1 Sor2>"},
        {"Ctrl+V", ctrlV, true, "Sor1\r\nSor2", "<Sor1 Sor2>"},
        {"Ctrl+V", ctrlV, false, "Sor1\rSor2", "<Sor1 Sor2>"},
        {"Ctrl+V", ctrlV, true, "a\n\rb\r\n", "<a  b >"},
        {"Shift+Insert", shiftInsert, false, "\r\nSor1\r\r\nSor2", "< Sor1  Sor2>"},
        {"Shift+Insert", shiftInsert, true, "Sor1\nSor2", "<Sor1 Sor2>"},
        {"input method", inputMethod, false, "Sor1\nSor2", "<Sor1 Sor2>"},
        {"input method", inputMethod, true, "Sor1\r\nSor2", "<Sor1 Sor2>"},
    };
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("egysor.mza"));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.road << (c.inPlace ? ", in-place editor, " : ", Edit4, ")
                                        << QByteArray(c.entered).toPercentEncoding().constData());
        TForm1& f = shown();
        host(QStringLiteral("{Ar_1|a}-{Ar_2|b} {Nev_1|n}"));
        f.Button3Click(&f);
        QLineEdit* edit = f.Edit4;
        if (c.inPlace) {
            for (int i = 0; i < 2; ++i)
                QTest::mouseClick(f.Mgrid1->viewport(), Qt::LeftButton, {}, f.Mgrid1->CellRect(2, 1).center());
            ASSERT_TRUE(f.Mgrid1->EditorMode());
            edit = f.Mgrid1->InplaceEditor();
        } else {
            QTest::mouseClick(f.Edit4, Qt::LeftButton);
            f.Edit4->selectAll();
        }
        ASSERT_TRUE(edit->hasFocus());
        type(edit, QStringLiteral("<"));
        c.enter(edit, QString::fromLatin1(c.entered));
        type(edit, QStringLiteral(">"));
        const QString line = QString::fromLatin1(c.line);
        EXPECT_EQ(edit->text(), line);
        if (c.inPlace) {
            EXPECT_EQ(f.Mgrid1->Cells(2, 1), line);
        }

        QTest::keyClick(edit, Qt::Key_Return);

        EXPECT_TRUE(QTest::qWaitFor([&] { return bookmarkText(QStringLiteral("Ar_2")) == line; }));
        EXPECT_EQ(bookmarkText(QStringLiteral("Ar_1")), line);
        EXPECT_EQ(model->text(), line + QLatin1Char('-') + line + QStringLiteral(" n"));
        EXPECT_EQ(f.Mgrid1->Cells(2, 1), line);
        dialogs.choose(saved);
        f.save2->trigger();
        QFile file(saved);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), " Mez\xF5 tartalma:\r\n" + line.toLatin1() + "\r\nn\r\n");
        form.reset();
    }
}

} // namespace
