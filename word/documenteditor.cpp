// The editing surface: selection kept in step with the model, clipboard through the model (bookmarks
// included), the model's bookmark rule for typing over a selection, zoom and show-all drawing.
#include "word/documenteditor.h"

#include "automation/variant.h"
#include "word/documentmodel.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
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

bool replacesSelection(const QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cut) || event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)
        return true;
    const QString text = event->text();
    return !text.isEmpty() && (text[0].isPrint() || text[0] == QLatin1Char('\t') || text[0] == QLatin1Char('\r'));
}

} // namespace

DocumentEditor::DocumentEditor(DocumentModel& model, QWidget* parent) : QTextEdit(parent), m_model(model)
{
    setObjectName(QStringLiteral("documentEditor"));
    bindDocument();
    connect(&m_model, &DocumentModel::contentReplaced, this, &DocumentEditor::bindDocument);
    connect(&m_model, &DocumentModel::selectionChanged, this, &DocumentEditor::takeSelectionFromModel);
    connect(this, &QTextEdit::cursorPositionChanged, this, &DocumentEditor::giveSelectionToModel);
    connect(this, &QTextEdit::selectionChanged, this, &DocumentEditor::giveSelectionToModel);
}

void DocumentEditor::bindDocument()
{
    m_syncing = true;
    setDocument(m_model.document());
    m_syncing = false;
    setZoom(m_zoom);
    setShowAll(m_showAll);
    takeSelectionFromModel();
}

void DocumentEditor::takeSelectionFromModel()
{
    if (m_syncing)
        return;
    QTextCursor c = textCursor();
    if (c.selectionStart() == m_model.selectionStart() && c.selectionEnd() == m_model.selectionEnd())
        return;
    c.setPosition(m_model.selectionStart());
    c.setPosition(m_model.selectionEnd(), QTextCursor::KeepAnchor);
    m_syncing = true;
    setTextCursor(c);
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
    // The layout measures fonts in points for its paint device: a device of zoomed resolution
    // draws everything larger while the caret, selection and mouse still map one to one.
    const double dpi = logicalDpiY() * percent / 100.0;
    m_zoomDevice = QImage(1, 1, QImage::Format_RGB32);
    m_zoomDevice.setDotsPerMeterX(qRound(dpi / 0.0254));
    m_zoomDevice.setDotsPerMeterY(qRound(dpi / 0.0254));
    if (QAbstractTextDocumentLayout* layout = document()->documentLayout()) {
        layout->setPaintDevice(percent == 100 ? nullptr : &m_zoomDevice);
        document()->markContentsDirty(0, document()->characterCount());
    }
    viewport()->update();
}

void DocumentEditor::setShowAll(bool on)
{
    m_showAll = on;
    QTextOption option = document()->defaultTextOption();
    QTextOption::Flags flags = option.flags();
    const QTextOption::Flags marks = QTextOption::ShowTabsAndSpaces | QTextOption::ShowLineAndParagraphSeparators
        | QTextOption::ShowDocumentTerminator;
    option.setFlags(on ? (flags | marks) : (flags & ~marks));
    if (option.flags() != document()->defaultTextOption().flags())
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
    guarded([&] { m_model.insertMimeData(source); });
    takeSelectionFromModel();
    ensureCursorVisible();
}

void DocumentEditor::cutToClipboard()
{
    giveSelectionToModel();
    guarded([&] { m_model.cut(); });
    takeSelectionFromModel();
}

void DocumentEditor::dropCoveredBookmarks()
{
    const QTextCursor c = textCursor();
    if (!c.hasSelection())
        return;
    for (const BookmarkInfo& b : m_model.bookmarksInRange(c.selectionStart(), c.selectionEnd(), true))
        if (b.start < b.end)
            guarded([&] { m_model.removeBookmark(b.name); });
}

void DocumentEditor::overSelection(const std::function<void()>& edit)
{
    QTextCursor step(document());
    step.beginEditBlock();
    dropCoveredBookmarks();
    edit();
    step.endEditBlock();
}

void DocumentEditor::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cut)) {
        cutToClipboard();
        return;
    }
    if (isReadOnly() || !textCursor().hasSelection() || !replacesSelection(event)) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    overSelection([&] { QTextEdit::keyPressEvent(event); });
}

void DocumentEditor::inputMethodEvent(QInputMethodEvent* event)
{
    if (event->commitString().isEmpty() || !textCursor().hasSelection()) {
        QTextEdit::inputMethodEvent(event);
        return;
    }
    overSelection([&] { QTextEdit::inputMethodEvent(event); });
}

void DocumentEditor::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu(event->pos());
    // The menu's own cut would leave the bookmarks of the cut text behind as empty marks.
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-cut")) {
            action->disconnect();
            connect(action, &QAction::triggered, this, &DocumentEditor::cutToClipboard);
        }
    }
    menu->exec(event->globalPos());
    delete menu;
}

void DocumentEditor::paintEvent(QPaintEvent* event)
{
    QTextEdit::paintEvent(event);
    if (!m_showAll)
        return;
    // A section break is drawn as a dotted double bar at its place, as wide as a blank.
    QPainter p(viewport());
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
