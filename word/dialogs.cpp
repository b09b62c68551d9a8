// The installed dialog implementation, and the one that does nothing until real dialogs are installed.
#include "word/dialogs.h"

namespace word {

namespace {

class NoDialogs : public WordDialogs {
public:
    void showFind(DocumentModel&, FindSettings&) override {}
    void showReplace(DocumentModel&, FindSettings&) override {}
    void showGoTo(DocumentModel&) override {}
    void checkGrammar(DocumentModel&) override {}
};

std::shared_ptr<WordDialogs>& installed()
{
    static std::shared_ptr<WordDialogs> dialogs = std::make_shared<NoDialogs>();
    return dialogs;
}

} // namespace

void WordDialogs::install(std::shared_ptr<WordDialogs> dialogs)
{
    installed() = dialogs ? std::move(dialogs) : std::make_shared<NoDialogs>();
}

WordDialogs& WordDialogs::current()
{
    return *installed();
}

} // namespace word
