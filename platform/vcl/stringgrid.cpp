// TStringGrid: cells, dimensions, current cell, edit mode with its notification, keys and mouse.
#include "vcl/stringgrid.h"

#include "vcl/heldinput.h"
#include "vcl/singlelineedit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

namespace vcl {

namespace {

const QString kIndexOutOfRange = QStringLiteral("A rács indexe a megengedett tartományon kívül esik");
const QString kFixedRowsTooMany = QStringLiteral("A rögzített sorok számának kisebbnek kell lennie a sorok számánál");
const QString kFixedColsTooMany =
    QStringLiteral("A rögzített oszlopok számának kisebbnek kell lennie az oszlopok számánál");

// How near to a column border (in pixels) a press in the fixed rows starts column sizing.
constexpr int kSizingZone = 3;

// Keys that the in-place editor hands to the grid instead of acting on its text.
bool IsEditorGridKey(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}

// Keys that move the current cell or open the editor when the grid itself has the focus.
bool IsGridOwnKey(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_F2:
        return true;
    default:
        return false;
    }
}

// A key held with Alt is a menu mnemonic or another shortcut of the window, never text for a cell.
bool IsTypedCharacter(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    if (modifiers & Qt::AltModifier)
        return false;
    return key == Qt::Key_Backspace || (!text.isEmpty() && text.at(0).isPrint());
}

} // namespace

TStringGrid::TStringGrid(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    m_cells.assign(m_colCount, std::vector<QString>(m_rowCount));
    m_colWidths.assign(m_colCount, m_defaultColWidth);
    SetScrollBars(m_scrollBars);
}

TStringGrid::~TStringGrid()
{
    // The editor outlives this part of the grid by a moment; its last events must not come here.
    if (m_editor)
        m_editor->removeEventFilter(this);
}

// --- cells

QString TStringGrid::Cells(int ACol, int ARow) const
{
    if (ACol < 0 || ACol >= m_colCount || ARow < 0 || ARow >= m_rowCount)
        return {};
    return m_cells[ACol][ARow];
}

void TStringGrid::SetCells(int ACol, int ARow, const QString& text)
{
    if (ACol < 0 || ACol >= m_colCount || ARow < 0 || ARow >= m_rowCount)
        throw EInvalidGridOperation(kIndexOutOfRange);
    m_cells[ACol][ARow] = text;
    // The editor standing on this cell shows the new text, so that closing it later cannot put back
    // what the cell held before.
    if (m_editor && ACol == m_editCol && ARow == m_editRow && m_editor->text() != text) {
        m_loadingEditor = true;
        m_editor->setText(text);
        m_loadingEditor = false;
    }
    viewport()->update();
}

TGridStrings TStringGrid::Cols(int index)
{
    if (index < 0 || index >= m_colCount)
        throw EInvalidGridOperation(kIndexOutOfRange);
    return TGridStrings(*this, index);
}

// --- dimensions

void TStringGrid::SetColCount(int value)
{
    value = std::max(1, value);
    if (value <= m_fixedCols)
        m_fixedCols = value - 1;
    m_colCount = value;
    m_cells.resize(value, std::vector<QString>(m_rowCount));
    m_colWidths.resize(value, m_defaultColWidth);
    m_col = std::clamp(m_col, m_fixedCols, value - 1);
    if (m_editCol >= value) {
        ForgetEditCell();
        HideEditWindow();
    }
    SizeChanged();
}

void TStringGrid::SetRowCount(int value)
{
    value = std::max(1, value);
    if (value <= m_fixedRows)
        m_fixedRows = value - 1;
    m_rowCount = value;
    for (auto& column : m_cells)
        column.resize(value);
    m_row = std::clamp(m_row, m_fixedRows, value - 1);
    m_topRow = std::clamp(m_topRow, m_fixedRows, value - 1);
    if (m_editRow >= value) {
        ForgetEditCell();
        HideEditWindow();
    }
    SizeChanged();
}

void TStringGrid::SetFixedCols(int value)
{
    if (value < 0 || value >= m_colCount)
        throw EInvalidGridOperation(kFixedColsTooMany);
    m_fixedCols = value;
    m_col = std::max(m_col, value);
    m_leftOffset = 0;
    SizeChanged();
}

void TStringGrid::SetFixedRows(int value)
{
    if (value < 0 || value >= m_rowCount)
        throw EInvalidGridOperation(kFixedRowsTooMany);
    m_fixedRows = value;
    m_row = std::max(m_row, value);
    m_topRow = value;
    SizeChanged();
}

