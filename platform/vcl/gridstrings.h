// TGridStrings: one column of a string grid seen as a list of lines, as the framework's column list behaves.
#pragma once

#include <QString>
#include <QStringList>

namespace vcl {

class TStringGrid;

// A live view of column `index` of a grid: reading and writing it reads and writes the grid's cells.
class TGridStrings {
public:
    TGridStrings(TStringGrid& grid, int index);

    // The number of lines: the grid's row count.
    int Count() const;
    // The text of row `row` of the column.
    QString Strings(int row) const;
    // Sets the text of row `row` of the column.
    void SetStrings(int row, const QString& text) const;
    // Empties every cell of the column.
    void Clear() const;
    // Puts the text into the first empty cell of the column, an empty text as one blank so that the cell
    // counts as filled; answers the row, or -1 (the text dropped) when no cell is empty.
    int Add(const QString& text) const;
    // Clear, then Add of every line in order: lines beyond the last row are dropped.
    void Assign(const QStringList& lines) const;
    // The texts of every row, row 0 first.
    QStringList Lines() const;

private:
    TStringGrid& m_grid;
    int m_index;
};

} // namespace vcl
