// TGridStrings: a grid column read and written as a list of lines.
#include "vcl/gridstrings.h"

#include "vcl/stringgrid.h"

#include <algorithm>

namespace vcl {

namespace {

// An added text as its cell keeps it: an empty one as one blank, so that the cell counts as filled.
QString filledText(const QString& text)
{
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

} // namespace

TGridStrings::TGridStrings(TStringGrid& grid, int index) : m_grid(grid), m_index(index) {}

int TGridStrings::Count() const
{
    return m_grid.RowCount();
}

QString TGridStrings::Strings(int row) const
{
    return m_grid.Cells(m_index, row);
}

void TGridStrings::SetStrings(int row, const QString& text) const
{
    m_grid.SetCells(m_index, row, text);
}

void TGridStrings::Clear() const
{
    for (int row = 0; row < Count(); ++row)
        SetStrings(row, QString());
}

int TGridStrings::Add(const QString& text) const
{
    for (int row = 0; row < Count(); ++row) {
        if (Strings(row).isEmpty()) {
            SetStrings(row, filledText(text));
            return row;
        }
    }
    return -1;
}

void TGridStrings::Assign(const QStringList& lines) const
{
    Clear();
    // After Clear, and with every added line filling its cell, the first empty cell is always the next
    // row: the lines go straight into rows 0, 1, 2, ... instead of each searching from row 0.
    const qsizetype filled = std::min<qsizetype>(lines.size(), Count());
    for (qsizetype row = 0; row < filled; ++row)
        SetStrings(static_cast<int>(row), filledText(lines[row]));
    // Every cell is filled when lines remain: they are dropped.
}

QStringList TGridStrings::Lines() const
{
    QStringList lines;
    for (int row = 0; row < Count(); ++row)
        lines << Strings(row);
    return lines;
}

} // namespace vcl
