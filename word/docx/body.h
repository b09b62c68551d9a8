// The file layer's own form of a document's body, between document.xml and the model: paragraphs of
// runs, tabs, breaks, kept objects and elements, bookmark marks, tables of such paragraphs, section
// ends, and the wrappers each of them stood in.
#pragma once

#include "wrappers.h"

#include <QByteArray>
#include <QString>

#include <variant>
#include <vector>

namespace word::docx {

// The character formats the model shows; what else a run's properties hold stays in Inline::keptProperties.
struct RunFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    double size = 0;  // points; 0 = as the style says
    QString font;     // empty = as the style says
    bool operator==(const RunFormat&) const = default;
};

// One piece of a paragraph's content.
struct Inline {
    // Object takes a position of the text (a picture, an equation); Kept is an element that takes none
    // (a deletion, a comment range, a field without result), held at its place beside the text.
    enum class Kind { Text, Tab, LineBreak, PageBreak, ColumnBreak, Object, BookmarkStart, BookmarkEnd, Kept };
    Kind kind = Kind::Text;
    QString text;              // Text
    RunFormat format;          // everything but bookmark marks
    QByteArray keptProperties; // raw run-property elements the format does not cover
    QByteArray object;         // Object, Kept: the raw element (a run with a picture, an equation, a
                               // deletion...) written back as it was
    QString name;              // bookmark marks
    QString id;                // bookmark marks: pairs start and end (as read, then one per pair); empty
                               // = paired by name
    WrapperChain wrappers;     // the inline wrappers it stands in; for bookmark marks where it stood
    bool operator==(const Inline&) const = default;
};

struct Block;

struct Cell {
    QByteArray properties; // raw w:tcPr
    std::vector<Block> blocks;
    WrapperChain wrappers; // content controls and custom XML around the cell
};

struct Row {
    QByteArray properties; // raw w:tblPrEx and w:trPr
    std::vector<Cell> cells;
    WrapperChain wrappers; // around the row
};

struct Table {
    QByteArray properties; // raw w:tblPr and w:tblGrid
    std::vector<Row> rows;
    WrapperChain wrappers; // around the table
};

struct Paragraph {
    QByteArray properties;        // raw w:pPr children other than the section properties
    QByteArray sectionProperties; // raw w:sectPr when this paragraph ends a section, else empty
    std::vector<Inline> content;
    WrapperChain wrappers;        // content controls and custom XML around the paragraph
};

struct Block {
    std::variant<Paragraph, Table> item;
};

struct Body {
    std::vector<Block> blocks;
};

} // namespace word::docx