int TStringGrid::ColWidths(int index) const
{
    if (index < 0 || index >= m_colCount)
        throw EInvalidGridOperation(kIndexOutOfRange);
    return m_colWidths[index];
}

void TStringGrid::SetColWidths(int index, int width)
{
    if (index < 0 || index >= m_colCount)
        throw EInvalidGridOperation(kIndexOutOfRange);
    m_colWidths[index] = width;
    SizeChanged();
}

void TStringGrid::SetDefaultColWidth(int width)
{
    m_defaultColWidth = width;
    std::fill(m_colWidths.begin(), m_colWidths.end(), width);
    SizeChanged();
}

void TStringGrid::SetDefaultRowHeight(int height)
{
    m_rowHeight = std::max(1, height);
    SizeChanged();
}

void TStringGrid::SetGridLineWidth(int width)
{
    m_gridLineWidth = std::max(0, width);
    SizeChanged();
}

// --- current cell and scrolling

void TStringGrid::SetCol(int value)
{
    MoveCurrent(value, m_row);
}

void TStringGrid::SetRow(int value)
{
    MoveCurrent(m_col, value);
}

void TStringGrid::SetTopRow(int value)
{
    verticalScrollBar()->setValue(value);
    m_topRow = std::clamp(verticalScrollBar()->value(), m_fixedRows, m_rowCount - 1);
    viewport()->update();
}

int TStringGrid::VisibleRowCount() const
{
    return std::max(0, (viewport()->height() - FixedHeight()) / (m_rowHeight + m_gridLineWidth));
}

void TStringGrid::SetScrollBars(TScrollStyle value)
{
    m_scrollBars = value;
    const bool vertical = value == TScrollStyle::ssVertical || value == TScrollStyle::ssBoth;
    const bool horizontal = value == TScrollStyle::ssHorizontal || value == TScrollStyle::ssBoth;
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    UpdateScrollBar();
}

// --- options and look

void TStringGrid::SetOptions(TGridOptions value)
{
    if (value == m_options)
        return;
    m_options = value;
    UpdateScrollBar();
    if (!m_editorMode) {
        if (m_options & goAlwaysShowEditor)
            ShowEditor();
        else
            HideEditor();
    } else if (CanEditShow()) {
        UpdateEdit();
    } else {
        HideEditWindow();
    }
    viewport()->update();
}

void TStringGrid::SetColor(TColor value)
{
    m_color = value;
    viewport()->update();
}

void TStringGrid::SetFixedColor(TColor value)
{
    m_fixedColor = value;
    viewport()->update();
}

void TStringGrid::SetFontColor(TColor value)
{
    m_fontColor = value;
    viewport()->update();
}

void TStringGrid::SetDefaultDrawing(bool value)
{
    m_defaultDrawing = value;
    viewport()->update();
}

// --- edit mode

void TStringGrid::SetEditorMode(bool value)
{
    if (!value) {
        HideEditor();
        return;
    }
    ShowEditor();
    if (m_editor)
        m_editor->deselect();
}

void TStringGrid::ShowEditor()
{
    if (HoldDuringNotification([this] { ShowEditor(); }))
        return;
    // The notification comes before the flag changes, so the handler still reads the old mode.
    if (!m_editorMode)
        NotifyEditMode(true);
    m_editorMode = true;
    UpdateEdit();
    RunHeldEditActions();
}

void TStringGrid::HideEditor()
{
    if (HoldDuringNotification([this] { HideEditor(); }))
        return;
    if (m_editorMode)
        NotifyEditMode(false);
    m_editorMode = false;
    if (m_editor) {
        if (m_editCol >= 0)
            m_cells[m_editCol][m_editRow] = m_editor->text();
        ForgetEditCell();
        HideEditWindow();
    }
    RunHeldEditActions();
}

void TStringGrid::NotifyEditMode(bool emode)
{
    if (!OnEditModeChange)
        return;
    m_notifying = true;
    try {
        OnEditModeChange(this, emode);
    } catch (...) {
        m_notifying = false;
        m_heldEditActions.clear();
        throw;
    }
    m_notifying = false;
    if (!m_heldInput.empty() && !m_replayQueued) {
        m_replayQueued = true;
        QMetaObject::invokeMethod(this, [this] { ReplayHeldInput(); }, Qt::QueuedConnection);
    }
}

