// DialogRunner: runs the word processor's modal dialogs (find, replace, go to, spelling, print); QDialog's
// own modal loop in the program, a DialogScript in tests.
#pragma once

class QDialog;

namespace word {

class DialogRunner {
public:
    virtual ~DialogRunner() = default;
    // Runs `dialog` modally and gives its result (QDialog::Accepted or QDialog::Rejected).
    virtual int run(QDialog& dialog) = 0;

    // Replaces the runner (nullptr puts back the one that runs QDialog::exec); returns the one replaced.
    static DialogRunner* install(DialogRunner* runner);
    // The runner in use.
    static DialogRunner& current();
};

// Runs `dialog` through the runner in use.
int runModal(QDialog& dialog);

} // namespace word
