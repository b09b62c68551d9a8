// A field grid set up as the main window sets it up, in a shown window beside a second control,
// with every edit-mode notification recorded.
#pragma once

#include "cologrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

inline void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "test_cologrid";
    static char* argv[] = {name, nullptr};
    static QApplication* app = QApplication::instance() ? nullptr : new QApplication(argc, argv);
    (void)app;
}

// One OnEditModeChange as the handler saw it.
struct Notice {
    bool emode;          // the argument
    bool modeInside;     // EditorMode while the handler runs
    int row;             // the current row while the handler runs
    QString editedCell;  // at Emode False: column 2 of the row remembered at Emode True
    friend bool operator==(const Notice&, const Notice&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Notice& n)
{
    return os << "{" << n.emode << "," << n.modeInside << ",row " << n.row << ",\"" << n.editedCell.toStdString()
              << "\"}";
}

class GridFixture : public ::testing::Test {
public:
    // Also called again by table-driven tests, to give each row a fresh grid.
    void SetUp() override
    {
        EnsureApplication();
        notices.clear();
        editRow = 1;
        window = std::make_unique<QWidget>();
        grid = new TMgrid(window.get());
        other = new QLineEdit(window.get());
        window->resize(420, 380);
        grid->setGeometry(8, 8, 386, 321);
        other->setGeometry(8, 340, 100, 20);
        grid->SetColCount(3);
        grid->SetFixedCols(0);
        grid->SetRowCount(40);
        grid->SetColWidths(0, 25);
        grid->SetColWidths(1, 159);
        grid->SetColWidths(2, 171);
        grid->SetScrollBars(vcl::TScrollStyle::ssVertical);
        grid->SetOptions(vcl::goFixedVertLine | vcl::goFixedHorzLine | vcl::goVertLine | vcl::goHorzLine |
                         vcl::goColSizing | vcl::goRowSelect | vcl::goThumbTracking);
        grid->SetColor(vcl::clSilver);
        grid->SetOddRowColor(vcl::clWhite);
        grid->SetEvenRowColor(vcl::clWhite);
        grid->SetCells(1, 0, QStringLiteral(" Mező neve:"));
        grid->SetCells(2, 0, QStringLiteral(" Mező tartalma:"));
        for (int row = 1; row < grid->RowCount(); ++row) {
            grid->SetCells(0, row, QString::number(row) + ".");
            grid->SetCells(1, row, QStringLiteral("Mezo%1").arg(row));
            grid->SetCells(2, row, QStringLiteral("v%1").arg(row));
        }
        grid->OnEditModeChange = [this](vcl::TStringGrid* sender, bool emode) {
            if (emode)
                editRow = sender->Row();
            notices.push_back({emode, sender->EditorMode(), sender->Row(),
                               emode ? QString() : sender->Cells(2, editRow)});
        };
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        grid->setFocus();
    }

    // What a click in the content column does in the main window: in-place editing allowed.
    void AllowEditing() { grid->SetOptions((grid->Options() & ~vcl::goRowSelect) | vcl::goEditing); }

    // The centre of a cell in the grid's viewport.
    QPoint CellCentre(int col, int row) const { return grid->CellRect(col, row).center(); }

    void Click(int col, int row)
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(col, row));
    }

    // A key pressed where the focus is, as the user would press it.
    static void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }

    // Typed text, Hungarian letters included.
    static void Type(const QString& text)
    {
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(ch),
                                Qt::NoModifier);
    }

    bool EditorShown() const { return grid->InplaceEditor() && grid->InplaceEditor()->isVisible(); }

    std::unique_ptr<QWidget> window;
    TMgrid* grid = nullptr;
    QLineEdit* other = nullptr;
    std::vector<Notice> notices;
    int editRow = 1;
};