bool TStringGrid::HoldInput(QObject* target, QEvent* event)
{
    // A handler of the notification that processes messages (the write-back does) would let the user's
    // next clicks and keys switch the mode again inside the switch; they wait and come right after it.
    if (!m_notifying)
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // The key itself waits; which shortcut or control takes it is settled when it comes again.
        event->accept();
        return true;
    }
    if (!IsUserInput(event->type()))
        return false;
    m_heldInput.emplace_back(target, event);
    return true;
}

void TStringGrid::ReplayHeldInput()
{
    m_replayQueued = false;
    while (!m_heldInput.empty() && !m_notifying) {
        const THeldInput next = std::move(m_heldInput.front());
        m_heldInput.pop_front();
        next.Replay();
    }
}

bool TStringGrid::HoldDuringNotification(std::function<void()> action)
{
    // A change asked for while the mode is still switching (by a timer, say) waits until the switch is
    // done, in its order.
    if (!m_notifying)
        return false;
    m_heldEditActions.push_back(std::move(action));
    return true;
}

void TStringGrid::RunHeldEditActions()
{
    if (m_runningHeld)
        return; // the outer run takes the actions that a held one holds in turn
    m_runningHeld = true;
    while (!m_heldEditActions.empty() && !m_notifying) {
        const std::function<void()> next = std::move(m_heldEditActions.front());
        m_heldEditActions.pop_front();
        try {
            next();
        } catch (...) {
            m_runningHeld = false;
            throw;
        }
    }
    m_runningHeld = false;
}

bool TStringGrid::IsActiveControl() const
{
    return hasFocus() || (m_editor && m_editor->hasFocus());
}

bool TStringGrid::CanEditShow() const
{
    return (m_options & goEditing) && !(m_options & goRowSelect) &&
           (IsActiveControl() || (m_options & goAlwaysShowEditor));
}

void TStringGrid::UpdateEdit()
{
    // While the mode is switching the editor stays as it is; the switch itself shows or hides it.
    if (!m_editorMode || m_notifying || !CanEditShow())
        return;
    if (!m_editor) {
        m_editor = new QLineEdit(viewport());
        m_editor->setFrame(false);
        m_editor->hide();
        // A cell holds one line; the grid's own filter, installed after, still sees every key first.
        KeepSingleLine(m_editor);
        m_editor->installEventFilter(this);
        // Every change of the editor's text reaches its cell at once: the text as it stands once the
        // change is done, a line break already made a blank.
        QObject::connect(m_editor, &QLineEdit::textChanged, m_editor, [this] {
            if (!m_loadingEditor && m_editCol >= 0)
                m_cells[m_editCol][m_editRow] = m_editor->text();
        });
    }
    if (m_editCol != m_col || m_editRow != m_row) {
        m_editCol = m_col;
        m_editRow = m_row;
        m_loadingEditor = true;
        m_editor->setText(m_cells[m_col][m_row]);
        m_loadingEditor = false;
        m_editor->selectAll();
    }
    const QRect rect = CellRect(m_col, m_row);
    if (rect.isEmpty()) {
        HideEditWindow();
        return;
    }
    m_editor->setFont(font());
    m_editor->setGeometry(rect);
    const bool takeFocus = hasFocus();
    m_editor->show();
    if (takeFocus)
        m_editor->setFocus(Qt::OtherFocusReason);
    viewport()->update();
}

void TStringGrid::HideEditWindow()
{
    if (!m_editor || m_editor->isHidden())
        return;
    // Hiding a focused child would pass the focus on down the tab chain; it stays in the grid instead.
    if (m_editor->hasFocus())
        setFocus(Qt::OtherFocusReason);
    m_editor->hide();
    viewport()->update();
}

void TStringGrid::ForgetEditCell()
{
    m_editCol = -1;
    m_editRow = -1;
}

// --- moving the current cell

bool TStringGrid::SelectCell(int ACol, int ARow)
{
    bool canSelect = true;
    if (OnSelectCell)
        OnSelectCell(ACol, ARow, canSelect);
    return canSelect;
}

void TStringGrid::MoveCurrent(int col, int row)
{
    if (col < m_fixedCols || col >= m_colCount || row < m_fixedRows || row >= m_rowCount)
        throw EInvalidGridOperation(kIndexOutOfRange);
    TryMoveCurrent(col, row);
}

