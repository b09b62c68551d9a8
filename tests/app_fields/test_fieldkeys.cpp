// The field side's keys on a real display: Return after a menu closed by Escape, Alt-modified keys,
// and Return from the calendar and the other controls of the field side.
#include "fieldsfixture.h"

#include "vcl/filedialogscript.h"

#include <QFile>
#include <QMenuBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

class FieldKeys : public FieldSide {
protected:
    void TearDown() override
    {
        EXPECT_TRUE(dialogs.problems().isEmpty()) << dialogs.problems().join('\n').toStdString();
        FieldSide::TearDown();
    }
    // The window shown and active on the display, with the fields Szekhely (two copies) and Nev listed.
    TForm1& listed()
    {
        TForm1& f = create();
        f.show();
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        host(QStringLiteral("{Szekhely_1|régi}, {Szekhely_2|régi}|{Nev_1|n}"));
        f.Button3Click(&f);
        return f;
    }
    // The in-place editor opened on the content cell of row 1 by two clicks, or Edit4 clicked and
    // emptied: focused and ready for typing.
    static QLineEdit* focusedEditor(TForm1& f, bool inPlace)
    {
        if (!inPlace) {
            QTest::mouseClick(f.Edit4, Qt::LeftButton);
            f.Edit4->clear();
            EXPECT_TRUE(f.Edit4->hasFocus());
            return f.Edit4;
        }
        for (int i = 0; i < 2; ++i)
            QTest::mouseClick(f.Mgrid1->viewport(), Qt::LeftButton, {}, f.Mgrid1->CellRect(2, 1).center());
        EXPECT_TRUE(f.Mgrid1->EditorMode());
        EXPECT_TRUE(f.Mgrid1->InplaceEditor()->hasFocus());
        return f.Mgrid1->InplaceEditor();
    }
    // A key as the keyboard gives it: to the window of the open menu, else to the main window, through
    // the platform's input road (shortcuts first, then the focused control).
    static void press(TForm1& f, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* popup = QApplication::activePopupWidget();
        QTest::keyClick(popup ? popup->windowHandle() : f.windowHandle(), key, modifiers);
    }
    static void typeKeys(TForm1& f, const char* ascii)
    {
        QWidget* popup = QApplication::activePopupWidget();
        for (const char* c = ascii; *c; ++c)
            QTest::keyClick(popup ? popup->windowHandle() : f.windowHandle(), *c);
    }
    static void clickMenuTitle(TForm1& f, QMenu* menu)
    {
        QTest::mouseClick(f.MainMenu1, Qt::LeftButton, {}, f.MainMenu1->actionGeometry(menu->menuAction()).center());
    }
    // The content column as a field-data file holds it.
    QByteArray savedLine(TForm1& f, int row)
    {
        const QString file = dir.filePath(QStringLiteral("mentett.mza"));
        dialogs.choose(file);
        f.Ments2->trigger();
        return bytesOf(file).split('\n').value(row);
    }

    QTemporaryDir dir;
    vcl::FileDialogScript dialogs;
};

