// The spelling check over a document model.
#include "word/spellingdialog.h"

#include "word/documentmodel.h"
#include "word/spellchecker.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

namespace word {

// Every widget is created before the last line calls advance(0), which fills the labels, list and
// buttons, so advance must stay last.
SpellingDialog::SpellingDialog(DocumentModel& document, SpellChecker& checker, QWidget* parent)
    : QDialog(parent), m_document(document), m_checker(checker)
{
    setWindowTitle(QStringLiteral("Helyesírás és nyelvtan"));
    setObjectName(QStringLiteral("spellingDialog"));
    auto* grid = new QGridLayout(this);
    m_unknown = new QLabel(this);
    m_unknown->setObjectName(QStringLiteral("unknownWord"));
    QFont bold = m_unknown->font();
    bold.setBold(true);
    m_unknown->setFont(bold);
    m_changeTo = new QLineEdit(this);
    m_changeTo->setObjectName(QStringLiteral("changeTo"));
    m_suggestions = new QListWidget(this);
    m_suggestions->setObjectName(QStringLiteral("suggestions"));
    m_suggestions->setMaximumHeight(120);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    auto* changeLabel = new QLabel(QStringLiteral("Csere &erre:"), this);
    changeLabel->setBuddy(m_changeTo);
    auto* listLabel = new QLabel(QStringLiteral("&Javaslatok:"), this);
    listLabel->setBuddy(m_suggestions);

    grid->addWidget(new QLabel(QStringLiteral("Nincs a szótárban:"), this), 0, 0);
    grid->addWidget(m_unknown, 0, 1);
    grid->addWidget(changeLabel, 1, 0);
    grid->addWidget(m_changeTo, 1, 1);
    grid->addWidget(listLabel, 2, 0, Qt::AlignTop);
    grid->addWidget(m_suggestions, 2, 1);
    grid->addWidget(m_status, 3, 0, 1, 2);

    auto* buttons = new QVBoxLayout;
    // Auto-default is off for each button, so focus moving onto a button never steals Enter from
    // the dialog's default button.
    auto button = [this, buttons](const QString& caption, const char* name) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    m_ignoreOnce = button(QStringLiteral("&Kihagyás"), "ignoreOnce");
    m_ignoreAll = button(QStringLiteral("&Mindet kihagyja"), "ignoreAll");
    m_change = button(QStringLiteral("&Csere"), "change");
    m_close = button(QStringLiteral("Bezárás"), "close");
    // Enter replaces the word while the check runs; when no unknown word is left, advance makes
    // Close the default instead.
    m_change->setDefault(true);
    buttons->addStretch(1);
    grid->addLayout(buttons, 0, 2, 4, 1);
    grid->setColumnMinimumWidth(1, 260);

    connect(m_ignoreOnce, &QPushButton::clicked, this, &SpellingDialog::ignoreOnce);
    connect(m_ignoreAll, &QPushButton::clicked, this, &SpellingDialog::ignoreAll);
    connect(m_change, &QPushButton::clicked, this, &SpellingDialog::change);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    // Choosing a suggestion copies it into the change field, and change() reads only that field,
    // so an edited field wins over the list.
    connect(m_suggestions, &QListWidget::currentTextChanged, m_changeTo, &QLineEdit::setText);
    advance(0);
}

const QString& SpellingDialog::documentText()
{
    // One character per position, as the model counts them (table frame marks included); read again
    // only after a change.
    if (!m_text) {
        const QTextDocument* doc = m_document.document();
        const int n = m_document.length();
        QString text;
        text.reserve(n);
        for (int p = 0; p < n; ++p)
            text += doc->characterAt(p);
        // Positions in this string match the model's positions, so ranges found here address the
        // model directly; change() resets the cache because a correction shifts them.
        m_text = std::move(text);
    }
    return *m_text;
}

void SpellingDialog::advance(int from)
{
    // Ignored words are matched by stem, so after "Mindet kihagyja" on "szerződés." a later
    // "szerződés" is skipped too; any other word is left to the dictionary.
    const auto known = [this](const QString& word) {
        return m_ignored.contains(SpellChecker::stemOf(word)) || m_checker.isCorrect(word);
    };
    const std::optional<std::pair<int, int>> next = nextUnknownWord(m_checker.words(), documentText(), from, known);
    m_suggestions->clear();
    if (!next) {
        // With no word left, the range collapses to `from` and the three action buttons are
        // disabled, so ignoreOnce, ignoreAll and change cannot act on a stale range.
        m_word = {from, from};
        m_unknown->clear();
        m_changeTo->clear();
        m_status->setText(QStringLiteral("A helyesírás-ellenőrzés befejeződött."));
        for (QPushButton* b : {m_ignoreOnce, m_ignoreAll, m_change})
            b->setEnabled(false);
        m_close->setDefault(true);
        return;
    }
    m_word = *next;
    const QString word = m_document.text(next->first, next->second);
    m_document.setSelection(next->first, next->second);
    m_unknown->setText(word);
    m_status->clear();
    const QStringList suggestions = m_checker.suggestions(word);
    m_suggestions->addItems(suggestions);
    // The field falls back to the unknown word itself when there are no suggestions, so Change
    // then writes the same text back.
    m_changeTo->setText(suggestions.value(0, word));
    if (!suggestions.isEmpty())
        m_suggestions->setCurrentRow(0);
}

void SpellingDialog::ignoreOnce()
{
    // Searching resumes at the word's end, so the same occurrence is not found again.
    advance(m_word.second);
}

void SpellingDialog::ignoreAll()
{
    // The stem is stored, so later occurrences with or without hyphens and full stops at their
    // edges are skipped.
    m_ignored.insert(SpellChecker::stemOf(m_document.text(m_word.first, m_word.second)));
    advance(m_word.second);
}

void SpellingDialog::change()
{
    QString replacement = m_changeTo->text();
    const auto [start, end] = m_word;
    // The dictionary takes the full stops after a word with it ("szazezer."), but they close the
    // sentence and often stand outside the field the word fills: they stay where they are, and the
    // correction goes into the word before them.
    int last = end;
    // One full stop is dropped from the replacement for each full stop left outside the range. For
    // example, range [10,19) holding "szazezer." with replacement "százezer." gives last 18 and
    // replacement "százezer".
    while (last > start && m_document.text(last - 1, last) == QLatin1String(".")) {
        --last;
        if (replacement.endsWith(QLatin1Char('.')))
            replacement.chop(1);
    }
    m_document.correctText(start, last, replacement);
    // The cached text no longer matches the model once lengths change.
    m_text.reset();
    // The old end is shifted by the length difference. In the example, 19 + 8 - 8 = 19, just after
    // the kept full stop.
    advance(end + static_cast<int>(replacement.size()) - (last - start));
}

} // namespace word