bool TStringGrid::TryMoveCurrent(int col, int row)
{
    col = std::clamp(col, m_fixedCols, m_colCount - 1);
    row = std::clamp(row, m_fixedRows, m_rowCount - 1);
    if ((col == m_col && row == m_row) || !SelectCell(col, row))
        return false;
    // The current cell moves first; edit mode ends afterwards, so its notification sees the new cell.
    m_col = col;
    m_row = row;
    ScrollToCurrent();
    viewport()->update();
    if (m_options & goAlwaysShowEditor)
        UpdateEdit();
    else
        HideEditor();
    return true;
}

void TStringGrid::ScrollToCurrent()
{
    const int visible = std::max(1, VisibleRowCount());
    if (m_row < m_topRow)
        SetTopRow(m_row);
    else if (m_row >= m_topRow + visible)
        SetTopRow(m_row - visible + 1);
    // Without a horizontal scroll bar the user could never scroll back, so the columns stay put.
    if (m_col < m_fixedCols || !HorizontalScrolling())
        return;
    const int left = ColLeft(m_col);
    const int fixedWidth = ColLeft(m_fixedCols) + m_leftOffset;
    if (left < fixedWidth)
        horizontalScrollBar()->setValue(m_leftOffset - (fixedWidth - left));
    else if (left + m_colWidths[m_col] > viewport()->width())
        horizontalScrollBar()->setValue(m_leftOffset + left + m_colWidths[m_col] - viewport()->width());
}

void TStringGrid::UpdateScrollBar()
{
    QScrollBar* vbar = verticalScrollBar();
    const int visible = VisibleRowCount();
    vbar->setRange(m_fixedRows, std::max(m_fixedRows, m_rowCount - std::max(1, visible)));
    vbar->setPageStep(std::max(1, visible));
    vbar->setSingleStep(1);
    vbar->setTracking(m_options & goThumbTracking);
    vbar->setValue(m_topRow);
    m_topRow = std::clamp(vbar->value(), m_fixedRows, m_rowCount - 1);

    QScrollBar* hbar = horizontalScrollBar();
    int scrolledWidth = 0;
    for (int c = m_fixedCols; c < m_colCount; ++c)
        scrolledWidth += m_colWidths[c] + m_gridLineWidth;
    const int room = viewport()->width() - (ColLeft(m_fixedCols) + m_leftOffset);
    hbar->setRange(0, HorizontalScrolling() ? std::max(0, scrolledWidth - room) : 0);
    hbar->setPageStep(std::max(1, room));
    hbar->setSingleStep(std::max(1, m_defaultColWidth));
    hbar->setTracking(m_options & goThumbTracking);
    m_leftOffset = hbar->value();
}

bool TStringGrid::HorizontalScrolling() const
{
    return m_scrollBars == TScrollStyle::ssHorizontal || m_scrollBars == TScrollStyle::ssBoth;
}

void TStringGrid::SizeChanged()
{
    UpdateScrollBar();
    if (m_editorMode)
        UpdateEdit();
    viewport()->update();
}

void TStringGrid::scrollContentsBy(int, int)
{
    m_topRow = std::clamp(verticalScrollBar()->value(), m_fixedRows, m_rowCount - 1);
    m_leftOffset = horizontalScrollBar()->value();
    UpdateEdit(); // moves the editor with its cell, or hides its window while the cell is scrolled away
    viewport()->update();
}

void TStringGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    SizeChanged();
    if (OnResize)
        OnResize();
}

// --- geometry

int TStringGrid::ColLeft(int col) const
{
    int x = 0;
    for (int c = 0; c < col && c < m_colCount; ++c)
        x += m_colWidths[c] + m_gridLineWidth;
    return col >= m_fixedCols ? x - m_leftOffset : x;
}

int TStringGrid::RowTop(int row) const
{
    const int pitch = m_rowHeight + m_gridLineWidth;
    return row < m_fixedRows ? row * pitch : FixedHeight() + (row - m_topRow) * pitch;
}

int TStringGrid::FixedHeight() const
{
    return m_fixedRows * (m_rowHeight + m_gridLineWidth);
}

QRect TStringGrid::CellRect(int ACol, int ARow) const
{
    if (ACol < 0 || ACol >= m_colCount || ARow < 0 || ARow >= m_rowCount)
        return {};
    if (ARow >= m_fixedRows && ARow < m_topRow)
        return {};
    const QRect rect(ColLeft(ACol), RowTop(ARow), m_colWidths[ACol], m_rowHeight);
    if (rect.top() >= viewport()->height() || rect.left() >= viewport()->width() || rect.right() < 0)
        return {};
    if (ACol >= m_fixedCols && rect.right() < ColLeft(m_fixedCols) + m_leftOffset)
        return {};
    return rect;
}

