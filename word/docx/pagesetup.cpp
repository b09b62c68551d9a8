// The page of a document's last section, read from the final w:sectPr that the main part keeps.
#include "docxorigin.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace word::docx {

namespace {

// Twentieths of a point into points; what is missing or beyond any paper keeps `fallback`.
double points(pugi::xml_node node, const char* name, double fallback, int limit)
{
    const pugi::xml_attribute a = node.attribute(name);
    if (!a)
        return fallback;
    const int twips = std::abs(a.as_int()); // a negative top or bottom margin lets text reach into it
    return twips <= limit ? twips / 20.0 : fallback;
}

} // namespace

PageSetup DocxOrigin::lastPage() const
{
    PageSetup page;
    pugi::xml_document doc;
    const QByteArray xml = package.part(documentPart);
    if (!doc.load_buffer(xml.constData(), size_t(xml.size()), pugi::parse_default))
        return page;
    pugi::xml_node section;
    for (pugi::xml_node c = doc.document_element().child("w:body").first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element)
            section = std::strcmp(c.name(), "w:sectPr") == 0 ? c : pugi::xml_node();
    if (!section)
        return page;
    constexpr int MaxPaper = 31680; // 22 inches, Word's largest page
    const pugi::xml_node size = section.child("w:pgSz");
    page.size = QSizeF(points(size, "w:w", page.size.width(), MaxPaper), points(size, "w:h", page.size.height(), MaxPaper));
    const pugi::xml_node margins = section.child("w:pgMar");
    // The gutter is added to the left margin, as a page that is not bound on top.
    page.margins = QMarginsF(points(margins, "w:left", page.margins.left(), MaxPaper) + points(margins, "w:gutter", 0, MaxPaper),
                             points(margins, "w:top", page.margins.top(), MaxPaper),
                             points(margins, "w:right", page.margins.right(), MaxPaper),
                             points(margins, "w:bottom", page.margins.bottom(), MaxPaper));
    // Margins that leave no text column are no page any word processor lays out.
    if (page.margins.left() + page.margins.right() >= page.size.width() - 1
        || page.margins.top() + page.margins.bottom() >= page.size.height() - 1)
        page.margins = PageSetup().margins;
    return page;
}

} // namespace word::docx
