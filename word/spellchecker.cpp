// The Hungarian spell checker over hunspell, and the word breaking by the dictionary's word characters.
#include "word/spellchecker.h"

#include "automation/variant.h"

#include <QFileInfo>

#include <hunspell/hunspell.hxx>

namespace word {

namespace {

const QString DictionaryBase = QStringLiteral("/usr/share/hunspell/hu_HU");

// Word characters that stand at a run's edges only as punctuation: apostrophes used as quote marks and
// the dash. A full stop before a word is an ellipsis; after it, it belongs to the word ("Kft.", "1.").
bool isEdgePunctuation(QChar c, bool atStart)
{
    return c == QLatin1Char('\'') || c == QChar(0x2019) || c == QChar(0x2013) || (atStart && c == QLatin1Char('.'));
}

// The hyphens before a word and the hyphens and full stops after it, which the dictionary reads
// through its break rules but leaves out of its suggestions.
struct Edges {
    QString lead;
    QString core;
    QString trail;
};

Edges splitEdges(const QString& word)
{
    qsizetype s = 0;
    qsizetype e = word.size();
    while (s < e && word[s] == QLatin1Char('-'))
        ++s;
    while (e > s && (word[e - 1] == QLatin1Char('-') || word[e - 1] == QLatin1Char('.')))
        --e;
    return {word.left(s), word.mid(s, e - s), word.mid(e)};
}

// The number a word starts with, up to its first letter ("2024-", "25%-", "1.2.-"); empty when the word
// does not start with a digit.
QString numberHead(const QString& word)
{
    if (word.isEmpty() || !word[0].isDigit())
        return QString();
    qsizetype n = 0;
    while (n < word.size() && !word[n].isLetter())
        ++n;
    return word.left(n);
}

} // namespace

WordBreaker::WordBreaker(QString wordCharacters) : m_wordCharacters(std::move(wordCharacters)) {}

bool WordBreaker::isWordCharacter(QChar c) const
{
    // Letters and the dictionary's own characters; a digit counts through that list (hu_HU names
    // 0 to 9), so a superscript or a fraction sign stands apart: "m²" is checked as "m".
    return c.isLetter() || c.isMark() || m_wordCharacters.contains(c);
}

std::optional<std::pair<int, int>> WordBreaker::nextWord(const QString& text, int from) const
{
    const int n = static_cast<int>(text.size());
    int i = std::max(0, from);
    while (i > 0 && i < n && isWordCharacter(text[i - 1]) && isWordCharacter(text[i]))
        ++i;
    while (i < n) {
        if (!isWordCharacter(text[i])) {
            ++i;
            continue;
        }
        int end = i;
        while (end < n && isWordCharacter(text[end]))
            ++end;
        int s = i;
        int e = end;
        while (s < e && isEdgePunctuation(text[s], true))
            ++s;
        while (e > s && isEdgePunctuation(text[e - 1], false))
            --e;
        for (int k = s; k < e; ++k) {
            if (text[k].isLetterOrNumber())
                return std::pair(s, e);
        }
        i = end;
    }
    return std::nullopt;
}

SpellChecker& SpellChecker::hungarian()
{
    static std::mutex loading;
    static std::unique_ptr<SpellChecker> checker;
    std::lock_guard lock(loading);
    if (!checker)
        checker.reset(new SpellChecker(DictionaryBase + QStringLiteral(".aff"), DictionaryBase + QStringLiteral(".dic")));
    return *checker;
}

SpellChecker::SpellChecker(const QString& affixFile, const QString& dictionaryFile)
{
    for (const QString& file : {affixFile, dictionaryFile}) {
        if (!QFileInfo(file).isReadable())
            throw automation::AutomationError(QStringLiteral("A magyar helyesírási szótár nem olvasható: %1").arg(file));
    }
    m_hunspell = std::make_unique<Hunspell>(affixFile.toLocal8Bit().constData(), dictionaryFile.toLocal8Bit().constData());
    // The dictionary is UTF-8 ("SET UTF-8"), its WORDCHARS line too.
    m_words = std::make_unique<WordBreaker>(QString::fromStdString(m_hunspell->get_wordchars_cpp()));
}

SpellChecker::~SpellChecker() = default;

QString SpellChecker::stemOf(const QString& word)
{
    return splitEdges(word).core;
}

bool SpellChecker::isCorrect(const QString& word)
{
    std::lock_guard lock(m_mutex);
    return m_hunspell->spell(word.toStdString());
}

QStringList SpellChecker::suggestions(const QString& word)
{
    const Edges edges = splitEdges(word);
    if (edges.core.isEmpty())
        return {};
    std::vector<std::string> raw;
    {
        std::lock_guard lock(m_mutex);
        raw = m_hunspell->suggest(edges.core.toStdString());
    }
    const QString head = numberHead(edges.core);
    QStringList out;
    for (const std::string& s : raw) {
        QString suggestion = QString::fromStdString(s);
        // "2024-bne" may become "2024-ben", never "2024-b ne" or another number.
        if (!head.isEmpty() && (!suggestion.startsWith(head) || suggestion.contains(QLatin1Char(' '))))
            continue;
        if (!suggestion.startsWith(edges.lead))
            suggestion.prepend(edges.lead);
        if (!suggestion.endsWith(edges.trail))
            suggestion.append(edges.trail);
        if (!out.contains(suggestion))
            out << suggestion;
    }
    return out;
}

} // namespace word
