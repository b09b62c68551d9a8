// The shell's services: the user's documents folder, the About box and the system version.
#pragma once

#include "win/wintypes.h"

#include <QIcon>
#include <QString>

#include <optional>

class QWidget;

namespace win {

inline constexpr int CSIDL_PERSONAL = 5;
inline constexpr int MAX_PATH = 260;

// Fills `path` (MAX_PATH bytes, UTF-8, NUL-terminated) with the folder `csidl` names; only
// CSIDL_PERSONAL, the user's documents folder, is known. E_FAIL and an empty `path` when the folder
// cannot be found or does not fit. `owner`, `token` and `flags` are unused.
HRESULT SHGetFolderPathA(QWidget* owner, int csidl, HANDLE token, DWORD flags, char* path);
// The user's documents folder (the XDG documents folder), without a trailing separator; empty when it
// cannot be found or does not exist.
QString documentsFolder();

// For the scope of a test: documentsFolder() gives `path` (an empty text: no documents folder).
class ScopedDocumentsFolder {
public:
    explicit ScopedDocumentsFolder(const QString& path);
    ~ScopedDocumentsFolder();
    ScopedDocumentsFolder(const ScopedDocumentsFolder&) = delete;
    ScopedDocumentsFolder& operator=(const ScopedDocumentsFolder&) = delete;

private:
    std::optional<QString> m_previous;
};

// The About box, modal, through the box presenter (kind About): `title` is shown up to its first "#"
// in the title bar and after it on the first line; `otherText` is the second text; `icon` beside them
// (a null icon: the application's). Returns TRUE.
BOOL ShellAboutA(QWidget* owner, const QString& title, const QString& otherText, const QIcon& icon = QIcon());

// The system version word: its high bit is clear, as on the NT family.
DWORD GetVersion();

} // namespace win
