// Repainting the field grid as the main window shows it: 40 rows, the border pattern, a style per cell.
#include "cologrid.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

QApplication& App()
{
    static int argc = 1;
    static char name[] = "bench_grid_paint";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

void BM_RepaintFieldGrid(benchmark::State& state)
{
    // The application is a function-local static, so it is built on the first call and every later
    // call reuses it.
    App();
    TMgrid grid;
    grid.resize(386, 600);
    grid.SetColCount(3);
    grid.SetFixedCols(0);
    grid.SetRowCount(40);
    grid.SetColWidths(0, 25);
    grid.SetColWidths(1, 159);
    grid.SetColWidths(2, 178);
    grid.SetOptions(grid.Options() | vcl::goRowSelect);
    QImage tile(64, 64, QImage::Format_RGB32);
    tile.fill(qRgb(214, 211, 222));
    grid.SetBorderPattern(QPixmap::fromImage(tile));
    // Row 0 is left empty; rows 1 to 39 get a number, a name and a value, such as "3.",
    // "Eladó_nev3" and "Kovács János 3".
    for (int row = 1; row < 40; ++row) {
        grid.SetCells(0, row, QString::number(row) + ".");
        grid.SetCells(1, row, QStringLiteral("Eladó_nev%1").arg(row));
        grid.SetCells(2, row, QStringLiteral("Kovács János %1").arg(row));
    }
    // For each cell, row 0 gets colour 0 and is bold, column 0 gets 0x800000 and is bold, and
    // column 1 gets 0xB00000; for example row 3, column 1 gives 0xB00000 and not bold.
    grid.OnSetting = [](int ARow, int Acol, int& Fcolor, bool& Bold, bool&, bool&) {
        Fcolor = ARow == 0 ? 0 : Acol == 0 ? 0x800000 : Acol == 1 ? 0xB00000 : 0;
        Bold = ARow == 0 || Acol == 0;
    };
    // The image is allocated once, so each round paints the viewport over the previous frame and
    // only rendering is timed.
    QImage target(grid.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&target);
        grid.viewport()->render(&painter);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_RepaintFieldGrid);

} // namespace
