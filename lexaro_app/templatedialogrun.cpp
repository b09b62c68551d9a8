// The template dialog's run: the installed presenter, a test's file dialogs, or the modal window.
#include "templatedialogrun.h"

#include "templatedialogwindow.h"

namespace {

TemplateDialogPresenter* currentPresenter = nullptr;

// The file dialog presenter in place; nullptr while the production one serves.
vcl::FileDialogPresenter* replacedFileDialogs()
{
    vcl::FileDialogPresenter* installed = vcl::setFileDialogPresenter(nullptr);
    vcl::setFileDialogPresenter(installed);
    return installed;
}

} // namespace

TemplateDialogPresenter* setTemplateDialogPresenter(TemplateDialogPresenter* presenter)
{
    TemplateDialogPresenter* previous = currentPresenter;
    currentPresenter = presenter;
    return previous;
}

int RunTemplateDialog(TemplateDialogWindow& window, const vcl::FileDialogRequest& request)
{
    if (currentPresenter != nullptr)
        return currentPresenter->run(window);
    if (vcl::FileDialogPresenter* files = replacedFileDialogs()) {
        window.InitDone();
        vcl::FileDialogRequest asked = request;
        asked.title = window.windowTitle();
        const vcl::FileDialogAnswer answer = files->present(asked);
        if (!answer.accepted)
            return QDialog::Rejected;
        window.Choose(answer.fileName, answer.filterIndex);
        return QDialog::Accepted;
    }
    return window.exec();
}
