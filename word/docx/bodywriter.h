// Writing the file layer's form of a body as document.xml elements: paragraphs, runs with their kept
// and modelled properties in schema order, tables, and bookmarks under fresh unique ids.
#pragma once

#include "body.h"

#include <QHash>

#include <pugixml.hpp>

namespace word::docx {

class BodyWriter {
public:
    // Appends the blocks to `container`, before `before` when that is given (the final w:sectPr).
    void write(const Body& body, pugi::xml_node container, pugi::xml_node before = pugi::xml_node());
    // Appends one w:p.
    void writeParagraph(const Paragraph& p, pugi::xml_node container, pugi::xml_node before = pugi::xml_node());
    // The w:rPr of a run: the kept elements, with those of the modelled formats changed where `format`
    // differs from them, in the order the schema wants; nothing when the run has no properties.
    static void writeRunProperties(const RunFormat& format, const QByteArray& kept, pugi::xml_node run);

private:
    void writeBlocks(const std::vector<Block>& blocks, pugi::xml_node container, pugi::xml_node before);
    void writeTable(const Table& t, pugi::xml_node container, pugi::xml_node before);
    int idFor(const Inline& mark, bool start);

    QHash<QString, int> m_ids;
    int m_nextId = 0;
};

} // namespace word::docx
