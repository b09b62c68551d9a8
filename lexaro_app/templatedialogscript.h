// The test form of the template dialog: records what each run showed and plays back scripted steps
// on the live window, then confirms or cancels it. A run with no script left is recorded as
// unexpected and cancelled. The window is never put on the screen.
#pragma once

#include "templatedialogrun.h"

#include <QList>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

// What a run showed once its first-show notification had run.
struct TemplateDialogShown {
    QString title;
    QString folder;
    // The text of the file-name box.
    QString fileName;
    int filterIndex = 0;
    bool panelVisible = false;
    // The party list's entries and their check marks, in order.
    QStringList entries;
    QList<bool> marks;
    // The texts of the three counters' boxes.
    QStringList counters;
};

// Installed for its scope:
//     TemplateDialogScript dialog;
//     dialog.choose(stub, [](TemplateDialogWindow&) { OpenDlg->Updown2->UpButton()->click(); });
class TemplateDialogScript : public TemplateDialogPresenter {
public:
    // What the user does in the window before it closes.
    using Steps = std::function<void(TemplateDialogWindow&)>;

    TemplateDialogScript();
    ~TemplateDialogScript() override;
    TemplateDialogScript(const TemplateDialogScript&) = delete;
    TemplateDialogScript& operator=(const TemplateDialogScript&) = delete;

    // The next run: `steps`, then confirmed with `fileName` under the filter selected at that moment.
    TemplateDialogScript& choose(const QString& fileName, Steps steps = {});
    // The next run: `steps`, then cancelled.
    TemplateDialogScript& cancel(Steps steps = {});

    // Every run so far, in order, as it showed at its start.
    const std::vector<TemplateDialogShown>& shown() const { return m_shown; }
    // Runs that came with no script left, and scripts never used.
    QStringList problems() const;

    int run(TemplateDialogWindow& window) override;

private:
    struct Script {
        bool confirm;
        QString fileName;
        Steps steps;
    };
    std::deque<Script> m_scripts;
    std::vector<TemplateDialogShown> m_shown;
    QStringList m_problems;
    TemplateDialogPresenter* m_previous = nullptr;
};
