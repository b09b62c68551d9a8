// TMgrid's cell painting, read back from the pixels: fills, patterns, text colour and style, inversion.
#include "gridfixture.h"

#include <QPainter>

#include <functional>

using namespace vcl;

namespace {

// The grab is converted to RGB32 so that pixel() values can be compared directly with Rgb() of an
// opaque colour.
QImage Shot(const vcl::TStringGrid& grid)
{
    return grid.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRgb Rgb(TColor color)
{
    return ColorToQColor(color).rgb();
}

// An 8x8 pixmap of one colour, used as a pattern that should paint exactly like a solid fill.
QPixmap Solid(TColor color)
{
    QPixmap pixmap(8, 8);
    pixmap.fill(ColorToQColor(color));
    return pixmap;
}

// A point of the cell clear of its text, its edges and its grid lines.
QPoint Clear(const vcl::TStringGrid& grid, int col, int row)
{
    // QRect's bottomRight() is inclusive, so stepping back 3,3 lands inside the cell, away from
    // its right and bottom lines.
    return grid.CellRect(col, row).bottomRight() - QPoint(3, 3);
}

// Scans the rectangle inclusively and stops at the first pixel of the given colour.
bool Contains(const QImage& image, const QRect& rect, QRgb color)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixel(x, y) == color)
                return true;
    return false;
}

QImage Part(const QImage& image, const QRect& rect)
{
    return image.copy(rect);
}

using DrawCell = GridFixture;

