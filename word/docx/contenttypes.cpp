// Adding a part's content type to "[Content_Types].xml".
#include "contenttypes.h"

#include "xmlpart.h"

namespace word::docx {

// The fixed content type that writeSettings passes to withOverride when it has to create a
// settings part.
QString ContentTypes::settingsType()
{
    return QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml");
}

// Override part names carry a leading slash and are matched without regard to case, so an existing
// "/WORD/settings.xml" entry counts as a match for "word/settings.xml". Only overrides are
// searched, not defaults by extension.
QByteArray ContentTypes::withOverride(const QByteArray& bytes, const QString& partName, const QString& type,
                                      const QString& fileName)
{
    pugi::xml_document doc;
    XmlPart::parse(doc, bytes, QStringLiteral("[Content_Types].xml"), fileName);
    pugi::xml_node root = doc.document_element();
    const QString slashed = QStringLiteral("/") + partName;
    // On a match the original bytes come back untouched. Otherwise the document is serialized
    // again with one Override appended at the end of the root.
    for (pugi::xml_node node : root.children("Override"))
        if (XmlPart::attribute(node, "PartName").compare(slashed, Qt::CaseInsensitive) == 0)
            return bytes;
    pugi::xml_node node = root.append_child("Override");
    node.append_attribute("PartName") = slashed.toUtf8().constData();
    node.append_attribute("ContentType") = type.toUtf8().constData();
    return XmlPart::serialize(doc);
}

} // namespace word::docx
