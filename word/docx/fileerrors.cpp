// The texts of the file layer's errors.
#include "fileerrors.h"

namespace word::docx {

// Each error text names the file in quotes and then appends the reason as given, ready to show
// unchanged.
FileError readError(const QString& fileName, const QString& reason)
{
    return FileError(QStringLiteral("A(z) \"%1\" fájl nem olvasható: %2").arg(fileName, reason));
}

FileError writeError(const QString& fileName, const QString& reason)
{
    return FileError(QStringLiteral("A(z) \"%1\" fájl nem írható: %2").arg(fileName, reason));
}

// Used when the save reports a folder: the folder is named along with the file and the reason.
FileError folderWriteError(const QString& fileName, const QString& folder, const QString& reason)
{
    return FileError(QStringLiteral("A(z) \"%1\" fájl nem menthető, mert a(z) \"%2\" mappa nem írható: %3").arg(fileName, folder, reason));
}

} // namespace word::docx
