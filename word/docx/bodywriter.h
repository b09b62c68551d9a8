// Writing the file layer's form of a body as document.xml elements: paragraphs, runs with their kept
// and modelled properties in schema order, tables, bookmarks under fresh unique ids, and the wrappers
// around them opened and closed around the items that stood in them.
#pragma once

#include "body.h"

#include <QHash>
#include <QSet>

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
    // A wrapper opened where writing stands, with the node its content goes into.
    struct Open {
        Wrapper wrapper;
        pugi::xml_node host;
    };
    using Stack = std::vector<Open>;

    void noteFields(const std::vector<Block>& blocks);
    void noteFields(const Paragraph& p);
    void writeBlocks(const std::vector<Block>& blocks, pugi::xml_node container);
    void writeTable(const Table& t, pugi::xml_node container);
    void writeContent(const Paragraph& p, pugi::xml_node para);
    void placeMark(Stack& stack, pugi::xml_node base, const WrapperChain& where, const WrapperChain* next);
    bool open(Stack& stack, pugi::xml_node base, const WrapperChain& chain, size_t count);
    bool closeTo(Stack& stack, size_t count);
    int idFor(const Inline& mark, bool start);

    QHash<QString, int> m_ids;
    int m_nextId = 0;
    QHash<int, const Inline*> m_fieldLast; // the last item of each field's result, by the field's id
    QSet<int> m_fieldsDone;                // fields whose last item is written
    QSet<int> m_fieldsRunning;             // fields left open at a paragraph's end, their result going on
};

} // namespace word::docx
