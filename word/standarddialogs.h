// StandardDialogs: the word processor's own find, replace, go-to and spelling dialogs, installed as
// its WordDialogs; each runs modally over the active window through the dialog runner.
#pragma once

#include "word/dialogs.h"

namespace word {

class StandardDialogs : public WordDialogs {
public:
    void showFind(DocumentModel& document, FindSettings& find) override;
    void showReplace(DocumentModel& document, FindSettings& find) override;
    void showGoTo(DocumentModel& document) override;
    // Throws automation::AutomationError when the Hungarian dictionary cannot be read.
    void checkGrammar(DocumentModel& document) override;

    // Makes these dialogs the ones the automation objects show.
    static void installAsWordDialogs();
};

} // namespace word
