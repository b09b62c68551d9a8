// The replace dialog over a document model.
#include "word/replacedialog.h"

#include "automation/variant.h"
#include "word/documentmodel.h"

#include <QLineEdit>
#include <QPushButton>

namespace word {

// Adds the replacement field below the find fields, and the two replace buttons to the column at
// the right.
ReplaceDialog::ReplaceDialog(DocumentModel& document, FindSettings& find, QWidget* parent)
    : FindDialog(document, find, parent)
{
    setWindowTitle(QStringLiteral("Csere"));
    setObjectName(QStringLiteral("replaceDialog"));
    m_replaceWith = addField(QStringLiteral("&Csere erre:"), QStringLiteral("replaceWith"));
    QPushButton* one = addButton(QStringLiteral("&Csere"), QStringLiteral("replace"));
    connect(one, &QPushButton::clicked, this, &ReplaceDialog::replaceOne);
    QPushButton* every = addButton(QStringLiteral("&Az összes cseréje"), QStringLiteral("replaceAll"));
    connect(every, &QPushButton::clicked, this, &ReplaceDialog::replaceEvery);
}

void ReplaceDialog::replaceOne()
{
    if (!haveFindText())
        return;
    const int s = m_document.selectionStart();
    const int e = m_document.selectionEnd();
    try {
        const QList<std::pair<int, int>> here = m_document.findAll(m_findWhat->text(), s, e, options());
        int from = e;
        // Replaces only when the selection is exactly one match; otherwise the button just finds
        // the next match after the selection.
        if (s != e && here.size() == 1 && here.first() == std::pair(s, e)) {
            const int before = m_document.length();
            m_document.replaceAll(m_findWhat->text(), m_replaceWith->text(), s, e, options());
            // The caret goes to the end of the new text: selecting 10..13 and replacing it with
            // two characters shortens the document by one, so the search goes on from 12 and does
            // not start inside the replacement.
            from = e + m_document.length() - before;
            m_document.setSelection(from, from);
        }
        selectNextFrom(from);
    } catch (const automation::AutomationError& error) {
        setStatus(error.message() + QLatin1Char('.'));
    }
}

void ReplaceDialog::replaceEvery()
{
    if (!haveFindText())
        return;
    try {
        // The whole document, 0 to its length, whatever is selected.
        const int count = m_document.replaceAll(m_findWhat->text(), m_replaceWith->text(), 0, m_document.length(), options());
        setStatus(count == 0 ? QStringLiteral("A keresett szöveg nem található.")
                             : QStringLiteral("%1 helyen történt csere.").arg(count));
    } catch (const automation::AutomationError& error) {
        setStatus(error.message() + QLatin1Char('.'));
    }
}

} // namespace word
