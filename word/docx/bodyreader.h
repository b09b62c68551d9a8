// Reading the body of document.xml into the file layer's own form: runs and their formats, breaks,
// tables, kept objects, and bookmarks paired by id.
#pragma once

#include "body.h"

#include <pugixml.hpp>

namespace word::docx {

class BodyReader {
public:
    // The blocks of a w:body (or any block container), with block-level bookmark marks moved into
    // the paragraph they stand before and the bookmarks resolved (see resolveBookmarks).
    static Body read(pugi::xml_node container);
    // One w:p; bookmark marks keep their ids and get no names yet.
    static Paragraph readParagraph(pugi::xml_node p);
    // The properties and section properties of a w:p.
    static void readParagraphProperties(pugi::xml_node p, Paragraph& para);
    // The modelled formats of a w:rPr (or of its kept children under any parent).
    static RunFormat readRunFormat(pugi::xml_node rPr);
    // How many grid columns the cell spans (its w:gridSpan, 1 to 63).
    static int gridSpan(const Cell& cell);
    // Pairs bookmark starts and ends by id as Word does: an end before its start, a start without an end
    // and an end without a start are dropped, and of several bookmarks of one name that Word takes
    // (without regard to case) the first in the text stays; bookmarks of names Word refuses all stay.
    // Every remaining mark carries its bookmark's name and an id of its pair alone ("1", "2", ...).
    static void resolveBookmarks(Body& body);
};

} // namespace word::docx
