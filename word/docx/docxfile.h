// A document file as the file layer sees it before the model: the package, the body of its main part
// and its settings; reading checks everything, writing replaces only what the model shows.
#pragma once

#include "body.h"
#include "docxorigin.h"

#include <memory>

namespace word::docx {

class DocxFile {
public:
    std::shared_ptr<DocxOrigin> origin; // the package as read (or the skeleton) and the settings as read
    Body body;                          // the main part's body
    DocumentSettings settings;          // the attached template and style linking

    // Reads the zip bytes of a document file; throws FileError naming `fileName`.
    static DocxFile read(const QByteArray& bytes, const QString& fileName);
    // Reads a main part alone (document.xml) into `body`; throws FileError naming `fileName`.
    static Body readDocumentXml(const QByteArray& xml, const QString& fileName);
    // The zip bytes of the file: the origin's parts unchanged, the body written into the main part and
    // the settings into the settings part when they differ from those read. Without an origin the
    // skeleton is used. Throws FileError naming `fileName` when the zip cannot be built.
    QByteArray write(const QString& fileName) const;
};

} // namespace word::docx
