// XML parts through pugixml, with the document type refused before anything is read.
#include "xmlpart.h"

#include "fileerrors.h"

#include <algorithm>
#include <cstring>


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

// The offset of the first byte that is not part of a well-formed UTF-8 sequence (overlong forms,
// surrogates and values past U+10FFFF included), or of the first NUL, which XML does not allow either;
// -1 when there is none.
qsizetype firstBadByte(const QByteArray& bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char c = b[i];
        if (c == 0)
            return i;
        if (c < 0x80) {
            ++i;
            continue;
        }
        int more = 0;
        char32_t value = 0;
        char32_t least = 0;
        if ((c & 0xE0) == 0xC0) {
            more = 1, value = c & 0x1F, least = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            more = 2, value = c & 0x0F, least = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            more = 3, value = c & 0x07, least = 0x10000;
        } else {
            return i;
        }
        for (int k = 1; k <= more; ++k) {
            if (i + k >= n || (b[i + k] & 0xC0) != 0x80)
                return i;
            value = (value << 6) | (b[i + k] & 0x3F);
        }
        if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return i;
        i += more + 1;
    }
    return -1;
}

// Whether `text`, with its references not yet replaced, refers to character 0: "&#0;", "&#x00;", ...
bool refersToNul(const char* text)
{
    for (const char* at = std::strstr(text, "&#"); at; at = std::strstr(at + 2, "&#")) {
        const char* p = at + 2;
        if (*p == 'x' || *p == 'X')
            ++p;
        const char* digits = p;
        while (*p == '0')
            ++p;
        if (p > digits && *p == ';')
            return true;
    }
    return false;
}

// A reference to NUL would be read as the end of its text and cut off what follows it. Such a reference
// is rare, so the part is parsed a second time, with references left as written, only when its bytes hold
// one that could be it; text and attribute values are searched there, comments and CDATA are not text.
bool holdsNulReference(const QByteArray& bytes, unsigned flags)
{
    if (!refersToNul(bytes.constData()))
        return false;
    pugi::xml_document raw;
    if (!raw.load_buffer(bytes.constData(), size_t(bytes.size()), flags & ~pugi::parse_escapes))
        return false;
    bool found = false;
    struct Walker : pugi::xml_tree_walker {
        bool* found;
        bool for_each(pugi::xml_node& node) override
        {
            if (node.type() == pugi::node_pcdata && refersToNul(node.value()))
                *found = true;
            for (pugi::xml_attribute a = node.first_attribute(); a && !*found; a = a.next_attribute())
                *found = refersToNul(a.value());
            return !*found;
        }
    } walker;
    walker.found = &found;
    raw.traverse(walker);
    return found;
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
    const unsigned flags = parseFlags | pugi::parse_doctype;
    const pugi::xml_parse_result result = doc.load_buffer(bytes.constData(), size_t(bytes.size()), flags);
    const auto malformed = [&](qsizetype offset, const QString& reason) {
        return readError(fileName, QStringLiteral("a(z) \"%1\" rész XML-je hibás a(z) %2. bájtnál: %3")
                                       .arg(partName).arg(offset).arg(reason));
    };
    // pugixml passes the bytes of a UTF-8 part through unchecked, and the text would later come out with
    // replacement characters in their place; such bytes make the part malformed XML.
    if (result.encoding == pugi::encoding_utf8) {
        const qsizetype bad = firstBadByte(bytes);
        if (bad >= 0 && (result || bad <= qsizetype(result.offset)))
            throw malformed(bad, bytes[bad] == 0 ? QStringLiteral("NUL karakter") : QStringLiteral("érvénytelen UTF-8 bájtsor"));
    }
    if (!result)
        throw malformed(qsizetype(result.offset), statusText(result.status));
    if (holdsNulReference(bytes, flags))
        throw readError(fileName, QStringLiteral("a(z) \"%1\" rész XML-je hibás: NUL karakterre hivatkozik (&#0;)").arg(partName));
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
