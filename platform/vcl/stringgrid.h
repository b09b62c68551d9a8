// TStringGrid: the platform's string grid (cells, fixed rows and columns, current cell, in-place editor,
// painting loop) with the edit-mode notification OnEditModeChange that every grid carries.
#pragma once

#include "vcl/gridstrings.h"
#include "vcl/heldinput.h"
#include "vcl/gridtypes.h"

#include <QAbstractScrollArea>
#include <QFont>
#include <QPointer>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QLineEdit;
class QPainter;

namespace vcl {

// The grid paints every cell itself through the virtual DrawCell; there is no table widget underneath.
// Properties follow the platform's names: a getter Xxx() and a setter SetXxx(). Events are plain function
// objects that the owning form assigns; a handler changes the values passed by reference.
// Keys: the grid itself leaves Return to the window's shortcuts (the form's default button) and handles it
// only when none takes it; inside the in-place editor Return, Up, Down, PgUp and PgDn always reach the grid.
class TStringGrid : public QAbstractScrollArea {
public:
    explicit TStringGrid(QWidget* parent = nullptr);
    ~TStringGrid() override;

    // --- cells
    // The text of the cell; empty outside the grid.
    QString Cells(int ACol, int ARow) const;
    // Sets the text of the cell and repaints it; an index outside the grid raises EInvalidGridOperation.
    void SetCells(int ACol, int ARow, const QString& text);
    // Column `index` as a list of lines (see TGridStrings).
    TGridStrings Cols(int index);

    // --- dimensions (at least one row and one column; fixed counts stay below the counts)
    int ColCount() const { return m_colCount; }
    void SetColCount(int value);
    int RowCount() const { return m_rowCount; }
    // Rows beyond the new count lose their texts; a count at or below FixedRows lowers FixedRows.
    void SetRowCount(int value);
    int FixedCols() const { return m_fixedCols; }
    void SetFixedCols(int value);
    int FixedRows() const { return m_fixedRows; }
    void SetFixedRows(int value);
    int ColWidths(int index) const;
    void SetColWidths(int index, int width);
    int DefaultColWidth() const { return m_defaultColWidth; }
    // Gives every column this width.
    void SetDefaultColWidth(int width);
    int DefaultRowHeight() const { return m_rowHeight; }
    // The height of every row.
    void SetDefaultRowHeight(int height);
    int GridLineWidth() const { return m_gridLineWidth; }
    void SetGridLineWidth(int width);

    // --- current cell and scrolling
    int Col() const { return m_col; }
    // Moves the current cell to that column (through OnSelectCell); a fixed or missing column raises.
    void SetCol(int value);
    int Row() const { return m_row; }
    // Moves the current cell to that row (through OnSelectCell); a fixed or missing row raises.
    void SetRow(int value);
    // The first non-fixed row shown.
    int TopRow() const { return m_topRow; }
    void SetTopRow(int value);
    // How many non-fixed rows fit wholly below the fixed rows.
    int VisibleRowCount() const;
    TScrollStyle ScrollBars() const { return m_scrollBars; }
    void SetScrollBars(TScrollStyle value);

    // --- options and look
    TGridOptions Options() const { return m_options; }
    // A change while edit mode is off shows the editor under goAlwaysShowEditor, else hides it.
    void SetOptions(TGridOptions value);
    TColor Color() const { return m_color; }
    void SetColor(TColor value);
    TColor FixedColor() const { return m_fixedColor; }
    void SetFixedColor(TColor value);
    // The colour of the grid font (the font itself is the widget's font()).
    TColor FontColor() const { return m_fontColor; }
    void SetFontColor(TColor value);
    // Whether the string grid draws each cell's text itself before OnDrawCell.
    bool DefaultDrawing() const { return m_defaultDrawing; }
    void SetDefaultDrawing(bool value);

    // --- edit mode
    // The edit-mode flag; False when the grid is created.
    bool EditorMode() const { return m_editorMode; }
    // True: ShowEditor, then the editor's text is deselected; False: HideEditor.
    void SetEditorMode(bool value);
    // Switches edit mode on (OnEditModeChange(True) first when it was off) and shows the editor where it can be.
    void ShowEditor();
    // Switches edit mode off (OnEditModeChange(False) first when it was on); the editor's text goes into its cell.
    void HideEditor();
    // The in-place editor; null until it is first shown.
    QLineEdit* InplaceEditor() const { return m_editor; }

    // --- geometry
    // The cell's rectangle in viewport pixels, grid lines excluded; empty when the cell is not shown.
    QRect CellRect(int ACol, int ARow) const;
    // The cell under viewport point (X, Y); -1 for each coordinate outside the cells.
    void MouseToCell(int X, int Y, int& ACol, int& ARow) const;
    // Repaints the whole grid at once.
    void Refresh();

