// What a read document file keeps beside the model: the package with every part as read, and the
// settings as they were, so a save rewrites only what changed.
#pragma once

#include "package.h"

#include "word/documentfile.h"
#include "word/documentmodel.h"

namespace word::docx {

class DocxOrigin : public DocumentOrigin {
public:
    Package package;            // every part as read; document.xml still as in the file
    QString documentPart;       // the main part's name, e.g. "word/document.xml"
    DocumentSettings settings;  // the attached template and style linking as read
};

} // namespace word::docx
