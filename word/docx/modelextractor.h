// Reading the file layer's body form back out of the model: paragraphs and runs by fragment, tables,
// section breaks, page breaks, and bookmarks and subdocuments as marks at their positions.
#pragma once

#include "body.h"
#include "docxorigin.h"

#include "word/documentmodel.h"

namespace word::docx {

class ModelExtractor {
public:
    // The body that the model shows, with the kept properties it carries, and the `unlisted` bookmarks
    // held on its text at the places they have come to, and what `beside` holds at its places.
    static Body extract(const DocumentModel& model, const std::vector<UnlistedBookmark>& unlisted = {},
                        const BesideText* beside = nullptr);
};

} // namespace word::docx
