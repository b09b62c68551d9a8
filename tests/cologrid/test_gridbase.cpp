// The string grid's column lists, counts and column sizing, on which the main window's field side relies.
#include "gridfixture.h"

using namespace vcl;

namespace {

using GridBase = GridFixture;

// A column loaded from lines: every cell emptied first, an empty line kept as one blank, extra lines dropped.
TEST_F(GridBase, ColumnLoadedFromLines)
{
    struct Case {
        const char* name;
        QStringList lines;
        QStringList column; // the column afterwards, in a grid of four rows
    };
    const Case cases[] = {
        {"fewer lines than rows", {"h", "A"}, {"h", "A", "", ""}},
        {"an empty line", {"h", "", "B"}, {"h", " ", "B", ""}},
        {"more lines than rows", {"h", "A", "B", "C", "D", "E"}, {"h", "A", "B", "C"}},
        {"no lines", {}, {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid->SetRowCount(4);
        grid->Cols(2).Assign(c.lines);
        EXPECT_EQ(grid->Cols(2).Lines(), c.column);
        EXPECT_EQ(grid->Cells(1, 1), QStringLiteral("Mezo1")); // the other columns stay
    }
}

TEST_F(GridBase, CountsKeepTheGridConsistent)
{
    grid->SetRow(30);
    grid->SetRowCount(10);
    EXPECT_EQ(grid->Row(), 9);
    EXPECT_EQ(grid->Cells(2, 9), QStringLiteral("v9"));
    EXPECT_EQ(grid->Cells(2, 10), QString());
    grid->SetRowCount(40);
    EXPECT_EQ(grid->Cells(2, 20), QString()); // rows cut off come back empty

    // A single row cannot stay below a fixed row: there is no row 1 to go to any more.
    grid->SetRowCount(1);
    EXPECT_EQ(grid->FixedRows(), 0);
    try {
        grid->SetRow(1);
        FAIL() << "no error";
    } catch (const EInvalidGridOperation& e) {
        EXPECT_EQ(e.message(), QStringLiteral("A rács indexe a megengedett tartományon kívül esik"));
    }
    EXPECT_THROW(grid->SetCol(-1), EInvalidGridOperation);
}

// Dragging a column border in the header sizes the column; the release still reaches OnMouseUp, no click.
TEST_F(GridBase, ColumnSizingInTheHeader)
{
    int clicks = 0;
    std::vector<int> upWidths;
    grid->OnClick = [&] { ++clicks; };
    grid->OnMouseUp = [&](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { upWidths.push_back(grid->ColWidths(0)); };
    const int y = grid->CellRect(0, 0).center().y();
    QTest::mousePress(grid->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(25, y));
    QTest::mouseMove(grid->viewport(), QPoint(45, y));
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(45, y));
    EXPECT_EQ(grid->ColWidths(0), 45);
    EXPECT_EQ(upWidths, std::vector<int>{45});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(grid->Row(), 1);
}

} // namespace