void TStringGrid::MouseToCell(int X, int Y, int& ACol, int& ARow) const
{
    ACol = -1;
    ARow = -1;
    if (X < 0 || Y < 0)
        return;
    const int pitch = m_rowHeight + m_gridLineWidth;
    const int row = Y < FixedHeight() ? Y / pitch : m_topRow + (Y - FixedHeight()) / pitch;
    if (row >= m_rowCount)
        return;
    const int fixedWidth = ColLeft(m_fixedCols) + m_leftOffset;
    int col = -1;
    for (int c = 0; c < m_colCount; ++c) {
        const int left = ColLeft(c);
        if (c >= m_fixedCols && left + m_colWidths[c] + m_gridLineWidth <= fixedWidth)
            continue; // scrolled away under the fixed columns
        if (X >= left && X < left + m_colWidths[c] + m_gridLineWidth) {
            col = c;
            break;
        }
    }
    if (col < 0)
        return;
    ACol = col;
    ARow = row;
}

int TStringGrid::SizingColumnAt(int x, int y) const
{
    if (!(m_options & goColSizing) || y < 0 || y >= FixedHeight())
        return -1;
    for (int c = 0; c < m_colCount; ++c) {
        const int border = ColLeft(c) + m_colWidths[c];
        if (std::abs(x - border) <= kSizingZone)
            return c;
    }
    return -1;
}

void TStringGrid::Refresh()
{
    viewport()->repaint();
}

// --- keys

bool TStringGrid::event(QEvent* event)
{
    if (HoldInput(this, event))
        return true;
    if (event->type() == QEvent::ShortcutOverride) {
        // Return is left to the window's shortcuts (the form's default button) unless the editor is open.
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsGridOwnKey(key->key()) ||
            ((m_options & goEditing) && IsTypedCharacter(key->key(), key->modifiers(), key->text()))) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void TStringGrid::keyPressEvent(QKeyEvent* event)
{
    int key = event->key();
    const int pressed = key;
    if (OnKeyDown)
        OnKeyDown(key, event->modifiers());
    if (key == 0) {
        event->accept();
        return;
    }
    if (GridKey(key, event->modifiers(), key == pressed ? event->text() : QString()))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

bool TStringGrid::KeyFromEditor(QKeyEvent* event)
{
    int key = event->key();
    const int pressed = key;
    if (OnKeyDown)
        OnKeyDown(key, event->modifiers());
    if (key == 0)
        return true;
    if (key != pressed) {
        GridKey(key, event->modifiers(), QString());
        return true;
    }
    if (!IsEditorGridKey(key))
        return false; // the editor acts on its text
    GridKey(key, event->modifiers(), QString());
    return true;
}

bool TStringGrid::GridKey(int key, Qt::KeyboardModifiers shift, const QString& text)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (!(m_options & goAlwaysShowEditor)) {
            if (m_editorMode)
                HideEditor();
            else
                ShowEditor();
        }
        return true;
    }
    if (key == Qt::Key_F2) {
        SetEditorMode(true);
        return true;
    }
    if (NavigationKey(key, shift))
        return true;
    if ((m_options & goEditing) && IsTypedCharacter(key, shift, text)) {
        // A cell scrolled out of view comes back into it, so that the character reaches its editor.
        ScrollToCurrent();
        ShowEditor();
        if (m_editor && m_editor->isVisible()) {
            if (key == Qt::Key_Backspace)
                m_editor->backspace();
            else
                m_editor->insert(text);
        }
        return true;
    }
    return false;
}

bool TStringGrid::NavigationKey(int key, Qt::KeyboardModifiers shift)
{
    const bool ctrl = shift & Qt::ControlModifier;
    const bool rowSelect = m_options & goRowSelect;
    const int page = std::max(1, VisibleRowCount());
    switch (key) {
    case Qt::Key_Up: TryMoveCurrent(m_col, m_row - 1); return true;
    case Qt::Key_Down: TryMoveCurrent(m_col, m_row + 1); return true;
    case Qt::Key_PageUp: TryMoveCurrent(m_col, m_row - page); return true;
    case Qt::Key_PageDown: TryMoveCurrent(m_col, m_row + page); return true;
    case Qt::Key_Left:
        if (!rowSelect)
            TryMoveCurrent(m_col - 1, m_row);
        return true;
    case Qt::Key_Right:
        if (!rowSelect)
            TryMoveCurrent(m_col + 1, m_row);
        return true;
    case Qt::Key_Home:
        if (ctrl)
            TryMoveCurrent(m_col, m_fixedRows);
        else if (!rowSelect)
            TryMoveCurrent(m_fixedCols, m_row);
        return true;
    case Qt::Key_End:
        if (ctrl)
            TryMoveCurrent(m_col, m_rowCount - 1);
        else if (!rowSelect)
            TryMoveCurrent(m_colCount - 1, m_row);
        return true;
    default:
        return false;
    }
}

