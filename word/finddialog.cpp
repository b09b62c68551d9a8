// The find dialog over a document model.
#include "word/finddialog.h"

#include "automation/variant.h"
#include "word/documentcontext.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace word {

namespace {

// Shown in the status label when a search finds nothing, or when the search field is empty.
const QString NotFound = QStringLiteral("A keresett szöveg nem található.");
const QString NoFindText = QStringLiteral("Adja meg a keresett szöveget.");

} // namespace

// The close button is made last and kept in m_close, so later addButton calls insert before it.
// orderTabs runs again at the end because addOption does not call it. Ticking an option writes
// straight into the caller's FindSettings.
FindDialog::FindDialog(DocumentModel& document, FindSettings& find, QWidget* parent)
    : QDialog(parent), m_document(document), m_find(find)
{
    setWindowTitle(QStringLiteral("Keresés"));
    setObjectName(QStringLiteral("findDialog"));
    auto* columns = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    m_fields = new QGridLayout;
    left->addLayout(m_fields);
    m_options = new QVBoxLayout;
    left->addLayout(m_options);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setMinimumWidth(300);
    left->addWidget(m_status);
    left->addStretch(1);
    m_buttons = new QVBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(m_buttons);

    m_findWhat = addField(QStringLiteral("&Keresett szöveg:"), QStringLiteral("findWhat"));
    addOption(QStringLiteral("Kis- és nagybetű megkülönböztetése"), QStringLiteral("matchCase"), m_find.matchCase);
    addOption(QStringLiteral("Csak teljes szavak"), QStringLiteral("wholeWords"), m_find.matchWholeWord);
    QPushButton* next = addButton(QStringLiteral("&Következő"), QStringLiteral("findNext"));
    next->setDefault(true);
    connect(next, &QPushButton::clicked, this, &FindDialog::findNext);
    m_close = addButton(QStringLiteral("Bezárás"), QStringLiteral("close"));
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    m_buttons->addStretch(1);
    orderTabs();
}

// Searches the whole document on every call and returns the first match starting at or after
// `from`. When none does, it wraps to the first match in the document. For example, with matches
// at 5 and 40 and from 41, it returns the one at 5. Callers detect the wrap from its first value
// being below `from`.
std::optional<std::pair<int, int>> FindDialog::nextMatch(const DocumentModel& document, const QString& what, int from,
                                                         FindOptions options)
{
    const QList<std::pair<int, int>> matches = document.findAll(what, 0, document.length(), options);
    for (const auto& m : matches) {
        if (m.first >= from)
            return m;
    }
    if (!matches.isEmpty())
        return matches.first();
    return std::nullopt;
}

// With autoDefault off, only the button set as default reacts to Enter.
QPushButton* FindDialog::addButton(const QString& caption, const QString& name)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    // Bezárás stays the last button.
    const int at = m_close != nullptr ? m_buttons->indexOf(m_close) : m_buttons->count();
    m_buttons->insertWidget(at, button);
    orderTabs();
    return button;
}

// Each call adds a grid row with the caption in column 0 and the edit in column 1. The buddy lets
// the caption's & shortcut focus the edit, and orderTabs reads the edits from column 1.
QLineEdit* FindDialog::addField(const QString& label, const QString& name)
{
    const int row = m_fields->rowCount();
    auto* caption = new QLabel(label, this);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    caption->setBuddy(edit);
    m_fields->addWidget(caption, row, 0);
    m_fields->addWidget(edit, row, 1);
    orderTabs();
    return edit;
}

// The lambda holds `setting` by reference, so the referenced bool must outlive the check box. The
// box starts from the setting's current value.
QCheckBox* FindDialog::addOption(const QString& caption, const QString& name, bool& setting)
{
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(name);
    box->setChecked(setting);
    connect(box, &QCheckBox::toggled, this, [&setting](bool on) { setting = on; });
    m_options->addWidget(box);
    return box;
}

// The tab chain goes through the edits, then the options, then the buttons in layout order.
// Stretch items have no widget and are skipped.
void FindDialog::orderTabs()
{
    QList<QWidget*> chain;
    for (int row = 0; row < m_fields->rowCount(); ++row) {
        if (QLayoutItem* item = m_fields->itemAtPosition(row, 1); item && item->widget())
            chain << item->widget();
    }
    for (QVBoxLayout* column : {m_options, m_buttons}) {
        for (int i = 0; i < column->count(); ++i) {
            if (QWidget* w = column->itemAt(i)->widget())
                chain << w;
        }
    }
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

FindOptions FindDialog::options() const
{
    return m_find.options();
}

void FindDialog::setStatus(const QString& text)
{
    m_status->setText(text);
}

bool FindDialog::haveFindText()
{
    if (!m_findWhat->text().isEmpty())
        return true;
    setStatus(NoFindText);
    return false;
}

// The status is cleared on a match that did not wrap, and it tells of a wrap when the match lies
// before `from`. An AutomationError thrown by the search is shown in the status instead of
// propagating.
bool FindDialog::selectNextFrom(int from)
{
    try {
        const std::optional<std::pair<int, int>> match = nextMatch(m_document, m_findWhat->text(), from, options());
        if (!match) {
            setStatus(NotFound);
            return false;
        }
        setStatus(match->first < from ? QStringLiteral("A keresés a dokumentum elejéről folytatódott.") : QString());
        m_document.setSelection(match->first, match->second);
        return true;
    } catch (const automation::AutomationError& e) {
        setStatus(e.message() + QLatin1Char('.'));
        return false;
    }
}

// Searching from the end of the selection moves past the match selected last time, so repeated
// presses step through the matches and then wrap.
void FindDialog::findNext()
{
    if (haveFindText())
        selectNextFrom(m_document.selectionEnd());
}

} // namespace word
