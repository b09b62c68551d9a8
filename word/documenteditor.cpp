// The editing surface: selection kept in step with the model, clipboard and drag moves through the model
// (bookmarks included), every edit of the user under the model's bookmark rules, the format set at the
// caret for the text typed next, zoom and show-all drawing.
#include "word/documenteditor.h"

#include "automation/variant.h"
#include "word/documentmodel.h"
#include "word/textlook.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>

namespace word {

namespace {

// Runs a model call from an event handler; the handler never lets an error into the event loop, and a
// refused edit simply does not happen.
template<typename Call>
void guarded(Call call)
{
    try {
        call();
    } catch (const automation::AutomationError&) {
    }
}

bool deletesText(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete
        || event->matches(QKeySequence::DeleteStartOfWord) || event->matches(QKeySequence::DeleteEndOfWord)
        || event->matches(QKeySequence::DeleteEndOfLine) || event->matches(QKeySequence::DeleteCompleteLine);
}

// As the text engine tells typing from shortcuts: Ctrl and Ctrl+Shift with a letter are commands.
bool typesText(const QKeyEvent* event)
{
    const QString text = event->text();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (text.isEmpty() || modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    return text[0].isPrint() || text[0] == QLatin1Char('\t') || text[0] == QLatin1Char('\r');
}

// Ctrl+Y redoes as well as the platform's own redo key: the key users of Windows word processors know.
bool isCtrlY(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Y && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

// How long the model's selection must rest before the view scrolls to it.
constexpr int RevealPause = 50;

} // namespace

DocumentEditor::DocumentEditor(DocumentModel& model, QWidget* parent) : QTextEdit(parent), m_model(model)
{
    setObjectName(QStringLiteral("documentEditor"));
    m_reveal.setSingleShot(true);
    m_reveal.setInterval(RevealPause);
    connect(&m_reveal, &QTimer::timeout, this, &DocumentEditor::ensureCursorVisible);
    hookReveal();
    bindDocument();
    connect(&m_model, &DocumentModel::contentReplaced, this, &DocumentEditor::bindDocument);
    connect(&m_model, &DocumentModel::selectionChanged, this, [this] { takeSelectionFromModel(false); });
    connect(this, &QTextEdit::cursorPositionChanged, this, &DocumentEditor::giveSelectionToModel);
    connect(this, &QTextEdit::selectionChanged, this, &DocumentEditor::giveSelectionToModel);
    connect(&m_model, &DocumentModel::typingFormatChanged, this, &DocumentEditor::takeTypingFormat);
}

void DocumentEditor::takeTypingFormat()
{
    const QTextCursor c = textCursor();
    if (!c.hasSelection() && c.position() == m_model.selectionStart() && m_model.selectionStart() == m_model.selectionEnd())
        mergeCurrentCharFormat(m_model.typingFormat());
}

void DocumentEditor::bindDocument()
{
    m_syncing = true;
    // The text edit lays the new text out unpaged as far down as the view is scrolled (see
    // keepLayoutPaged); the caret shows where the view goes next.
    verticalScrollBar()->setValue(0);
    setDocument(m_model.document());
    m_syncing = false;
    keepLayoutPaged();
    // A new document has a new layout, at the text engine's own resolution until it is given the zoom.
    m_laidOutZoom = 100;
    layOutForZoom();
    setShowAll(m_showAll);
    takeSelectionFromModel();
}

void DocumentEditor::hookReveal()
{
    // The text edit scrolls to its caret through its text control's visibility request; routed through
    // revealRequested, a scroll can wait. Should the connection not be found, every scroll stays at once.
    for (QObject* child : children()) {
        if (qstrcmp(child->metaObject()->className(), "QWidgetTextControl") == 0
            && disconnect(child, SIGNAL(visibilityRequest(QRectF)), this, SLOT(_q_ensureVisible(QRectF)))) {
            connect(child, SIGNAL(visibilityRequest(QRectF)), this, SLOT(revealRequested(QRectF)));
            m_revealHooked = true;
            return;
        }
    }
}

void DocumentEditor::revealRequested(const QRectF& rect)
{
    // A write-back selects copy after copy and lets the window repaint between them: following each
    // selection would scroll and repaint the whole view at every pass. The model's selection is shown
    // once it has rested; the user's own caret moves show at once.
    if (m_revealLater) {
        m_reveal.start();
        return;
    }
    QMetaObject::invokeMethod(this, "_q_ensureVisible", Qt::DirectConnection, Q_ARG(QRectF, rect));
}

void DocumentEditor::takeSelectionFromModel(bool revealNow)
{
    if (m_syncing)
        return;
    QTextCursor c = textCursor();
    if (c.selectionStart() == m_model.selectionStart() && c.selectionEnd() == m_model.selectionEnd())
        return;
    c.setPosition(m_model.selectionStart());
    c.setPosition(m_model.selectionEnd(), QTextCursor::KeepAnchor);
    m_syncing = true;
    m_revealLater = !revealNow && m_revealHooked;
    setTextCursor(c);
    m_revealLater = false;
    m_syncing = false;
}

void DocumentEditor::giveSelectionToModel()
{
    if (m_syncing)
        return;
    const QTextCursor c = textCursor();
    m_syncing = true;
    m_model.setSelection(c.selectionStart(), c.selectionEnd());
    m_syncing = false;
}

void DocumentEditor::setZoom(int percent)
{
    m_zoom = percent;
    // The text follows at the next turn of the event loop: a caller that changes the zoom and puts it
    // back in one go (a save at 100 %) costs no layout of the whole text, which on a long document is
    // the dearest thing the view does and, at a large zoom, may not end at all.
    if (m_zoomPending)
        return;
    m_zoomPending = true;
    QMetaObject::invokeMethod(this, &DocumentEditor::layOutForZoom, Qt::QueuedConnection);
}

void DocumentEditor::layOutForZoom()
{
    m_zoomPending = false;
    if (m_zoom == m_laidOutZoom)
        return;
    m_laidOutZoom = m_zoom;
    // The layout measures fonts in points for its paint device: a device of zoomed resolution
    // draws everything larger while the caret, selection and mouse still map one to one.
    const double dpi = logicalDpiY() * m_zoom / 100.0;
    m_zoomDevice = QImage(1, 1, QImage::Format_RGB32);
    m_zoomDevice.setDotsPerMeterX(qRound(dpi / 0.0254));
    m_zoomDevice.setDotsPerMeterY(qRound(dpi / 0.0254));
    if (QAbstractTextDocumentLayout* layout = document()->documentLayout()) {
        layout->setPaintDevice(m_zoom == 100 ? nullptr : &m_zoomDevice);
        // A new page size lays the text out from the start, lazily: what the view shows at once, the
        // rest in steps between the window's events.
        document()->setPageSize(QSizeF(document()->pageSize().width(), LayoutPageHeight));
    }
    viewport()->update();
}

void DocumentEditor::keepLayoutPaged()
{
    // The text engine lays out an unpaged text as one page of its largest height, 8,388,607 pixels, and
    // never ends the layout of a line that reaches below it: a long contract zoomed up would hang the
    // program. Pages lower than that let the layout go on past them; the text edit asks for an unpaged
    // layout whenever its width changes, which is lazy and is replaced here before it gets that far.
    // A page break leaves no more than a line's height blank, once in millions of pixels.
    const QSizeF size = document()->pageSize();
    if (size.height() != LayoutPageHeight)
        document()->setPageSize(QSizeF(size.width(), LayoutPageHeight));
}

void DocumentEditor::resizeEvent(QResizeEvent* event)
{
    // The text edit lays a new width out unpaged as far down as the view is scrolled: it does so from
    // the top, and the view comes back to the text shown before.
    QScrollBar* bar = verticalScrollBar();
    if (bar->value() == 0) {
        QTextEdit::resizeEvent(event);
        keepLayoutPaged();
        return;
    }
    const QTextCursor top = cursorForPosition(QPoint(0, 0));
    const int offset = cursorRect(top).top();
    bar->setValue(0);
    QTextEdit::resizeEvent(event);
    keepLayoutPaged();
    bar->setValue(bar->value() + cursorRect(top).top() - offset);
}

void DocumentEditor::setShowAll(bool on)
{
    m_showAll = on;
    QTextOption option = document()->defaultTextOption();
    QTextOption::Flags flags = option.flags();
    const QTextOption::Flags marks = QTextOption::ShowTabsAndSpaces | QTextOption::ShowLineAndParagraphSeparators
        | QTextOption::ShowDocumentTerminator;
    option.setFlags(on ? (flags | marks) : (flags & ~marks));
    // Paragraphs run left to right unless their own format says otherwise. Left open, the direction is
    // read from each paragraph's text, and an edit relays out every paragraph behind it: a key would
    // read the whole rest of the document.
    option.setTextDirection(Qt::LeftToRight);
    const QTextOption current = document()->defaultTextOption();
    if (option.flags() != current.flags() || option.textDirection() != current.textDirection())
        document()->setDefaultTextOption(option);
    viewport()->update();
}

QMimeData* DocumentEditor::createMimeDataFromSelection() const
{
    const QTextCursor c = textCursor();
    return m_model.createMimeData(c.selectionStart(), c.selectionEnd());
}

void DocumentEditor::insertFromMimeData(const QMimeData* source)
{
    giveSelectionToModel();
    guarded([&] { m_model.userPaste(source); });
    takeSelectionFromModel();
    ensureCursorVisible();
}

void DocumentEditor::cutToClipboard()
{
    giveSelectionToModel();
    guarded([&] { m_model.cut(); });
    takeSelectionFromModel();
}

void DocumentEditor::deleteSelection()
{
    giveSelectionToModel();
    guarded([&] { m_model.setSelectedText(QString()); });
    takeSelectionFromModel();
}

std::pair<int, int> DocumentEditor::removedByKey(const QKeyEvent* event) const
{
    const QTextCursor c = textCursor();
    if (c.hasSelection() && (typesText(event) || deletesText(event)))
        return {c.selectionStart(), c.selectionEnd()};
    if (!deletesText(event))
        return {1, 0};
    // A key that deletes from the caret reaches at most into the neighbouring paragraphs.
    const QTextBlock block = c.block();
    const QTextBlock before = block.previous().isValid() ? block.previous() : block;
    const QTextBlock after = block.next().isValid() ? block.next() : block;
    return {before.position(), after.position() + after.length() - 1};
}

void DocumentEditor::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cut)) {
        cutToClipboard();
        return;
    }
    if (isCtrlY(event)) {
        if (!isReadOnly())
            redo();
        event->accept();
        return;
    }
    if (isReadOnly()) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    const auto edit = [&] { QTextEdit::keyPressEvent(event); };
    // Text typed over a selection keeps a field whose whole text that was, and the words typed on go
    // into it; a paragraph mark is no part of a value.
    if (typesText(event) && event->text() != QLatin1String("\r")) {
        const QTextCursor c = textCursor();
        if (c.hasSelection())
            m_model.userReplace(c.selectionStart(), c.selectionEnd(), edit);
        else
            m_model.userType(edit);
        return;
    }
    const auto [start, end] = removedByKey(event);
    m_model.userEdit(start, end, edit);
}

