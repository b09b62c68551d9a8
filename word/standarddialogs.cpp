// The real dialogs behind the automation objects' dialog calls.
#include "word/standarddialogs.h"

#include "word/dialogrunner.h"
#include "word/finddialog.h"
#include "word/gotodialog.h"
#include "word/replacedialog.h"
#include "word/spellchecker.h"
#include "word/spellingdialog.h"

#include <QApplication>

namespace word {

// Each dialog is a stack object parented to the active window, run through runModal and destroyed
// when this call returns.
void StandardDialogs::showFind(DocumentModel& document, FindSettings& find)
{
    FindDialog dialog(document, find, QApplication::activeWindow());
    runModal(dialog);
}

void StandardDialogs::showReplace(DocumentModel& document, FindSettings& find)
{
    ReplaceDialog dialog(document, find, QApplication::activeWindow());
    runModal(dialog);
}

void StandardDialogs::showGoTo(DocumentModel& document)
{
    GoToDialog dialog(document, QApplication::activeWindow());
    runModal(dialog);
}

void StandardDialogs::checkGrammar(DocumentModel& document)
{
    // The checker is fetched before the dialog is built, so a missing dictionary throws before any
    // dialog appears.
    SpellingDialog dialog(document, SpellChecker::hungarian(), QApplication::activeWindow());
    runModal(dialog);
}

void StandardDialogs::installAsWordDialogs()
{
    // One shared instance serves every later dialog call.
    WordDialogs::install(std::make_shared<StandardDialogs>());
}

} // namespace word
