// TGridStrings: a grid column read and written as a list of lines.
#include "vcl/gridstrings.h"

#include "vcl/stringgrid.h"

namespace vcl {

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
            SetStrings(row, text.isEmpty() ? QStringLiteral(" ") : text);
            return row;
        }
    }
    return -1;
}

void TGridStrings::Assign(const QStringList& lines) const
{
    Clear();
    for (const QString& line : lines) {
        if (Add(line) < 0)
            break; // every cell is filled: the remaining lines are dropped
    }
}

QStringList TGridStrings::Lines() const
{
    QStringList lines;
    for (int row = 0; row < Count(); ++row)
        lines << Strings(row);
    return lines;
}

} // namespace vcl
