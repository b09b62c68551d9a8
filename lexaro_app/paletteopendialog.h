// tpaletteopendialog: the template dialog: the open dialog with the party panel (seller, buyer and
// usufructuary counters and the legal-person list) beside its standard controls.
#pragma once

#include "vcl/filedialog.h"
#include "vcl/updown.h"

#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class TemplateDialogWindow;

namespace vcl {
class TRxCheckListBox;
}

// Whether the next show is the dialog's first, which puts in the default party list.
extern bool FirstDialogShow;

class tpaletteopendialog : public vcl::TOpenDialog {
public:
    explicit tpaletteopendialog(QWidget* owner = nullptr);
    ~tpaletteopendialog() override;
    tpaletteopendialog(const tpaletteopendialog&) = delete;
    tpaletteopendialog& operator=(const tpaletteopendialog&) = delete;

    // Filter index at the last show or type change.
    int PrevFilterIndex = 0;
    // Filter index at the last folder change or show.
    int FolderFilterIndex = 0;
    // Folder changes counted under an unchanged filter since the show.
    int FolderChangeCount = 0;
    // The party panel; the parent of every component below, attached to the dialog window at each show.
    QFrame* Panel1 = nullptr;
    // Captions of the three counters and of the party list.
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Labellist = nullptr;
    // The counters of the dialog's last run; 0 before the first run.
    int SellerCount = 0;
    int BuyerCount = 0;
    int UsufructCount = 0;
    // The counters of sellers, buyers and usufructuaries, and the boxes that show them.
    vcl::TUpDown* Updown1 = nullptr;
    vcl::TUpDown* Updown2 = nullptr;
    vcl::TUpDown* Updown3 = nullptr;
    QLineEdit* edit1 = nullptr;
    QLineEdit* edit2 = nullptr;
    QLineEdit* edit3 = nullptr;
    // The party list while the dialog is open.
    vcl::TRxCheckListBox* lista1 = nullptr;

    // Runs the dialog modally; true when the user chose a file. The three counts are taken whatever
    // the result.
    bool Execute();
    // The window of the run under way; nullptr between runs.
    TemplateDialogWindow* Window() const { return m_window; }

    // --- the dialog's notifications and handlers
    // The show: the panel attached beside the standard controls, the party list filled, title and
    // panel set by the filter, the folder bookkeeping started.
    void DoShow();
    // The close, after OK and Cancel alike: the party list goes to globlist.
    void DialogClose(QObject* Sender);
    // A folder change: counted when the filter is the one of the previous folder change or the show.
    void DialogFolderChange(QObject* Sender);
    // A change of the selected filter: title, panel and the move into or out of the template folder.
    void DialogTypeChange(QObject* Sender);
    // A counter step: the kind's slot inserted after its last one (up) or its last slot deleted (down).
    void UpDownChangingEx(QObject* Sender, bool& AllowChange, short NewValue, vcl::TUpdownDirection Direction);

private:
    // The base dialog's run: true when a file was chosen; FileName and FilterIndex kept after a cancel.
    bool RunDialog();
    void SetUpPanel();
    // The dialog's own folder move: the folder named in the file-name box, the open button, the box emptied.
    void MoveToFolder(const QString& folder);

    QWidget* m_owner;
    std::unique_ptr<QFrame> m_panel;
    TemplateDialogWindow* m_window = nullptr;
};
