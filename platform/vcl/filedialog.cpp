// The file dialogs and their production presenter, a QFileDialog.
#include "vcl/filedialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace vcl {

namespace {

// A Qt name filter shows its patterns in its last parentheses; the description gets them there unless
// it already ends with them.
QStringList nameFilters(const QString& filter)
{
    QStringList out;
    for (const auto& [description, mask] : parseFilter(filter)) {
        const QString patterns = QString(mask).replace(QLatin1Char(';'), QLatin1Char(' '));
        // Example: description "Szöveg" with mask "*.txt;*.log" becomes "Szöveg (*.txt *.log)"; a
        // description already ending in "(*.txt *.log)" or an empty mask keeps the description
        // alone.
        const QString shown = QStringLiteral("(%1)").arg(patterns);
        out << (description.endsWith(shown) || patterns.isEmpty() ? description : description + QLatin1Char(' ') + shown);
    }
    return out;
}

class QtFileDialogPresenter : public FileDialogPresenter {
public:
    FileDialogAnswer present(const FileDialogRequest& request) override
    {
        QFileDialog dialog(request.owner, request.title, request.initialDir);
        const bool save = request.kind == FileDialogKind::Save;
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // Saving always allows a new name; opening requires an existing file only when
        // ofFileMustExist is set.
        dialog.setFileMode(save || !(request.options & ofFileMustExist) ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        if (save && !(request.options & ofOverwritePrompt))
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setDefaultSuffix(request.defaultExt);
        const QStringList filters = nameFilters(request.filter);
        dialog.setNameFilters(filters);
        // FilterIndex counts from 1; an index out of range leaves Qt's own choice of filter.
        if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
            dialog.selectNameFilter(filters.at(request.filterIndex - 1));
        if (!request.fileName.isEmpty())
            dialog.selectFile(request.fileName);
        // On cancel the request's filter index is echoed back; Execute ignores it and leaves its
        // properties untouched.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return FileDialogAnswer{false, QString(), request.filterIndex};
        // indexOf gives -1 for a filter not in the list, which becomes 0 here and falls back to
        // the request's index.
        const int index = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
        return FileDialogAnswer{true, QFileInfo(dialog.selectedFiles().first()).absoluteFilePath(),
                                index > 0 ? index : request.filterIndex};
    }
};

QtFileDialogPresenter productionPresenter;
// Null means the production presenter; Execute reads it at each call.
FileDialogPresenter* currentPresenter = nullptr;

} // namespace

FileDialogPresenter* setFileDialogPresenter(FileDialogPresenter* presenter)
{
    // The previous presenter is returned so a caller can put it back afterwards.
    FileDialogPresenter* previous = currentPresenter;
    currentPresenter = presenter;
    return previous;
}

QList<std::pair<QString, QString>> parseFilter(const QString& filter)
{
    QList<std::pair<QString, QString>> pairs;
    if (filter.isEmpty())
        return pairs;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Pieces pair up as description and mask; an odd last piece gets an empty mask: "A|*.a|B"
    // gives (A, *.a) and (B, "").
    for (qsizetype i = 0; i < parts.size(); i += 2)
        pairs.append({parts[i], i + 1 < parts.size() ? parts[i + 1] : QString()});
    return pairs;
}

QString withDefaultExt(const QString& fileName, const QString& defaultExt)
{
    // A name that is empty or already has a suffix is returned as it is: "report" with "txt"
    // becomes "report.txt", "a.b" stays.
    if (fileName.isEmpty() || defaultExt.isEmpty() || !QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    return fileName + QLatin1Char('.') + defaultExt;
}

TOpenDialog::TOpenDialog(QWidget* owner) : m_owner(owner)
{
}

bool TOpenDialog::Execute()
{
    // The request is a snapshot of the properties at this moment; the presenter cannot change them
    // directly.
    const FileDialogRequest request{kind(), m_owner, Title, Filter, FilterIndex, DefaultExt, InitialDir, FileName, Options};
    FileDialogPresenter& presenter = currentPresenter ? *currentPresenter : productionPresenter;
    const FileDialogAnswer answer = presenter.present(request);
    if (!answer.accepted)
        return false;
    // FileName and FilterIndex change only when the dialog is accepted.
    FileName = answer.fileName;
    FilterIndex = answer.filterIndex;
    return true;
}

} // namespace vcl
