// The texts of the file layer's errors.
#include "fileerrors.h"

namespace word::docx {

FileError readError(const QString& fileName, const QString& reason)
{
    return FileError(QStringLiteral("A(z) \"%1\" fájl nem olvasható: %2").arg(fileName, reason));
}

FileError writeError(const QString& fileName, const QString& reason)
{
    return FileError(QStringLiteral("A(z) \"%1\" fájl nem írható: %2").arg(fileName, reason));
}

} // namespace word::docx
