// XML parts through pugixml, with the document type refused before anything is read.
#include "xmlpart.h"

#include "fileerrors.h"

#include <algorithm>


namespace word::docx {

namespace {

constexpr unsigned parseFlags = pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata;

QString statusText(pugi::xml_parse_status status)
{
    switch (status) {
    case pugi::status_out_of_memory: return QStringLiteral("elfogyott a memória");
    case pugi::status_unrecognized_tag: return QStringLiteral("ismeretlen jelölés");
    case pugi::status_bad_pi: return QStringLiteral("hibás feldolgozási utasítás");
    case pugi::status_bad_comment: return QStringLiteral("hibás megjegyzés");
    case pugi::status_bad_cdata: return QStringLiteral("hibás CDATA-szakasz");
    case pugi::status_bad_doctype: return QStringLiteral("hibás dokumentumtípus-deklaráció");
    case pugi::status_bad_pcdata: return QStringLiteral("hibás szöveg");
    case pugi::status_bad_start_element: return QStringLiteral("hibás nyitó elem");
    case pugi::status_bad_attribute: return QStringLiteral("hibás attribútum");
    case pugi::status_bad_end_element: return QStringLiteral("hibás záró elem");
    case pugi::status_end_element_mismatch: return QStringLiteral("a záró elem nem illik a nyitó elemhez");
    case pugi::status_no_document_element: return QStringLiteral("nincs benne elem");
    default: return QStringLiteral("nem XML");
    }
}

struct ByteWriter : pugi::xml_writer {
    QByteArray out;
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), qsizetype(size)); }
};

} // namespace

void XmlPart::parse(pugi::xml_document& doc, const QByteArray& bytes, const QString& partName,
                    const QString& fileName)
{
    // With parse_doctype the declaration becomes a node of its own, so it can be refused without
    // searching the text; pugixml never expands what a DTD declares, but such a part is no document.
    const pugi::xml_parse_result result =
        doc.load_buffer(bytes.constData(), size_t(bytes.size()), parseFlags | pugi::parse_doctype);
    if (!result)
        throw readError(fileName, QStringLiteral("a(z) \"%1\" rész XML-je hibás a(z) %2. bájtnál: %3")
                                      .arg(partName).arg(result.offset).arg(statusText(result.status)));
    for (pugi::xml_node child = doc.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_doctype)
            throw readError(fileName, QStringLiteral("a(z) \"%1\" rész dokumentumtípus- vagy entitásdeklarációt tartalmaz")
                                          .arg(partName));
    if (!doc.document_element())
        throw readError(fileName, QStringLiteral("a(z) \"%1\" rész üres").arg(partName));
    if (depth(doc) > MaxDepth)
        throw readError(fileName, QStringLiteral("a(z) \"%1\" rész elemei túl mélyen ágyazódnak egymásba").arg(partName));
}

int XmlPart::depth(const pugi::xml_node& root)
{
    // Walked without recursion, so a hostile nesting cannot exhaust the stack here either.
    int deepest = 0;
    int level = 0;
    pugi::xml_node node = root.first_child();
    while (node) {
        deepest = std::max(deepest, level + 1);
        if (node.first_child()) {
            node = node.first_child();
            ++level;
            continue;
        }
        while (node && !node.next_sibling()) {
            node = node.parent();
            --level;
            if (node == root)
                return deepest;
        }
        if (node)
            node = node.next_sibling();
    }
    return deepest;
}

QByteArray XmlPart::serialize(const pugi::xml_document& doc)
{
    // The bytes are always UTF-8, whatever the part declared when it was read.
    pugi::xml_node declaration = doc.first_child();
    if (declaration.type() == pugi::node_declaration && declaration.attribute("encoding"))
        declaration.attribute("encoding").set_value("UTF-8");
    ByteWriter writer;
    doc.save(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return writer.out;
}

bool XmlPart::appendFragment(pugi::xml_node parent, const QByteArray& fragment)
{
    if (fragment.isEmpty())
        return true;
    return parent.append_buffer(fragment.constData(), size_t(fragment.size()), pugi::parse_default | pugi::parse_ws_pcdata);
}

QByteArray XmlPart::raw(pugi::xml_node node)
{
    ByteWriter writer;
    node.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return writer.out;
}

QString XmlPart::attribute(pugi::xml_node node, const char* name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

} // namespace word::docx