void DocumentEditor::inputMethodEvent(QInputMethodEvent* event)
{
    if (isReadOnly() || (event->commitString().isEmpty() && event->replacementLength() == 0)) {
        QTextEdit::inputMethodEvent(event);
        return;
    }
    // The text engine reports a committed text as a change of its whole paragraph, which would take
    // the paragraph's bookmarks for replaced: the commit goes in as typed text, the composition
    // left (if any) through the text engine.
    QTextCursor c = textCursor();
    if (!c.hasSelection()) {
        c.setPosition(c.position() + event->replacementStart());
        c.setPosition(c.position() + event->replacementLength(), QTextCursor::KeepAnchor);
    }
    const auto edit = [&] { c.insertText(event->commitString()); };
    if (c.hasSelection())
        m_model.userReplace(c.selectionStart(), c.selectionEnd(), edit);
    else
        m_model.userType(edit);
    setTextCursor(c);
    QInputMethodEvent rest(event->preeditString(), event->attributes());
    QTextEdit::inputMethodEvent(&rest);
    event->accept();
}

void DocumentEditor::mousePressEvent(QMouseEvent* event)
{
    const QTextCursor before = textCursor();
    QTextEdit::mousePressEvent(event);
    m_dragFrom.reset();
    // The text engine leaves the selection as it is when the left button goes down on it: moving the
    // mouse from there drags it.
    const QTextCursor after = textCursor();
    const int at = cursorForPosition(event->position().toPoint()).position();
    if (event->button() == Qt::LeftButton && event->modifiers() != Qt::ShiftModifier && before.hasSelection()
        && after.anchor() == before.anchor() && after.position() == before.position()
        && at >= before.selectionStart() && at <= before.selectionEnd())
        m_dragFrom = event->position().toPoint();
}

