// TemplateDialogWindow: the frame of the template dialog: a non-native Qt file view in place of the
// standard open controls, inside the child dialog made from the child template "DLGTEMPLATE2", which
// leaves room right of them for the party panel; it reports the first show, every change of the
// selected file type and every folder change, as the open dialog's hook notifications do.
#pragma once

#include "vcl/filedialog.h"

#include <QDialog>

#include <functional>

class QFileDialog;
class QLineEdit;

class TemplateDialogWindow : public QDialog {
    Q_OBJECT
public:
    // Control ids: the area of the standard controls (stc32), the file-name box (edt1), the open button.
    static constexpr int stc32 = 1119;
    static constexpr int edt1 = 1152;
    static constexpr int IDOK = 1;
    // Room beside the standard controls: 142 dialog units of the child template's 8-point font.
    static constexpr int FreeWidth = 214;

    // Title, Filter, FilterIndex, InitialDir, FileName and Options of `request`; owned by `request.owner`.
    explicit TemplateDialogWindow(const vcl::FileDialogRequest& request);

    // The child dialog window: the standard controls' area and the room beside it.
    QWidget* Handle() const { return m_child; }
    // The rectangle of stc32 in the child dialog's coordinates.
    QRect GetStaticRect() const;
    // The standard controls.
    QFileDialog* FileView() const { return m_view; }
    // The selected filter, counted from 1.
    int SelectedFilterIndex() const;
    // Selects filter `index` (from 1) as picking it among the file types does.
    void SelectFilter(int index);
    // The folder shown.
    QString Folder() const;
    // Text of control `id` (edt1 only; empty for others).
    QString ControlText(int id) const;
    // Sets the text of control `id` (edt1 only).
    void SetControlText(int id, const QString& text);
    // The command of button `id` (IDOK only): the open button pressed; a folder named in the file-name
    // box is opened instead of closing the dialog.
    void Command(int id);

    // The first-show notification, once per window; the first show raises it.
    void InitDone();
    // Ends the run as confirmed with `fileName` and filter `filterIndex`.
    void Choose(const QString& fileName, int filterIndex);
    // The choice of a confirmed run.
    QString ChosenFileName() const { return m_chosenFile; }
    int ChosenFilterIndex() const { return m_chosenFilter; }

    // Once the standard controls are laid out and the child dialog sized around them.
    std::function<void()> OnInitDone;
    // Whenever another file type is selected; SelectedFilterIndex() gives the new one.
    std::function<void()> OnTypeChange;
    // The initial folder after the first show, and every later folder change, the window's own included.
    std::function<void()> OnFolderChange;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* FileNameBox() const;
    void Raise(const std::function<void()>& hook);

    QWidget* m_child;
    QFileDialog* m_view;
    QStringList m_filters;
    bool m_initDone = false;
    QString m_chosenFile;
    int m_chosenFilter = 1;
};
