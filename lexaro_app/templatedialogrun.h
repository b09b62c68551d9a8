// The modal run of the template dialog's window, through a presenter that tests can replace.
#pragma once

#include "vcl/filedialog.h"

class TemplateDialogWindow;

// Runs the template dialog's window to its end.
class TemplateDialogPresenter {
public:
    virtual ~TemplateDialogPresenter() = default;
    // QDialog::Accepted when a file was chosen (the window then holds the choice).
    virtual int run(TemplateDialogWindow& window) = 0;
};

// Replaces the presenter (nullptr: the production run); returns the one replaced.
TemplateDialogPresenter* setTemplateDialogPresenter(TemplateDialogPresenter* presenter);

// Runs `window`, built from `request`: through the installed presenter; without one, while a test has
// replaced the file dialogs, as one open dialog of theirs (the first-show notification raised, nothing
// shown); otherwise modally on the screen.
int RunTemplateDialog(TemplateDialogWindow& window, const vcl::FileDialogRequest& request);