// This grid has none of the fixture's setup, so it shows the defaults: silver fixed cells, aqua
// odd rows and lime even rows. The current cell is aqua inverted, that is 00FFFF to FF0000, which
// is red.
TEST_F(DrawCell, GridMadeInCodeKeepsItsDefaults)
{
    TMgrid bare(window.get());
    bare.setGeometry(0, 0, 400, 200);
    bare.show();
    EXPECT_EQ(bare.font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(bare.font().pointSize(), 10);
    const QImage shot = Shot(bare);
    EXPECT_EQ(shot.pixel(Clear(bare, 2, 0)), Rgb(clSilver));  // fixed row
    EXPECT_EQ(shot.pixel(Clear(bare, 0, 3)), Rgb(clSilver));  // fixed column
    EXPECT_EQ(shot.pixel(Clear(bare, 2, 1)), Rgb(clAqua));    // the first data row is odd
    EXPECT_EQ(shot.pixel(Clear(bare, 2, 2)), Rgb(clLime));
    EXPECT_EQ(shot.pixel(Clear(bare, 1, 1)), Rgb(clRed));     // the current cell: aqua inverted
}

TEST_F(DrawCell, FillsFollowPatternsThenColours)
{
    struct Probe {
        int col, row;
        TColor color;
    };
    struct Case {
        const char* name;
        std::function<void(TMgrid&)> setup;
        std::vector<Probe> probes;
    };
    // Each case calls SetUp again for a fresh grid. The fixture paints both row kinds white. With
    // the odd and even colours set, row 2 is lime and row 3 is aqua.
    const Case cases[] = {
        {"the main window's colours", [](TMgrid&) {}, {{1, 0, clSilver}, {1, 2, clWhite}, {1, 3, clWhite}}},
        {"odd and even row colours", [](TMgrid& g) { g.SetOddRowColor(clAqua); g.SetEvenRowColor(clLime); },
         {{1, 2, clLime}, {1, 3, clAqua}}},
        {"a pattern wins over its colour, the other rows keep theirs",
         [](TMgrid& g) { g.SetBorderPattern(Solid(clRed)); g.SetOddRowPattern(Solid(clBlue)); },
         {{1, 0, clRed}, {1, 3, clBlue}, {1, 2, clWhite}}},
        {"an empty pattern brings the colour back",
         [](TMgrid& g) { g.SetBorderPattern(Solid(clRed)); g.SetBorderPattern(QPixmap()); }, {{1, 0, clSilver}}},
        {"a fixed column is painted as a fixed cell",
         [](TMgrid& g) { g.SetBorderColor(clMaroon); g.SetFixedCols(1); }, {{0, 3, clMaroon}, {1, 3, clWhite}}},
        {"a bitmap changed after assignment leaves the grid's copy",
         [](TMgrid& g) {
             // Filling the caller's pixmap green after assignment leaves the fixed row red, so the
             // grid keeps its own copy.
             QPixmap mine = Solid(clRed);
             g.SetBorderPattern(mine);
             mine.fill(Qt::green);
         },
         {{1, 0, clRed}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.setup(*grid);
        const QImage shot = Shot(*grid);
        for (const Probe& p : c.probes)
            EXPECT_EQ(shot.pixel(Clear(*grid, p.col, p.row)), Rgb(p.color)) << "cell " << p.col << "," << p.row;
    }
}

// The pattern tiles from the grid's origin, not from each cell.
TEST_F(DrawCell, PatternTilesFromTheGridOrigin)
{
    // The 3x2 tile has six distinct colours, so any offset would show. The expected pixel at
    // viewport point (x,y) is tile(x%3, y%2), which anchors the tile at the viewport origin. It is
    // checked in two fixed cells, on every fifth line, over the rightmost 21 columns.
    QImage tile(3, 2, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 0), qRgb(0, 255, 255),
                            qRgb(255, 0, 255)};
    for (int i = 0; i < 6; ++i)
        tile.setPixel(i % 3, i / 3, colours[i]);
    grid->SetBorderPattern(QPixmap::fromImage(tile));
    const QImage shot = Shot(*grid);
    for (const int col : {0, 1}) {
        const QRect inner = grid->CellRect(col, 0).adjusted(1, 1, -1, -1);
        for (int y = inner.top(); y <= inner.bottom(); y += 5)
            for (int x = inner.right() - 20; x <= inner.right(); ++x)
                ASSERT_EQ(shot.pixel(x, y), tile.pixel(x % 3, y % 2)) << x << "," << y;
    }
}

// Inverted after its text is drawn: in the main window a white row turns black and its black text white.
TEST_F(DrawCell, SelectedCellsAreInverted)
{
    // The text is forced to black. The first shot has row 1 selected, and after SetRow(2) row 1 is
    // drawn plain. Each selected cell must equal its plain image with every pixel inverted.
    grid->OnSetting = [](int, int, int& Fcolor, bool&, bool&, bool&) { Fcolor = clBlack; };
    const QImage selected = Shot(*grid);
    grid->SetRow(2);
    const QImage plain = Shot(*grid);
    for (int col = 0; col < 3; ++col) {
        const QRect rect = grid->CellRect(col, 1);
        EXPECT_EQ(selected.pixel(Clear(*grid, col, 1)), Rgb(clBlack));
        QImage inverted = Part(plain, rect);
        inverted.invertPixels();
        EXPECT_EQ(Part(selected, rect), inverted) << "column " << col;
    }
    EXPECT_TRUE(Contains(plain, grid->CellRect(1, 1), Rgb(clBlack)));
}

TEST_F(DrawCell, TextColourComesFromOnSetting)
{
    struct Case {
        const char* name;
        int Fcolor;      // what OnSetting hands back; -2 = OnSetting unassigned
        TColor content;  // the colour of a content cell's text
    };
    // -2 leaves OnSetting unassigned. Both -1 and a system colour such as clHighlight fall back to
    // the grid's font colour, red. Only an ordinary colour replaces it.
    const Case cases[] = {
        {"unassigned: the grid font's colour", -2, clRed},
        {"left at -1: the prepared colour", -1, clRed},
        {"a system colour: the prepared colour", clHighlight, clRed},
        {"a colour", clBlue, clBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        grid->SetFontColor(clRed);
        QFont font(QStringLiteral("Times New Roman"));
        font.setPixelSize(16);
        grid->setFont(font);
        if (c.Fcolor != -2) {
            const int Fcolor = c.Fcolor;
            grid->OnSetting = [Fcolor](int ARow, int, int& F, bool&, bool&, bool&) {
                // Row 0 is left alone, so the fixed cells stay on their own black text.
                if (ARow > 0)
                    F = Fcolor;
            };
        }
        const QImage shot = Shot(*grid);
        EXPECT_TRUE(Contains(shot, grid->CellRect(1, 2), Rgb(c.content)));
        // Fixed cells are drawn black whatever the grid font says.
        EXPECT_TRUE(Contains(shot, grid->CellRect(1, 0), Rgb(clBlack)));
        EXPECT_FALSE(Contains(shot, grid->CellRect(1, 0), Rgb(clRed)));
    }
}

// The style is made of OnSetting's three flags alone: a strike-out of the grid font does not survive.
TEST_F(DrawCell, TextStyleComesFromOnSettingFlags)
{
    // Each render starts a fresh grid with the given font and handler, and returns just the image
    // of cell (1,2).
    std::vector<std::vector<int>> asked;
    const auto render = [&](bool bold, bool strike, bool italic, TSettingEvent setting) {
        SetUp();
        QFont font(QStringLiteral("Times New Roman"));
        font.setPixelSize(16);
        font.setBold(bold);
        font.setStrikeOut(strike);
        font.setItalic(italic);
        grid->setFont(font);
        grid->OnSetting = std::move(setting);
        return Part(Shot(*grid), grid->CellRect(1, 2));
    };
    const auto record = [&](int ARow, int Acol, int& Fcolor, bool& Bold, bool& Italic, bool& underline) {
        asked.push_back({ARow, Acol, Fcolor, Bold, Italic, underline});
    };
    const auto makeBold = [](int, int, int&, bool& Bold, bool&, bool&) { Bold = true; };

    const QImage plain = render(false, false, false, {});
    // Strike-out changes the plain cell. Once any handler is assigned, the strike-out is lost and
    // the bold flag alone matches a bold font, so the style comes only from the flags.
    EXPECT_NE(render(false, true, false, {}), plain);
    EXPECT_EQ(render(false, true, false, record), plain);
    EXPECT_EQ(render(false, false, false, makeBold), render(true, false, false, {}));

    render(false, false, true, record);
    // Row 2, column 1 arrives with Fcolor -1, Bold false, Italic true and underline false, so the
    // flags start out from the grid font. The bools compare as 0 and 1.
    EXPECT_NE(std::find(asked.begin(), asked.end(), std::vector<int>{2, 1, -1, false, true, false}), asked.end());
}

TEST_F(DrawCell, OnDrawCellIsRaisedByTheStringGridOnly)
{
    // TMgrid paints its cells without raising OnDrawCell. A plain TStringGrid does raise it, and
    // its only selected cell is (1,1).
    int mgridCalls = 0;
    grid->OnDrawCell = [&](QPainter&, int, int, const QRect&, TGridDrawState) { ++mgridCalls; };
    Shot(*grid);
    EXPECT_EQ(mgridCalls, 0);

    vcl::TStringGrid plain(window.get());
    std::vector<std::pair<int, int>> drawn;
    plain.OnDrawCell = [&](QPainter&, int ACol, int ARow, const QRect&, TGridDrawState State) {
        if (State & gdSelected)
            drawn.emplace_back(ACol, ARow);
    };
    plain.show();
    Shot(plain);
    EXPECT_EQ(drawn, (std::vector<std::pair<int, int>>{{1, 1}}));
}

} // namespace
