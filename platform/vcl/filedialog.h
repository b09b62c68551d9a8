// The class library's file dialogs: TOpenDialog and TSaveDialog with Title, Filter ("Text (*.ext)|*.ext"
// pairs), FilterIndex, DefaultExt, InitialDir, FileName and Options; Execute() runs the dialog modally
// through the file dialog presenter (a QFileDialog in production, a FileDialogScript in tests).
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace vcl {

// The options the programs set, as flags of TOpenDialog::Options.
enum TOpenOption : unsigned {
    ofReadOnly = 0x0001,
    ofOverwritePrompt = 0x0002,
    ofHideReadOnly = 0x0004,
    ofNoChangeDir = 0x0008,
    ofPathMustExist = 0x0800,
    ofFileMustExist = 0x1000,
    ofEnableSizing = 0x800000,
};

// Which file dialog is asked for.
enum class FileDialogKind { Open, Save };

// One run of a file dialog as the program asks for it.
struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    QWidget* owner = nullptr;
    QString title;
    QString filter;
    int filterIndex = 1;
    QString defaultExt;
    QString initialDir;
    QString fileName;
    unsigned options = 0;
};

// What the user chose: accepted, the full path and the filter selected (1-based).
struct FileDialogAnswer {
    bool accepted = false;
    QString fileName;
    int filterIndex = 1;
};

// Runs file dialogs modally.
class FileDialogPresenter {
public:
    virtual ~FileDialogPresenter() = default;
    virtual FileDialogAnswer present(const FileDialogRequest& request) = 0;
};

// Replaces the presenter (nullptr restores the QFileDialog one); returns the one replaced.
FileDialogPresenter* setFileDialogPresenter(FileDialogPresenter* presenter);

// The (description, mask) pairs of a "Text (*.ext)|*.ext|..." filter; a missing last mask is empty.
QList<std::pair<QString, QString>> parseFilter(const QString& filter);
// `fileName` with "." + `defaultExt` added when it has no extension and `defaultExt` is not empty.
QString withDefaultExt(const QString& fileName, const QString& defaultExt);

class TOpenDialog {
public:
    explicit TOpenDialog(QWidget* owner = nullptr);
    virtual ~TOpenDialog() = default;

    QString Title;
    QString Filter;
    // The selected filter, counted from 1.
    int FilterIndex = 1;
    // Added to a chosen name without extension (without its dot: "doc").
    QString DefaultExt;
    QString InitialDir;
    // Preset before Execute; after a confirmed run the chosen full path, unchanged after a cancel.
    QString FileName;
    // TOpenOption flags.
    unsigned Options = ofHideReadOnly | ofEnableSizing;

    // Runs the dialog; true when the user chose a file (FileName and FilterIndex then hold the choice).
    bool Execute();

protected:
    virtual FileDialogKind kind() const { return FileDialogKind::Open; }

private:
    QWidget* m_owner;
};

} // namespace vcl
