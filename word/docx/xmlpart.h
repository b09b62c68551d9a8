// Parsing and serialising the XML parts of a package: entity declarations are refused, blanks in text
// are kept, and the XML declaration survives a round trip.
#pragma once

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

namespace word::docx {

class XmlPart {
public:
    // Deeper element nesting than this is refused: the readers above walk the tree recursively.
    static constexpr int MaxDepth = 160;

    // Parses `bytes` into `doc`; throws FileError naming `fileName` and `partName` on malformed XML or a
    // document type or entity declaration.
    static void parse(pugi::xml_document& doc, const QByteArray& bytes, const QString& partName,
                      const QString& fileName);
    // The bytes of `doc`, UTF-8, without added indentation.
    static QByteArray serialize(const pugi::xml_document& doc);
    // Parses a fragment of kept raw XML (one or more elements) and appends it to `parent`; false when it
    // is not well formed.
    static bool appendFragment(pugi::xml_node parent, const QByteArray& fragment);
    // The raw XML of one element, as kept for writing back.
    static QByteArray raw(pugi::xml_node node);
    // The deepest nesting of elements below `root`.
    static int depth(const pugi::xml_node& root);
    // The text of a node's attribute as a QString.
    static QString attribute(pugi::xml_node node, const char* name);
};

} // namespace word::docx
