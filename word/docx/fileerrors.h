// The texts of the file layer's errors: every one names the file and says why.
#pragma once

#include "word/documentfile.h"

#include <QString>

namespace word::docx {

// The error for a file that cannot be read as a document.
FileError readError(const QString& fileName, const QString& reason);
// The error for a document that cannot be written to a file.
FileError writeError(const QString& fileName, const QString& reason);
// The error for a document that cannot be written because its folder takes no new file.
FileError folderWriteError(const QString& fileName, const QString& folder, const QString& reason);

} // namespace word::docx
