// DialogScript: the test form of the word processor's modal dialogs: records every dialog run and hands
// each live dialog to the next scripted step, which drives it as a user would.
#pragma once

#include "word/dialogrunner.h"

#include <QStringList>

#include <deque>
#include <functional>

namespace word {

// Installed for its scope (nested scripts stack):
//     word::DialogScript dialogs;
//     dialogs.then([](QDialog& d) { ... set texts, click buttons ... });
//     ... run the code ...
//     EXPECT_EQ(dialogs.titles(), QStringList{"Keresés"});
// A dialog the step leaves open is rejected; a dialog with no step left is recorded as unexpected
// and rejected at once.
class DialogScript : public DialogRunner {
public:
    using Step = std::function<void(QDialog&)>;

    DialogScript();
    ~DialogScript() override;
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    // The next dialog is handed to `step`.
    DialogScript& then(Step step);

    // The window titles of the dialogs run so far, in order.
    const QStringList& titles() const { return m_titles; }
    // Dialogs that came with no step left, and steps never used.
    QStringList problems() const;

    int run(QDialog& dialog) override;

private:
    std::deque<Step> m_steps;
    QStringList m_titles;
    QStringList m_problems;
    DialogRunner* m_previous = nullptr;
};

} // namespace word
