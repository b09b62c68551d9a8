// Building the model's text from the file layer's body form: blocks, formats, breaks, tables, kept
// objects, section breaks, bookmarks and subdocuments.
#pragma once

#include "body.h"

#include "word/documentmodel.h"

namespace word::docx {

class ModelBuilder {
public:
    // Fills the empty `model` with `body`. Bookmarks the model refuses (names Word would not take) are
    // left out.
    static void build(const Body& body, DocumentModel& model);
};

} // namespace word::docx
