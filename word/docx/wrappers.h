// Elements that wrap content without being content themselves (hyperlinks, content controls, tracked
// insertions, smart tags, custom XML, complex fields around their result...): the chain of them that
// a run, a paragraph, a table, a row or a cell stands in, as read, so that writing regroups the items
// of one wrapper into the element they came from.
#pragma once

#include <QByteArray>

#include <vector>

namespace word::docx {

// One wrapper. Items that stood in one element share its id, so two adjacent hyperlinks of the same
// target stay two.
struct Wrapper {
    enum class Kind : char { Element = 'E', Field = 'F' };
    Kind kind = Kind::Element;
    int id = 0;
    // Element: the element with its attributes and property children (w:sdtPr...) but no content.
    // Field: the runs from the field's begin through its separator (its code), written before the result.
    QByteArray open;
    // Field: the run of its end, written after the result. Element: empty.
    QByteArray close;
    bool operator==(const Wrapper& other) const { return id == other.id && kind == other.kind && open == other.open; }
};

// Outermost first.
using WrapperChain = std::vector<Wrapper>;

// A fresh identity, unique in the process, so wrappers of two documents never merge.
int newWrapperId();
// The chain as one value for a format property, and back (an empty chain is an empty value).
QByteArray encodeWrappers(const WrapperChain& chain);
WrapperChain decodeWrappers(const QByteArray& bytes);
// How many wrappers the chains share from the outermost inward.
size_t commonWrappers(const WrapperChain& a, const WrapperChain& b);

} // namespace word::docx