void DocumentEditor::mouseMoveEvent(QMouseEvent* event)
{
    // The drag starts here rather than in the text engine, whose drag would take moved text away round
    // the model.
    if (m_dragFrom && (event->buttons() & Qt::LeftButton)
        && (event->position().toPoint() - *m_dragFrom).manhattanLength() > QApplication::startDragDistance()) {
        m_dragFrom.reset();
        dragSelection();
        return;
    }
    QTextEdit::mouseMoveEvent(event);
}

void DocumentEditor::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragFrom.reset();
    QTextEdit::mouseReleaseEvent(event);
}

void DocumentEditor::dragSelection()
{
    // A copy of the view's cursor: it follows what happens to the text while the drag is under way.
    QTextCursor dragged = textCursor();
    auto* drag = new QDrag(viewport()); // Qt deletes it once the drag is over
    drag->setMimeData(createMimeDataFromSelection());
    const bool editable = !isReadOnly();
    const Qt::DropAction action = drag->exec(editable ? Qt::CopyAction | Qt::MoveAction : Qt::CopyAction,
                                             editable ? Qt::MoveAction : Qt::CopyAction);
    // A move onto the view itself took place in dropEvent. Moved anywhere else (the value box, another
    // program) the text goes as with Delete, so that Undo gives it back inside its bookmarks.
    if (action != Qt::MoveAction || drag->target() == viewport() || !dragged.hasSelection())
        return;
    setTextCursor(dragged);
    deleteSelection();
}