bool TStringGrid::viewportEvent(QEvent* event)
{
    if (HoldInput(viewport(), event))
        return true;
    return QAbstractScrollArea::viewportEvent(event);
}

bool TStringGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_editor) {
        if (HoldInput(m_editor, event))
            return true;
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            if (IsEditorGridKey(static_cast<QKeyEvent*>(event)->key())) {
                event->accept();
                return true;
            }
            break;
        case QEvent::KeyPress:
            return KeyFromEditor(static_cast<QKeyEvent*>(event));
        case QEvent::FocusOut:
            FocusLeft(static_cast<QFocusEvent*>(event));
            break;
        default:
            break;
        }
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

// --- focus

void TStringGrid::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void TStringGrid::focusOutEvent(QFocusEvent* event)
{
    FocusLeft(event);
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void TStringGrid::FocusLeft(QFocusEvent* event)
{
    // Another window or a menu taking over leaves the grid's own focus as it was.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason ||
        event->reason() == Qt::MenuBarFocusReason)
        return;
    const QWidget* now = QApplication::focusWidget();
    if (now && (now == this || isAncestorOf(now)))
        return;
    if (!(m_options & goAlwaysShowEditor))
        HideEditor();
}

// --- mouse

void TStringGrid::mousePressEvent(QMouseEvent* event)
{
    m_doubleClicked = false;
    if (!IsActiveControl())
        setFocus(Qt::MouseFocusReason);
    // The press hides the editor's window only; edit mode stays as it is.
    HideEditWindow();
    const QPoint pos = event->position().toPoint();
    m_leftPressed = event->button() == Qt::LeftButton;
    m_pressCol = -1;
    m_pressRow = -1;
    m_pressOnCurrent = false;
    if (m_leftPressed) {
        m_sizingCol = SizingColumnAt(pos.x(), pos.y());
        if (m_sizingCol >= 0) {
            m_sizingOrigin = pos.x() - m_colWidths[m_sizingCol];
        } else {
            MouseToCell(pos.x(), pos.y(), m_pressCol, m_pressRow);
            // Only a click on the cell that was current already opens the editor; any other click
            // just moves the current cell.
            m_pressOnCurrent = m_pressCol == m_col && m_pressRow == m_row;
            if (m_pressCol >= m_fixedCols && m_pressRow >= m_fixedRows)
                TryMoveCurrent(m_pressCol, m_pressRow);
        }
    }
    if (OnMouseDown)
        OnMouseDown(event->button(), event->modifiers(), pos.x(), pos.y());
}

void TStringGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && OnDblClick) {
        HideEditWindow();
        OnDblClick();
    }
    mousePressEvent(event);
    m_doubleClicked = true;
}

void TStringGrid::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (m_sizingCol >= 0) {
        SetColWidths(m_sizingCol, std::max(0, pos.x() - m_sizingOrigin));
        return;
    }
    if (SizingColumnAt(pos.x(), pos.y()) >= 0)
        viewport()->setCursor(Qt::SplitHCursor);
    else
        viewport()->unsetCursor();
}

void TStringGrid::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const bool wasSizing = m_sizingCol >= 0;
    m_sizingCol = -1;
    if (event->button() == Qt::LeftButton && m_leftPressed && !wasSizing && !m_doubleClicked) {
        int col = -1;
        int row = -1;
        MouseToCell(pos.x(), pos.y(), col, row);
        if (OnClick)
            OnClick();
        if (m_pressOnCurrent && col == m_pressCol && row == m_pressRow && col == m_col && row == m_row &&
            (m_options & goEditing) && col >= m_fixedCols && row >= m_fixedRows)
            ShowEditor();
    }
    if (event->button() == Qt::LeftButton)
        m_leftPressed = false;
    // A press only hid the editor's window: in edit mode it comes back.
    UpdateEdit();
    if (OnMouseUp)
        OnMouseUp(event->button(), event->modifiers(), pos.x(), pos.y());
}

} // namespace vcl
