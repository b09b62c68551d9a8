// The shell's services: documents folder from the XDG user folders, the About box, the version word.
#include "win/shell.h"

#include "win/messagebox.h"

#include <QDir>
#include <QStandardPaths>

#include <cstring>
#include <mutex>

namespace win {

namespace {

std::mutex overrideMutex;
std::optional<QString> documentsOverride;

} // namespace

QString documentsFolder()
{
    {
        std::lock_guard lock(overrideMutex);
        if (documentsOverride)
            return *documentsOverride;
    }
    const QString path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (path.isEmpty() || !QDir(path).exists())
        return QString();
    return QDir::cleanPath(path);
}

HRESULT SHGetFolderPathA(QWidget* /*owner*/, int csidl, HANDLE /*token*/, DWORD /*flags*/, char* path)
{
    if (path == nullptr)
        return E_FAIL;
    path[0] = '\0';
    if (csidl != CSIDL_PERSONAL)
        return E_FAIL;
    const QByteArray bytes = documentsFolder().toUtf8();
    if (bytes.isEmpty() || bytes.size() >= MAX_PATH)
        return E_FAIL;
    std::memcpy(path, bytes.constData(), static_cast<size_t>(bytes.size()) + 1);
    return S_OK;
}

ScopedDocumentsFolder::ScopedDocumentsFolder(const QString& path)
{
    std::lock_guard lock(overrideMutex);
    m_previous = documentsOverride;
    documentsOverride = path;
}

ScopedDocumentsFolder::~ScopedDocumentsFolder()
{
    std::lock_guard lock(overrideMutex);
    documentsOverride = m_previous;
}

BOOL ShellAboutA(QWidget* owner, const QString& title, const QString& otherText, const QIcon& icon)
{
    boxPresenter().present(BoxRequest{BoxKind::About, owner, otherText, title, MB_OK, icon});
    return TRUE;
}

DWORD GetVersion()
{
    // Major 10, minor 0, build 19045 in the high word without the top bit: the NT family.
    return 0x4A65000Au;
}

} // namespace win
