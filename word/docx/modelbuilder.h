// Building the model's text from the file layer's body form: blocks, formats, breaks, tables, kept
// objects, section breaks, bookmarks and subdocuments.
#pragma once

#include "body.h"
#include "docxorigin.h"
#include "stylesheet.h"

#include "word/documentmodel.h"

namespace word::docx {

class ModelBuilder {
public:
    // Fills the empty `model` with `body`, its paragraphs and runs laid out as `styles` and their own
    // properties say. The bookmarks the model refuses (names Word would not take)
    // come back held on the model's text, for the file layer to keep beside the model; so do, in
    // `beside`, the elements that take no position and the places of the bookmark marks.
    static std::vector<UnlistedBookmark> build(const Body& body, DocumentModel& model,
                                                const StyleSheet& styles = StyleSheet(), BesideText* beside = nullptr);
};

} // namespace word::docx
