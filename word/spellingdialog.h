// SpellingDialog: the word processor's spelling check ("Helyesírás és nyelvtan"): goes through the
// document's words from its start, selects each word the dictionary does not know and offers its
// suggestions; the word may be skipped once, skipped everywhere, or replaced.
#pragma once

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
class SpellChecker;

class SpellingDialog : public QDialog {
    Q_OBJECT
public:
    // Opens on the first unknown word of `document` (or says that there is none).
    SpellingDialog(DocumentModel& document, SpellChecker& checker, QWidget* parent = nullptr);

    // The next word from `from` on that `isKnown` does not accept, as its range [start, end): a word is a
    // run of letters, with single hyphens or apostrophes inside it; runs holding digits are no words.
    template <typename IsKnown>
    static std::optional<std::pair<int, int>> nextUnknownWord(const QString& text, int from, IsKnown isKnown);

    // "Kihagyás": leaves the word and goes on.
    void ignoreOnce();
    // "Mindet kihagyja": leaves this word wherever it stands, for the rest of the check.
    void ignoreAll();
    // "Csere": puts the text of "Csere erre:" in place of the word and goes on after it.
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

// A character that continues a word when it stands between two letters.
inline bool isWordJoiner(QChar c)
{
    return c == QLatin1Char('-') || c == QLatin1Char('\'') || c == QChar(0x2019);
}

template <typename IsKnown>
std::optional<std::pair<int, int>> SpellingDialog::nextUnknownWord(const QString& text, int from, IsKnown isKnown)
{
    const int n = static_cast<int>(text.size());
    int i = std::max(0, from);
    // A start inside a word goes on after that word.
    while (i > 0 && i < n && text[i - 1].isLetterOrNumber() && text[i].isLetterOrNumber())
        ++i;
    while (i < n) {
        if (!text[i].isLetterOrNumber()) {
            ++i;
            continue;
        }
        int end = i;
        bool digits = false;
        while (end < n) {
            if (text[end].isLetterOrNumber()) {
                digits = digits || !text[end].isLetter();
                ++end;
            } else if (isWordJoiner(text[end]) && end + 1 < n && text[end + 1].isLetter() && text[end - 1].isLetter()) {
                ++end;
            } else {
                break;
            }
        }
        if (!digits && !isKnown(text.mid(i, end - i)))
            return std::pair(i, end);
        i = end;
    }
    return std::nullopt;
}

} // namespace word
