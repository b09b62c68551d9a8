// The document view: tool bar, ruler and editing surface laid out in a column, following the model's
// zoom, ruler, show-all and scroll-bar settings.
#include "word/documentview.h"

#include "automation/variant.h"
#include "word/documenteditor.h"
#include "word/documentmodel.h"
#include "word/ruler.h"
#include "word/textlook.h"

#include <QAction>
#include <QFocusEvent>
#include <QTextDocument>
#include <QTextFrame>
#include <QToolBar>
#include <QVBoxLayout>

namespace word {

DocumentView::DocumentView(std::shared_ptr<DocumentModel> model, QWidget* parent)
    : QWidget(parent), m_model(std::move(model))
{
    setObjectName(QStringLiteral("documentView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("documentToolbar"));
    QAction* bold = m_toolbar->addAction(QStringLiteral("Félkövér"), this, &DocumentView::toggleBold);
    bold->setObjectName(QStringLiteral("bold"));
    QAction* italic = m_toolbar->addAction(QStringLiteral("Dőlt"), this, &DocumentView::toggleItalic);
    italic->setObjectName(QStringLiteral("italic"));
    QAction* undo = m_toolbar->addAction(QStringLiteral("Visszavonás"), this, [this] { m_model->undo(); });
    undo->setObjectName(QStringLiteral("undo"));

    m_ruler = new Ruler(this);
    m_editor = new DocumentEditor(*m_model, this);
    layout->addWidget(m_toolbar);
    layout->addWidget(m_ruler);
    layout->addWidget(m_editor, 1);

    connect(m_model.get(), &DocumentModel::viewSettingsChanged, this, &DocumentView::applyViewSettings);
    connect(m_model.get(), &DocumentModel::contentReplaced, this, &DocumentView::applyViewSettings);
    applyViewSettings();
    m_editor->installEventFilter(this);
}

bool DocumentView::eventFilter(QObject* watched, QEvent* event)
{
    // The keyboard reaching the text by Tab shows where the next key goes: the caret and the selection
    // come into view, wherever the text was scrolled since a commit selected the last copy it wrote.
    // A click puts the caret where it lands, so it scrolls nothing.
    if (watched == m_editor && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            m_editor->ensureCursorVisible();
    }
    return QWidget::eventFilter(watched, event);
}

DocumentView::~DocumentView() = default;

void DocumentView::setToolbarVisible(bool visible)
{
    m_toolbar->setVisible(visible);
}

bool DocumentView::isToolbarVisible() const
{
    return !m_toolbar->isHidden();
}

void DocumentView::applyViewSettings()
{
    const ViewSettings view = m_model->viewSettings();
    m_ruler->setVisible(view.rulers);
    m_ruler->setZoom(view.zoomPercent);
    // The text column starts past the editor's frame, the document's margin (which the zoom scales) and
    // the room for paragraphs indented left of it (which the paragraphs' indents hold).
    const QTextDocument* doc = m_model->document();
    const double room = doc->rootFrame()->frameFormat().doubleProperty(TextRoomProperty);
    m_ruler->setOrigin(m_editor->frameWidth() + int(doc->documentMargin() * view.zoomPercent / 100.0 + room));
    m_editor->setZoom(view.zoomPercent);
    m_editor->setShowAll(view.showAll);
    const Qt::ScrollBarPolicy policy = view.scrollBars ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    m_editor->setVerticalScrollBarPolicy(policy);
    m_editor->setHorizontalScrollBarPolicy(policy);
}

void DocumentView::toggleBold()
{
    const int s = m_model->selectionStart();
    const int e = m_model->selectionEnd();
    m_model->setBold(s, e, m_model->bold(s, e) != FormatState::On);
}

void DocumentView::toggleItalic()
{
    const int s = m_model->selectionStart();
    const int e = m_model->selectionEnd();
    m_model->setItalic(s, e, m_model->italic(s, e) != FormatState::On);
}

} // namespace word
