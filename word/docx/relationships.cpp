// Reading, editing and writing ".rels" parts.
#include "relationships.h"

#include "xmlpart.h"

#include <QDir>

namespace word::docx {

namespace {
// The default namespace that toXml puts on the root element.
const char* const relsNamespace = "http://schemas.openxmlformats.org/package/2006/relationships";
// Ends in a slash, so each type getter only appends the type's last segment.
const QString officeRelationships = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/");
} // namespace

QString Relationships::officeDocumentType() { return officeRelationships + QStringLiteral("officeDocument"); }
QString Relationships::settingsType() { return officeRelationships + QStringLiteral("settings"); }
QString Relationships::stylesType() { return officeRelationships + QStringLiteral("styles"); }
QString Relationships::attachedTemplateType() { return officeRelationships + QStringLiteral("attachedTemplate"); }

// Every Relationship child of the root becomes one item, in file order. TargetMode is compared
// without regard to case, and any other value, or none, means an internal target.
Relationships Relationships::parse(const QByteArray& bytes, const QString& partName, const QString& fileName)
{
    Relationships rels;
    if (bytes.isEmpty())
        return rels;
    pugi::xml_document doc;
    XmlPart::parse(doc, bytes, partName, fileName);
    for (pugi::xml_node node : doc.document_element().children("Relationship")) {
        Relationship r;
        r.id = XmlPart::attribute(node, "Id");
        r.type = XmlPart::attribute(node, "Type");
        r.target = XmlPart::attribute(node, "Target");
        r.external = XmlPart::attribute(node, "TargetMode").compare(QStringLiteral("External"), Qt::CaseInsensitive) == 0;
        rels.m_items.push_back(r);
    }
    return rels;
}

// TargetMode is written only for external targets, so an internal one goes back out without it.
QByteArray Relationships::toXml() const
{
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    decl.append_attribute("standalone") = "yes";
    pugi::xml_node root = doc.append_child("Relationships");
    root.append_attribute("xmlns") = relsNamespace;
    for (const Relationship& r : m_items) {
        pugi::xml_node node = root.append_child("Relationship");
        node.append_attribute("Id") = r.id.toUtf8().constData();
        node.append_attribute("Type") = r.type.toUtf8().constData();
        node.append_attribute("Target") = r.target.toUtf8().constData();
        if (r.external)
            node.append_attribute("TargetMode") = "External";
    }
    return XmlPart::serialize(doc);
}

// Returns the first match in stored order, and later ones of the same type are not reached.
const Relationships::Relationship* Relationships::byType(const QString& type) const
{
    for (const Relationship& r : m_items)
        if (r.type == type)
            return &r;
    return nullptr;
}

const Relationships::Relationship* Relationships::byId(const QString& id) const
{
    for (const Relationship& r : m_items)
        if (r.id == id)
            return &r;
    return nullptr;
}

// Numbering starts at the item count plus one and rises past ids already in use. Example: with
// rId1 and rId3 present, rId3 is taken, so the new id is rId4.
QString Relationships::add(const QString& type, const QString& target, bool external)
{
    int n = int(m_items.size()) + 1;
    while (byId(QStringLiteral("rId%1").arg(n)))
        ++n;
    m_items.push_back({QStringLiteral("rId%1").arg(n), type, target, external});
    return m_items.back().id;
}

// Every item with that id is removed, including duplicates that came from the parsed file.
void Relationships::remove(const QString& id)
{
    std::erase_if(m_items, [&](const Relationship& r) { return r.id == id; });
}

// A relative target is joined under a "/" root, so cleanPath can collapse "..". Example: source
// "word/document.xml" and target "../customXml/item1.xml" become "/customXml/item1.xml", which
// gives "customXml/item1.xml".
QString Relationships::resolve(const QString& sourcePart, const QString& target)
{
    if (target.startsWith(u'/'))
        return QDir::cleanPath(target).mid(1);
    const int slash = int(sourcePart.lastIndexOf(u'/'));
    const QString folder = slash < 0 ? QString() : sourcePart.left(slash + 1);
    QString path = QDir::cleanPath(QStringLiteral("/") + folder + target);
    return path.mid(1);
}

// Example: "word/document.xml" gives "word/_rels/document.xml.rels". An empty name has no slash,
// so it gives "_rels/.rels".
QString Relationships::relsPartOf(const QString& partName)
{
    const int slash = int(partName.lastIndexOf(u'/'));
    const QString folder = slash < 0 ? QString() : partName.left(slash + 1);
    return folder + QStringLiteral("_rels/") + partName.mid(slash + 1) + QStringLiteral(".rels");
}

} // namespace word::docx
