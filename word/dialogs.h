// The word processor's own dialogs as the automation objects ask for them (find, replace, go to,
// spelling and grammar); the real dialogs install an implementation, until then the calls return.
#pragma once

#include <memory>

namespace word {

class DocumentModel;
struct FindSettings;

class WordDialogs {
public:
    virtual ~WordDialogs() = default;
    // The find dialog (dialog 112) over `document`, with the find settings of its selection.
    virtual void showFind(DocumentModel& document, FindSettings& find) = 0;
    // The replace dialog (dialog 117).
    virtual void showReplace(DocumentModel& document, FindSettings& find) = 0;
    // The go-to dialog (dialog 896).
    virtual void showGoTo(DocumentModel& document) = 0;
    // The spelling and grammar check of the whole document.
    virtual void checkGrammar(DocumentModel& document) = 0;

    // Makes `dialogs` the implementation used from now on; null puts back the one that does nothing.
    static void install(std::shared_ptr<WordDialogs> dialogs);
    // The implementation in use.
    static WordDialogs& current();
};

} // namespace word
