// SpellingDialog: the word processor's spelling check ("Helyesírás és nyelvtan"): goes through the
// document's words from its start, selects each word the dictionary does not know and offers its
// suggestions; the word may be skipped once, skipped everywhere, or replaced.
#pragma once

#include "word/spellchecker.h"

#include <QDialog>
#include <QSet>

#include <optional>
#include <utility>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace word {

class DocumentModel;

class SpellingDialog : public QDialog {
    Q_OBJECT
public:
    // Opens on the first unknown word of `document` (or says that there is none).
    SpellingDialog(DocumentModel& document, SpellChecker& checker, QWidget* parent = nullptr);

    // The next word of `words` from `from` on that `isKnown` does not accept, as its range [start, end).
    template <typename IsKnown>
    static std::optional<std::pair<int, int>> nextUnknownWord(const WordBreaker& words, const QString& text, int from,
                                                              IsKnown isKnown);

    // "Kihagyás": leaves the word and goes on.
    void ignoreOnce();
    // "Mindet kihagyja": leaves this word wherever it stands, for the rest of the check.
    void ignoreAll();
    // "Csere": puts the text of "Csere erre:" in place of the word and goes on after it; the full stops
    // closing the word stay, and every bookmark around or inside the word spans the corrected one.
    void change();

private:
    void advance(int from);
    const QString& documentText();

    DocumentModel& m_document;
    SpellChecker& m_checker;
    QSet<QString> m_ignored;
    std::optional<QString> m_text;
    std::pair<int, int> m_word{0, 0};
    QLabel* m_unknown = nullptr;
    QLineEdit* m_changeTo = nullptr;
    QListWidget* m_suggestions = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_ignoreOnce = nullptr;
    QPushButton* m_ignoreAll = nullptr;
    QPushButton* m_change = nullptr;
    QPushButton* m_close = nullptr;
};

template <typename IsKnown>
std::optional<std::pair<int, int>> SpellingDialog::nextUnknownWord(const WordBreaker& words, const QString& text, int from,
                                                                   IsKnown isKnown)
{
    for (auto w = words.nextWord(text, from); w; w = words.nextWord(text, w->second)) {
        if (!isKnown(text.mid(w->first, w->second - w->first)))
            return w;
    }
    return std::nullopt;
}

} // namespace word
