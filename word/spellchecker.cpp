// The Hungarian spell checker over hunspell.
#include "word/spellchecker.h"

#include "automation/variant.h"

#include <QFileInfo>

#include <hunspell/hunspell.hxx>

namespace word {

namespace {

const QString DictionaryBase = QStringLiteral("/usr/share/hunspell/hu_HU");

} // namespace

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
}

SpellChecker::~SpellChecker() = default;

bool SpellChecker::isCorrect(const QString& word)
{
    std::lock_guard lock(m_mutex);
    return m_hunspell->spell(word.toStdString());
}

QStringList SpellChecker::suggestions(const QString& word)
{
    std::lock_guard lock(m_mutex);
    QStringList out;
    for (const std::string& s : m_hunspell->suggest(word.toStdString()))
        out << QString::fromStdString(s);
    return out;
}

} // namespace word
