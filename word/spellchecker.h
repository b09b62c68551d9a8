// SpellChecker: Hungarian spelling through hunspell and the system's hu_HU dictionary, loaded once, at
// its first use.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>

class Hunspell;

namespace word {

class SpellChecker {
public:
    // The one Hungarian checker of the process; loads the dictionary on the first call. Throws
    // automation::AutomationError naming the file when the dictionary is missing.
    static SpellChecker& hungarian();
    ~SpellChecker();

    // Whether the dictionary knows `word`.
    bool isCorrect(const QString& word);
    // The dictionary's suggestions for `word`, best first.
    QStringList suggestions(const QString& word);

private:
    SpellChecker(const QString& affixFile, const QString& dictionaryFile);

    std::unique_ptr<Hunspell> m_hunspell;
    std::mutex m_mutex;
};

} // namespace word