// However a menu closes, the focus and an open in-place editor are as they were: the letters typed next
// reach the control, and Return commits what it holds.
TEST_F(FieldKeys, ReturnAfterAMenuCommitsWhatWasTyped)
{
    struct Road {
        const char* name;
        std::function<void(FieldKeys&, TForm1&)> menu;
    };
    const Road roads[] = {
        {"Alt+I, Escape", [](FieldKeys&, TForm1& f) { press(f, Qt::Key_I, Qt::AltModifier); press(f, Qt::Key_Escape); }},
        {"Alt+I, Escape, Escape",
         [](FieldKeys&, TForm1& f) {
             press(f, Qt::Key_I, Qt::AltModifier);
             press(f, Qt::Key_Escape);
             press(f, Qt::Key_Escape);
         }},
        {"click on Mező adatok, Escape",
         [](FieldKeys&, TForm1& f) {
             clickMenuTitle(f, f.Mezadatok1);
             EXPECT_TRUE(f.Mezadatok1->isVisible());
             press(f, Qt::Key_Escape);
         }},
        {"click on Mező adatok, click on it again",
         [](FieldKeys&, TForm1& f) {
             clickMenuTitle(f, f.Mezadatok1);
             EXPECT_TRUE(f.Mezadatok1->isVisible());
             clickMenuTitle(f, f.Mezadatok1);
         }},
    };
    for (const Road& road : roads) {
        for (bool inPlace : {true, false}) {
            SCOPED_TRACE(testing::Message() << road.name << (inPlace ? ", in-place editor" : ", Edit4"));
            TForm1& f = listed();
            QLineEdit* editor = focusedEditor(f, inPlace);
            typeKeys(f, "SZEKHELY");

            road.menu(*this, f);

            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            EXPECT_FALSE(f.Mezadatok1->isVisible());
            EXPECT_FALSE(f.info1->isVisible());
            EXPECT_EQ(QApplication::focusWidget(), editor);
            EXPECT_EQ(f.Mgrid1->EditorMode(), inPlace);
            EXPECT_EQ(editor->text(), QStringLiteral("SZEKHELY"));
            typeKeys(f, "X");
            EXPECT_EQ(editor->text(), QStringLiteral("SZEKHELYX"));
            EXPECT_EQ(model->text(), QStringLiteral("régi, régi|n")) << "nothing written before Return";

            press(f, Qt::Key_Return);

            EXPECT_TRUE(QTest::qWaitFor([&] { return model->text() == QStringLiteral("SZEKHELYX, SZEKHELYX|n"); }));
            EXPECT_EQ(f.Mgrid1->Cells(2, 1), QStringLiteral("SZEKHELYX"));
            EXPECT_EQ(f.Mgrid1->Cells(2, 2), QStringLiteral("n"));
            EXPECT_FALSE(f.Mgrid1->EditorMode());
            // ENTER moves on to the next row; the end of in-place editing stays on the edited one.
            EXPECT_EQ(f.Mgrid1->Row(), inPlace ? 1 : 2);
            EXPECT_EQ(f.Edit4->text(), inPlace ? QStringLiteral("SZEKHELYX") : QStringLiteral("n"));
            EXPECT_EQ(savedLine(f, 1), QByteArray("SZEKHELYX\r"));
            form.reset();
        }
    }
}

// A key held with Alt types nothing, in the in-place editor and in Edit4; Alt+I still opens "Infó"
// without a commit.
TEST_F(FieldKeys, AltModifiedKeysNeverType)
{
    for (bool inPlace : {true, false}) {
        SCOPED_TRACE(inPlace ? "in-place editor" : "Edit4");
        TForm1& f = listed();
        QLineEdit* editor = focusedEditor(f, inPlace);
        typeKeys(f, "AB");
        for (Qt::Key key : {Qt::Key_A, Qt::Key_Q, Qt::Key_1, Qt::Key_X})
            press(f, key, Qt::AltModifier);
        typeKeys(f, "C");
        EXPECT_EQ(editor->text(), QStringLiteral("ABC"));

        press(f, Qt::Key_I, Qt::AltModifier);
        EXPECT_TRUE(f.info1->isVisible());
        EXPECT_EQ(model->text(), QStringLiteral("régi, régi|n"));
        EXPECT_EQ(f.Mgrid1->EditorMode(), inPlace);
        press(f, Qt::Key_Escape);
        EXPECT_FALSE(f.info1->isVisible());

        press(f, Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&] { return model->text() == QStringLiteral("ABC, ABC|n"); }));
        EXPECT_EQ(f.Mgrid1->Cells(2, 1), QStringLiteral("ABC"));
        EXPECT_EQ(savedLine(f, 1), QByteArray("ABC\r"));
        form.reset();
    }
}

// Return in the calendar's year box confirms the year and leaves the fields alone; the day picked next
// goes into Edit4 for the row that was current, and ENTER commits it there.
TEST_F(FieldKeys, ReturnInTheCalendarYearBoxConfirmsTheYear)
{
    TForm1& f = listed();
    f.mc1->setDate(QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
    auto* yearButton = f.mc1->findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton"));
    auto* yearBox = f.mc1->findChild<QSpinBox*>(QStringLiteral("qt_calendar_yearedit"));
    ASSERT_NE(yearButton, nullptr);
    ASSERT_NE(yearBox, nullptr);
    QTest::mouseClick(yearButton, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return yearBox->isVisible() && yearBox->hasFocus(); }));
    yearBox->selectAll();
    typeKeys(f, "2031");

    press(f, Qt::Key_Return);

    EXPECT_TRUE(QTest::qWaitFor([&] { return f.mc1->yearShown() == 2031 && !yearBox->isVisible(); }));
    EXPECT_EQ(f.Mgrid1->Row(), 1);
    EXPECT_EQ(f.Mgrid1->Cells(2, 1), QStringLiteral("régi"));
    EXPECT_EQ(model->text(), QStringLiteral("régi, régi|n"));

    clickDay(f.mc1, 15);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.Edit4->text() == QStringLiteral("2031. december 15."); }));
    QTest::mouseClick(f.enter1, Qt::LeftButton);
    EXPECT_EQ(model->text(), QStringLiteral("2031. december 15., 2031. december 15.|n"));
    EXPECT_EQ(f.Mgrid1->Cells(2, 1), QStringLiteral("2031. december 15."));
    EXPECT_EQ(f.Mgrid1->Row(), 2);
    EXPECT_EQ(savedLine(f, 1), QByteArray("2031. december 15.\r"));
}

