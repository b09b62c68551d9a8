// Reading and writing document files: the boundary between the word processor's model and the
// file layer (Office Open XML packages, whatever the file's extension).
#pragma once

#include "automation/variant.h"

#include <QMarginsF>
#include <QSizeF>
#include <QString>

#include <memory>

namespace word {

class DocumentModel;

// One typed error for every file failure; its message names the file and the reason. It is an
// automation error too, so a failing documents.open or saveas reaches the caller as Word's would.
class FileError : public automation::AutomationError {
public:
    using automation::AutomationError::AutomationError;
};

// A page as a section lays it out, in points: the paper's size and the margins around the text.
struct PageSetup {
    QSizeF size{595.3, 841.9}; // A4, as a new document has it
    QMarginsF margins{70.85, 70.85, 70.85, 70.85};
    bool operator==(const PageSetup&) const = default;
};

// What a file held that the model does not show (styles, headers, footers, pictures, settings, ...);
// the file layer keeps it with the model so that a save writes it back unchanged.
class DocumentOrigin {
public:
    virtual ~DocumentOrigin() = default;
    // The page of the document's last section, which the printout uses.
    virtual PageSetup lastPage() const { return {}; }
};

// Fills `model` from the file; on any failure throws FileError and leaves `model` as it was.
void loadDocumentFile(const QString& path, DocumentModel& model);

// Writes `model` to `path` through a temporary file beside it and a rename, so a failed save leaves
// the old file whole; throws FileError on failure.
void saveDocumentFile(const DocumentModel& model, const QString& path);

} // namespace word
