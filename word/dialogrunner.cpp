// The runner of the word processor's modal dialogs: QDialog::exec unless another one is installed.
#include "word/dialogrunner.h"

#include <QDialog>

namespace word {

namespace {

class ExecRunner : public DialogRunner {
public:
    int run(QDialog& dialog) override { return dialog.exec(); }
};

ExecRunner execRunner;
DialogRunner* installed = &execRunner;

} // namespace

DialogRunner* DialogRunner::install(DialogRunner* runner)
{
    DialogRunner* previous = installed;
    installed = runner != nullptr ? runner : &execRunner;
    return previous;
}

DialogRunner& DialogRunner::current()
{
    return *installed;
}

int runModal(QDialog& dialog)
{
    return DialogRunner::current().run(dialog);
}

} // namespace word