void DocumentEditor::dropEvent(QDropEvent* event)
{
    // Text dragged inside the view and dropped as a move goes with its bookmarks, as a cut and paste.
    const std::optional<std::pair<int, int>> moved
        = event->dropAction() == Qt::MoveAction ? m_model.copiedRange(event->mimeData()) : std::nullopt;
    if (isReadOnly() || !moved) {
        QTextEdit::dropEvent(event);
        return;
    }
    const int to = cursorForPosition(event->position().toPoint()).position();
    QDragLeaveEvent leave; // takes the drop mark away
    QTextEdit::dragLeaveEvent(&leave);
    guarded([&] { m_model.moveText(moved->first, moved->second, to); });
    takeSelectionFromModel();
    event->accept(); // as a move onto the view itself: the drag's source takes nothing away
}

void DocumentEditor::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu(event->pos());
    // The menu's own cut and delete would go round the model and leave the bookmarks of the text
    // behind as empty marks; its paste, undo and redo come through the model already. Redo names
    // Ctrl+Y, which the view answers as well.
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-cut")) {
            action->disconnect();
            connect(action, &QAction::triggered, this, &DocumentEditor::cutToClipboard);
        } else if (action->objectName() == QLatin1String("edit-delete")) {
            action->disconnect();
            connect(action, &QAction::triggered, this, &DocumentEditor::deleteSelection);
        } else if (action->objectName() == QLatin1String("edit-redo")) {
            action->setText(action->text().section(QLatin1Char('\t'), 0, 0) + QLatin1Char('\t')
                            + QKeySequence(Qt::CTRL | Qt::Key_Y).toString(QKeySequence::NativeText));
        }
    }
    menu->exec(event->globalPos());
    delete menu;
}

void DocumentEditor::paintEvent(QPaintEvent* event)
{
    QTextEdit::paintEvent(event);
    QPainter p(viewport());
    {
        // The text engine draws one line of a double underline.
        const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
        p.save();
        p.translate(-scroll);
        drawSecondUnderlines(p, *document(), QRectF(event->rect().translated(scroll)), palette().text().color());
        p.restore();
    }
    if (!m_showAll)
        return;
    // A section break is drawn as a dotted double bar at its place, as wide as a blank.
    QPen pen(palette().text().color());
    pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    const QString mark(SectionBreakChar);
    for (QTextCursor c = document()->find(mark); !c.isNull(); c = document()->find(mark, c)) {
        QTextCursor at(document());
        at.setPosition(c.selectionStart());
        const QRect r = cursorRect(at);
        if (r.bottom() < 0 || r.top() > viewport()->height())
            continue;
        p.drawLine(r.left() + 1, r.top(), r.left() + 1, r.bottom());
        p.drawLine(r.left() + 3, r.top(), r.left() + 3, r.bottom());
    }
}

} // namespace word
