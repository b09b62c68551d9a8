// The scripted test form of the file dialogs.
#include "vcl/filedialogscript.h"

namespace vcl {

// Installs this script as the file dialog presenter and keeps the one it replaced, which the
// destructor puts back.
FileDialogScript::FileDialogScript() : m_previous(setFileDialogPresenter(this))
{
}

FileDialogScript::~FileDialogScript()
{
    setFileDialogPresenter(m_previous);
}

FileDialogScript& FileDialogScript::choose(const QString& fileName, int filterIndex)
{
    m_choices.push_back(FileDialogAnswer{true, fileName, filterIndex});
    return *this;
}

FileDialogScript& FileDialogScript::cancel()
{
    // A filter index of 0 makes present() keep the index the request opened with.
    m_choices.push_back(FileDialogAnswer{false, QString(), 0});
    return *this;
}

QStringList FileDialogScript::problems() const
{
    QStringList all = m_problems;
    // Choices left over count as a problem, so a test that scripted more dialogs than the code
    // opened can fail on them.
    if (!m_choices.empty())
        all << QStringLiteral("%1 scripted file dialog choice(s) never used").arg(m_choices.size());
    return all;
}

FileDialogAnswer FileDialogScript::present(const FileDialogRequest& request)
{
    m_requests.push_back(request);
    if (m_choices.empty()) {
        m_problems << QStringLiteral("unexpected file dialog \"%1\"").arg(request.title);
        // With no choice left, the dialog is cancelled and its filter index is handed back
        // unchanged.
        return FileDialogAnswer{false, QString(), request.filterIndex};
    }
    FileDialogAnswer answer = m_choices.front();
    m_choices.pop_front();
    if (answer.filterIndex == 0)
        answer.filterIndex = request.filterIndex;
    // For example, a choice of "adat" with DefaultExt "mza" comes back as "adat.mza", as from the
    // real dialog.
    if (answer.accepted)
        answer.fileName = withDefaultExt(answer.fileName, request.defaultExt);
    return answer;
}

} // namespace vcl