// Return presses ENTER from Edit4, from ENTER, from the grid outside in-place editing and from the
// calendar's days, and from no other control of the field side.
TEST_F(FieldKeys, ReturnPressesEnterOnlyFromEdit4TheGridAndTheCalendar)
{
    struct Row {
        const char* name;
        std::function<QWidget*(TForm1&)> focus;
        bool presses;
    };
    const Row rows[] = {
        {"Edit4", [](TForm1& f) { QTest::mouseClick(f.Edit4, Qt::LeftButton); return f.Edit4; }, true},
        {"grid", [](TForm1& f) {
             QTest::mouseClick(f.Mgrid1->viewport(), Qt::LeftButton, {}, f.Mgrid1->CellRect(1, 1).center());
             return static_cast<QWidget*>(f.Mgrid1);
         }, true},
        {"ENTER", [](TForm1& f) { f.enter1->setFocus(Qt::TabFocusReason); return f.enter1; }, true},
        {"calendar's days", [](TForm1& f) {
             auto* days = f.mc1->findChild<QTableView*>();
             days->setFocus(Qt::TabFocusReason);
             return static_cast<QWidget*>(days);
         }, true},
        {"Adat", [](TForm1& f) { f.adat1->setFocus(Qt::TabFocusReason); return f.adat1; }, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TForm1& f = listed();
        f.Edit4->setText(QStringLiteral("új"));
        QWidget* focus = r.focus(f);
        ASSERT_EQ(QApplication::focusWidget(), focus);
        f.Edit4->setText(QStringLiteral("új"));
        press(f, Qt::Key_Return);
        QTest::qWait(20);
        EXPECT_EQ(model->text(), r.presses ? QStringLiteral("új, új|n") : QStringLiteral("régi, régi|n"));
        EXPECT_EQ(f.Mgrid1->Row(), r.presses ? 2 : 1);
        EXPECT_EQ(f.Mgrid1->Cells(2, 1), r.presses ? QStringLiteral("új") : QStringLiteral("régi"));
        form.reset();
    }
}

// A click on a calendar day puts the date into Edit4; Return then presses ENTER and commits it into the
// current row, also after the calendar's month menu was opened and closed with Escape.
TEST_F(FieldKeys, ReturnAfterACalendarDayCommitsTheDate)
{
    for (bool monthMenu : {false, true}) {
        SCOPED_TRACE(monthMenu ? "month menu closed with Escape" : "day clicked");
        TForm1& f = listed();
        f.mc1->setDate(QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
        clickDay(f.mc1, 15);
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.Edit4->text() == QStringLiteral("2026. december 15."); }));
        ASSERT_TRUE(f.mc1->isAncestorOf(QApplication::focusWidget()));
        if (monthMenu) {
            auto* monthButton = f.mc1->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
            ASSERT_NE(monthButton, nullptr);
            // The month menu runs its own loop from the press until it closes: the button is released
            // over the open menu, as the user's hand does, and Escape closes it.
            bool menuShown = false;
            std::function<void()> releaseThenEscape = [&] {
                QWidget* menu = QApplication::activePopupWidget();
                if (!menu) {
                    QTimer::singleShot(10, releaseThenEscape);
                    return;
                }
                menuShown = true;
                const QPoint over = menu->mapFromGlobal(monthButton->mapToGlobal(monthButton->rect().center()));
                QTest::mouseRelease(menu, Qt::LeftButton, {}, over);
                EXPECT_TRUE(menu->isVisible());
                press(f, Qt::Key_Escape);
            };
            QTimer::singleShot(10, releaseThenEscape);
            QTest::mousePress(monthButton, Qt::LeftButton);
            ASSERT_TRUE(menuShown);
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == nullptr; }));
            EXPECT_EQ(f.mc1->selectedDate(), QDate(2026, 12, 15));
        }

        press(f, Qt::Key_Return);

        EXPECT_TRUE(QTest::qWaitFor([&] {
            return model->text() == QStringLiteral("2026. december 15., 2026. december 15.|n");
        }));
        EXPECT_EQ(f.Mgrid1->Cells(2, 1), QStringLiteral("2026. december 15."));
        EXPECT_EQ(f.Mgrid1->Row(), 2);
        EXPECT_EQ(f.Edit4->text(), QStringLiteral("n"));
        EXPECT_EQ(savedBookmarkTexts(dir.filePath(QStringLiteral("naptar.doc")),
                                     {QStringLiteral("Szekhely_1"), QStringLiteral("Szekhely_2"), QStringLiteral("Nev_1")}),
                  (QStringList{"2026. december 15.", "2026. december 15.", "n"}));
        form.reset();
    }
}

