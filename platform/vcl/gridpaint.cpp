// TStringGrid painting: the loop over the visible cells, the fills before each cell, the string grid's own
// cell text, the raised edges of fixed cells, grid lines and the focus rectangle.
#include "vcl/stringgrid.h"

#include <QPaintEvent>
#include <QPainter>

namespace vcl {

TGridDrawState TStringGrid::CellState(int col, int row) const
{
    // A cell in a fixed row or column is only gdFixed, even when it is the current cell.
    if (col < m_fixedCols || row < m_fixedRows)
        return gdFixed;
    TGridDrawState state;
    const bool current = col == m_col && row == m_row;
    if (current)
        state |= gdFocused;
    // For example, with the current cell at (2,3), cell (2,3) gets gdFocused and gdSelected, while
    // (1,3) gets gdSelected only under goRowSelect.
    if (current || ((m_options & goRowSelect) && row == m_row))
        state |= gdSelected;
    return state;
}

void TStringGrid::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    // The whole dirty area gets the grid colour first, so space past the last column or row shows
    // it.
    painter.fillRect(event->rect(), ColorToQColor(m_color));
    const int width = viewport()->width();
    const int height = viewport()->height();
    // Fixed rows first, then the scrolled rows; fixed columns first within each row.
    std::vector<int> rows;
    for (int r = 0; r < m_fixedRows; ++r)
        rows.push_back(r);
    // Scrolled rows stop at the first one whose top lies at or below the viewport's bottom edge.
    for (int r = m_topRow; r < m_rowCount && RowTop(r) < height; ++r)
        rows.push_back(r);
    for (const int row : rows) {
        for (int col = 0; col < m_colCount; ++col) {
            const QRect rect = CellRect(col, row);
            if (rect.isEmpty() || rect.left() >= width)
                continue;
            // The grid lines to the right of and below a cell are painted with it, so a region
            // touching only those lines still repaints the cell.
            const QRect withLines = rect.adjusted(0, 0, m_gridLineWidth, m_gridLineWidth);
            if (!event->region().intersects(withLines))
                continue;
            PaintCell(painter, col, row, rect);
        }
    }
}

void TStringGrid::PaintCell(QPainter& painter, int col, int row, const QRect& rect)
{
    const TGridDrawState state = CellState(col, row);
    const bool fixed = state & gdFixed;
    const bool rowSelect = m_options & goRowSelect;
    // The in-place editor covers the current cell while the grid is in edit mode.
    const bool covered = m_editorMode && (m_options & goEditing) && col == m_col && row == m_row;
    if (!covered) {
        painter.save();
        painter.setFont(font());
        // Without goRowSelect or goDrawFocusSelected, the focused cell is filled like a plain cell
        // and marked only by the dotted rectangle below.
        const bool focusedPlain = (state & gdFocused) && !rowSelect && !(m_options & goDrawFocusSelected);
        if ((state & gdSelected) && !focusedPlain) {
            painter.fillRect(rect, ColorToQColor(clHighlight));
            painter.setPen(ColorToQColor(clHighlightText));
        } else {
            painter.fillRect(rect, ColorToQColor(fixed ? m_fixedColor : m_color));
            painter.setPen(ColorToQColor(m_fontColor));
        }
        // Run between save() and restore(), so pen, font or clip changes made while drawing do not
        // reach the edges drawn next.
        DrawCell(painter, col, row, rect, state);
        painter.restore();
        if (fixed) {
            // The raised look of fixed cells.
            painter.setPen(ColorToQColor(clBtnHighlight));
            painter.drawLine(rect.topLeft(), rect.topRight());
            painter.drawLine(rect.topLeft(), rect.bottomLeft());
            painter.setPen(ColorToQColor(clBtnShadow));
            painter.drawLine(rect.bottomLeft(), rect.bottomRight());
            painter.drawLine(rect.topRight(), rect.bottomRight());
        } else if ((state & gdFocused) && !rowSelect && IsActiveControl()) {
            painter.setPen(QPen(ColorToQColor(clWindowText), 1, Qt::DotLine));
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
        }
    }
    // Grid lines are drawn even around a cell the editor covers.
    if (m_gridLineWidth <= 0)
        return;
    const bool vertical = m_options & (fixed ? goFixedVertLine : goVertLine);
    const bool horizontal = m_options & (fixed ? goFixedHorzLine : goHorzLine);
    const QColor line = ColorToQColor(fixed ? clBlack : clSilver);
    if (vertical)
        painter.fillRect(QRect(rect.right() + 1, rect.top(), m_gridLineWidth, rect.height() + m_gridLineWidth), line);
    if (horizontal)
        painter.fillRect(QRect(rect.left(), rect.bottom() + 1, rect.width() + m_gridLineWidth, m_gridLineWidth), line);
}

void TStringGrid::DrawCell(QPainter& canvas, int ACol, int ARow, const QRect& ARect, TGridDrawState AState)
{
    if (m_defaultDrawing) {
        canvas.save();
        // Text is clipped to the cell and inset by 2 pixels, with its baseline at top + 2 +
        // ascent.
        canvas.setClipRect(ARect);
        canvas.drawText(QPoint(ARect.left() + 2, ARect.top() + 2 + canvas.fontMetrics().ascent()),
                        m_cells[ACol][ARow]);
        canvas.restore();
    }
    // OnDrawCell runs after the default text, so it draws over it; with m_defaultDrawing off, it
    // draws the cell alone.
    if (OnDrawCell)
        OnDrawCell(canvas, ACol, ARow, ARect, AState);
}

} // namespace vcl
