// The test form of the file dialogs: records every dialog asked for and plays back scripted choices.
// A dialog with no choice left is recorded as unexpected and cancelled.
#pragma once

#include "vcl/filedialog.h"

#include <QStringList>

#include <deque>
#include <vector>

namespace vcl {

// Installed for its scope:
//     vcl::FileDialogScript dialogs;
//     dialogs.choose(dir.filePath("adat.mza"));
//     ... run the code ...
//     EXPECT_EQ(dialogs.requests().at(0).title, "Mező adatok betöltése");
class FileDialogScript : public FileDialogPresenter {
public:
    FileDialogScript();
    ~FileDialogScript() override;
    FileDialogScript(const FileDialogScript&) = delete;
    FileDialogScript& operator=(const FileDialogScript&) = delete;

    // The next dialog is confirmed with `fileName` (DefaultExt is added as the real dialog adds it),
    // with filter `filterIndex` selected (0: the one it opened with).
    FileDialogScript& choose(const QString& fileName, int filterIndex = 0);
    // The next dialog is cancelled.
    FileDialogScript& cancel();

    // Every dialog asked for so far, in order.
    const std::vector<FileDialogRequest>& requests() const { return m_requests; }
    // Dialogs that came with no choice left, and choices never used.
    QStringList problems() const;

    FileDialogAnswer present(const FileDialogRequest& request) override;

private:
    std::deque<FileDialogAnswer> m_choices;
    std::vector<FileDialogRequest> m_requests;
    QStringList m_problems;
    FileDialogPresenter* m_previous = nullptr;
};

} // namespace vcl