// Keys typed while ENTER's commit of a field of 99 copies runs: the Returns among them wait for the
// commit before them, and the other keys wait for the Returns typed before them, so that each key
// reaches the row it was typed for, as though typed slowly. Ctrl+A selects the old value of the row
// that the last Return before it moved to, and the text typed replaces it.
TEST_F(FieldKeys, KeysTypedDuringACommitReachTheirRows)
{
    struct Row {
        const char* name;
        int returnsBefore; // Returns typed during the first commit, before Ctrl+A
        const char* typed;
        QStringList fields; // the copies' texts of B, C and D afterwards
        int rowAfter;
    };
    const Row rows[] = {
        {"Return, Return, Ctrl+A, text, Return", 1, "C3xxxxxxxx", {"b", "C3xxxxxxxx", "d"}, 4},
        {"Return three times, Ctrl+A, text, Return", 2, "D4yyyyyyyyyyy", {"b", "c", "D4yyyyyyyyyyy"}, 5},
    };
    QString markup;
    for (int k = 1; k <= 99; ++k)
        markup += QStringLiteral("{A_%1|a}.").arg(k);
    markup += QStringLiteral("|{B_1|b} {B_2|b}|{C_1|c} {C_2|c}|{D_1|d} {D_2|d}|{E_1|e}");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TForm1& f = create();
        f.show();
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        host(markup);
        f.Button3Click(&f);
        ASSERT_EQ(f.Mgrid1->RowCount(), 6);
        QTest::mouseClick(f.Edit4, Qt::LeftButton);
        press(f, Qt::Key_A, Qt::ControlModifier);
        typeKeys(f, "A1");
        // The first pass of the commit lets the window's messages through: the keys come then.
        int passes = 0;
        QTimer::singleShot(0, [&] {
            ++passes;
            for (int i = 0; i < r.returnsBefore; ++i)
                press(f, Qt::Key_Return);
            press(f, Qt::Key_A, Qt::ControlModifier);
            typeKeys(f, r.typed);
            press(f, Qt::Key_Return);
        });

        press(f, Qt::Key_Return);

        const QString typed = QString::fromLatin1(r.typed);
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.Mgrid1->Row() == r.rowAfter && !f.pcyl1->ShowText(); }));
        QTest::qWait(50); // nothing more comes
        EXPECT_EQ(passes, 1);
        EXPECT_EQ(bookmarkText(QStringLiteral("A_1")), QStringLiteral("A1"));
        EXPECT_EQ(bookmarkText(QStringLiteral("A_99")), QStringLiteral("A1"));
        EXPECT_EQ(column(f, 2), (QStringList{"A1"} + r.fields + QStringList{"e"}));
        const QStringList copies = {QStringLiteral("B_1"), QStringLiteral("B_2"), QStringLiteral("C_1"),
                                    QStringLiteral("C_2"), QStringLiteral("D_1"), QStringLiteral("D_2")};
        QStringList expected;
        for (const QString& field : r.fields)
            expected << field << field;
        EXPECT_EQ(savedBookmarkTexts(dir.filePath(QStringLiteral("gyors.doc")), copies), expected);
        EXPECT_EQ(f.Mgrid1->Row(), r.rowAfter);
        EXPECT_EQ(f.Edit4->text(), f.Mgrid1->Cells(2, r.rowAfter));
        EXPECT_TRUE(f.Edit4->hasFocus());
        form.reset();
    }
}

} // namespace