    // --- events
    // Raised just before edit mode switches: Emode True when it begins, False when it ends.
    std::function<void(TStringGrid* Sender, bool Emode)> OnEditModeChange;
    // Asked before the current cell moves; CanSelect False refuses the move.
    std::function<void(int ACol, int ARow, bool& CanSelect)> OnSelectCell;
    // A left click (press and release) in the grid.
    std::function<void()> OnClick;
    // A left double click in the grid.
    std::function<void()> OnDblClick;
    // Every key pressed in the grid or its editor, before the grid handles it; Key may be changed, 0 consumes it.
    std::function<void(int& Key, Qt::KeyboardModifiers Shift)> OnKeyDown;
    // A mouse button pressed in the grid, after the grid has handled the press; X and Y in viewport pixels.
    std::function<void(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)> OnMouseDown;
    // A mouse button released, after the grid has handled the release.
    std::function<void(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)> OnMouseUp;
    // The grid's size changed.
    std::function<void()> OnResize;
    // Raised by the string grid's cell painting, after its own text output when DefaultDrawing is on.
    std::function<void(QPainter& Canvas, int ACol, int ARow, const QRect& Rect, TGridDrawState State)> OnDrawCell;

protected:
    // Paints one cell; the painting loop has set the canvas font and filled the cell already.
    virtual void DrawCell(QPainter& canvas, int ACol, int ARow, const QRect& ARect, TGridDrawState AState);
    // Asks OnSelectCell whether the cell may become current.
    virtual bool SelectCell(int ACol, int ARow);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:

    int ColLeft(int col) const;
    int RowTop(int row) const;
    int FixedHeight() const;
    int SizingColumnAt(int x, int y) const;
    bool IsActiveControl() const;
    bool CanEditShow() const;
    void UpdateEdit();
    // Raises OnEditModeChange, marking the time it runs.
    void NotifyEditMode(bool emode);
    // While OnEditModeChange runs: keeps `action` for after the switch and answers true.
    bool HoldDuringNotification(std::function<void()> action);
    // The edit-mode changes held during the notification, in their order, once the switch is done.
    void RunHeldEditActions();
    // While OnEditModeChange runs: keeps a copy of a click, key or wheel event for `target` and answers true.
    bool HoldInput(QObject* target, QEvent* event);
    // Sends the held input events on, in their order, once the notification has ended.
    void ReplayHeldInput();
    void HideEditWindow();
    void ForgetEditCell();
    void MoveCurrent(int col, int row);
    bool TryMoveCurrent(int col, int row);
    void ScrollToCurrent();
    void UpdateScrollBar();
    bool HorizontalScrolling() const;
    void SizeChanged();
    bool GridKey(int key, Qt::KeyboardModifiers shift, const QString& text);
    bool NavigationKey(int key, Qt::KeyboardModifiers shift);
    bool KeyFromEditor(QKeyEvent* event);
    void FocusLeft(QFocusEvent* event);
    void PaintCell(QPainter& painter, int col, int row, const QRect& rect);
    void DrawGridLines(QPainter& painter);
    TGridDrawState CellState(int col, int row) const;

    std::vector<std::vector<QString>> m_cells; // [column][row]
    std::vector<int> m_colWidths;
    int m_colCount = 5;
    int m_rowCount = 5;
    int m_fixedCols = 1;
    int m_fixedRows = 1;
    int m_defaultColWidth = 64;
    int m_rowHeight = 24;
    int m_gridLineWidth = 1;
    int m_col = 1;
    int m_row = 1;
    int m_topRow = 1;
    int m_leftOffset = 0; // pixels the non-fixed columns are scrolled to the left
    TScrollStyle m_scrollBars = TScrollStyle::ssBoth;
    TGridOptions m_options = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine;
    TColor m_color = clWindow;
    TColor m_fixedColor = clBtnFace;
    TColor m_fontColor = clWindowText;
    bool m_defaultDrawing = true;

    bool m_editorMode = false;
    QLineEdit* m_editor = nullptr;
    int m_editCol = -1; // the cell the editor stands on; -1 when it stands on none
    int m_editRow = -1;
    bool m_loadingEditor = false;
    bool m_notifying = false;  // OnEditModeChange is running
    bool m_runningHeld = false;
    std::deque<std::function<void()>> m_heldEditActions; // edit-mode changes that came during a notification
    std::deque<THeldInput> m_heldInput; // the user's input that came during a notification
    bool m_replayQueued = false;

    int m_sizingCol = -1;  // the column whose right border is being dragged
    int m_sizingOrigin = 0;
    int m_pressCol = -1;   // the cell a left press landed on
    int m_pressRow = -1;
    bool m_pressOnCurrent = false; // the press landed on the cell that was current before it
    bool m_leftPressed = false;
    bool m_doubleClicked = false;
};

} // namespace vcl
