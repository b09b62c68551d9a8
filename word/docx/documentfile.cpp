// Document files until the package reader and writer land: every call fails with a clear error.
#include "word/documentfile.h"

namespace word {

void loadDocumentFile(const QString& path, DocumentModel&)
{
    throw FileError(QStringLiteral("A(z) \"%1\" fájl nem olvasható: a dokumentumfájlok kezelése még hiányzik").arg(path));
}

void saveDocumentFile(const DocumentModel&, const QString& path)
{
    throw FileError(QStringLiteral("A(z) \"%1\" fájl nem írható: a dokumentumfájlok kezelése még hiányzik").arg(path));
}

} // namespace word
