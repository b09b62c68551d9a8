// SpellChecker: Hungarian spelling through hunspell and the system's hu_HU dictionary, loaded once, at
// its first use; WordBreaker: the words of a text as that dictionary defines them.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <optional>
#include <utility>

class Hunspell;

namespace word {

// Splits a text into the words a dictionary checks: runs of letters and of the dictionary's own word
// characters (hu_HU counts digits, ".", "-", "%", "§" and a few more among them, so "2024-ben",
// "25%-os", "Kft.-t" and "1.2." are one word each). Quote marks and dashes at a run's edges are
// punctuation, not part of the word; a run without a letter or digit is no word.
class WordBreaker {
public:
    explicit WordBreaker(QString wordCharacters);

    // The first word starting at `from` or later, as [start, end); a start inside a word goes on after
    // that word.
    std::optional<std::pair<int, int>> nextWord(const QString& text, int from) const;
    bool isWordCharacter(QChar c) const;

private:
    QString m_wordCharacters;
};

class SpellChecker {
public:
    // The one Hungarian checker of the process; loads the dictionary on the first call. Throws
    // automation::AutomationError naming the file when the dictionary is missing.
    static SpellChecker& hungarian();
    ~SpellChecker();

    // How this dictionary splits a text into words.
    const WordBreaker& words() const { return *m_words; }
    // Whether the dictionary knows `word` (its break rules and trailing full stops included).
    bool isCorrect(const QString& word);
    // The dictionary's suggestions for `word`, best first, each one fit to stand in its place: the
    // hyphens and full stops at the word's edges are kept, and a word that starts with a number keeps
    // that number whole and joined to its suffix.
    QStringList suggestions(const QString& word);
    // `word` without the hyphens and full stops at its edges: "szerződés." and "szerződés" are one word
    // to skip.
    static QString stemOf(const QString& word);

private:
    SpellChecker(const QString& affixFile, const QString& dictionaryFile);

    std::unique_ptr<Hunspell> m_hunspell;
    std::unique_ptr<WordBreaker> m_words;
    std::mutex m_mutex;
};

} // namespace word
