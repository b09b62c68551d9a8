// The file layer's own form of a document's body, between document.xml and the model: paragraphs of
// runs, tabs, breaks, kept objects and bookmark marks, tables of such paragraphs, section ends.
#pragma once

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
    enum class Kind { Text, Tab, LineBreak, PageBreak, ColumnBreak, Object, BookmarkStart, BookmarkEnd };
    Kind kind = Kind::Text;
    QString text;              // Text
    RunFormat format;          // everything but bookmark marks
    QByteArray keptProperties; // raw run-property elements the format does not cover
    QByteArray object;         // Object: the raw run (picture, drawing, symbol) written back as it was
    QString name;              // bookmark marks
    QString id;                // bookmark marks: pairs start and end (as read, then one per pair); empty
                               // = paired by name
    bool operator==(const Inline&) const = default;
};

struct Block;

struct Cell {
    QByteArray properties; // raw w:tcPr
    std::vector<Block> blocks;
};

struct Row {
    QByteArray properties; // raw w:tblPrEx and w:trPr
    std::vector<Cell> cells;
};

struct Table {
    QByteArray properties; // raw w:tblPr and w:tblGrid
    std::vector<Row> rows;
};

struct Paragraph {
    QByteArray properties;        // raw w:pPr children other than the section properties
    QByteArray sectionProperties; // raw w:sectPr when this paragraph ends a section, else empty
    std::vector<Inline> content;
};

struct Block {
    std::variant<Paragraph, Table> item;
};

struct Body {
    std::vector<Block> blocks;
};

} // namespace word::docx
