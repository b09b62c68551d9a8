// Reading and writing a whole package: main part, settings part and the attached-template relationship.
#include "docxfile.h"

#include "bodyreader.h"
#include "bodywriter.h"
#include "contenttypes.h"
#include "fileerrors.h"
#include "relationships.h"
#include "skeleton.h"
#include "xmlpart.h"

#include <QUrl>

#include <cstring>

namespace word::docx {

namespace {

// More cells than this the text engine would need too much memory for.
constexpr qint64 MaxTableCells = 200000;

// Declared as xmlns:r on the settings root when a w:attachedTemplate element gets an r:id
// attribute.
const char* const relationshipsNamespace = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// The part's root must be w:document with a w:body child, otherwise a read error naming the part
// is thrown. DocxFile::read, readDocumentXml and write all go through this check.
pugi::xml_node bodyOf(const pugi::xml_document& doc, const QString& partName, const QString& fileName)
{
    pugi::xml_node body = doc.document_element().child("w:body");
    if (std::strcmp(doc.document_element().name(), "w:document") != 0 || !body)
        throw readError(fileName, QStringLiteral("a(z) \"%1\" rész nem dokumentumszöveg").arg(partName));
    return body;
}

// The main part is the target of the internal officeDocument relationship in _rels/.rels, resolved
// from the package root. Without such a relationship, "word/document.xml" is assumed. Either way
// the part must exist, or reading stops with an error.
QString mainPartOf(const Package& package, const QString& fileName)
{
    const QString rootRels = QStringLiteral("_rels/.rels");
    const auto rels = Relationships::parse(package.part(rootRels), rootRels, fileName);
    QString main = QStringLiteral("word/document.xml");
    if (const auto* r = rels.byType(Relationships::officeDocumentType()); r && !r->external)
        main = Relationships::resolve(QString(), r->target);
    if (!package.contains(main))
        throw readError(fileName, QStringLiteral("a csomagból hiányzik a dokumentum fő része (%1)").arg(main));
    return main;
}

// An empty result means the main part has no internal settings relationship. readSettings and
// writeSettings treat an empty name as "no settings part".
QString settingsPartOf(const Package& package, const QString& mainPart, const QString& fileName)
{
    const QString relsName = Relationships::relsPartOf(mainPart);
    const auto rels = Relationships::parse(package.part(relsName), relsName, fileName);
    const auto* r = rels.byType(Relationships::settingsType());
    return r && !r->external ? Relationships::resolve(mainPart, r->target) : QString();
}

// A template target as Word and LibreOffice write it: a file URL or a plain path.
QString templatePath(const QString& target)
{
    // A target that QUrl sees as a local file URL becomes a local path. Anything else, such as a
    // plain path, is returned as written.
    const QUrl url(target);
    return url.isLocalFile() ? url.toLocalFile() : target;
}

// The styles part of the main part: a missing one, or one that cannot be read, leaves the text unstyled.
StyleSheet readStyles(const Package& package, const QString& mainPart, const QString& fileName)
{
    const QString relsName = Relationships::relsPartOf(mainPart);
    const auto rels = Relationships::parse(package.part(relsName), relsName, fileName);
    const auto* r = rels.byType(Relationships::stylesType());
    // An external or missing styles relationship gives a default StyleSheet. The resolved part's
    // bytes go straight to StyleSheet::parse.
    return r && !r->external ? StyleSheet::parse(package.part(Relationships::resolve(mainPart, r->target))) : StyleSheet();
}

DocumentSettings readSettings(const Package& package, const QString& settingsPart, const QString& fileName)
{
    DocumentSettings s;
    // Without a settings part the defaults are returned, and DocxFile::write compares the model's
    // settings against these same defaults.
    if (settingsPart.isEmpty() || !package.contains(settingsPart))
        return s;
    pugi::xml_document doc;
    XmlPart::parse(doc, package.part(settingsPart), settingsPart, fileName);
    const pugi::xml_node root = doc.document_element();
    if (pugi::xml_node link = root.child("w:linkStyles")) {
        const char* v = link.attribute("w:val").value();
        // A present w:linkStyles counts as on unless its w:val is "0", "false" or "off". A missing
        // w:val reads as an empty string, so a bare element is on.
        s.updateStylesOnOpen = !(std::strcmp(v, "0") == 0 || std::strcmp(v, "false") == 0 || std::strcmp(v, "off") == 0);
    }
    if (pugi::xml_node attached = root.child("w:attachedTemplate")) {
        const QString relsName = Relationships::relsPartOf(settingsPart);
        const auto rels = Relationships::parse(package.part(relsName), relsName, fileName);
        // The template is looked up by the element's r:id in the settings part's own
        // relationships. An id with no matching relationship leaves attachedTemplate empty.
        if (const auto* r = rels.byId(XmlPart::attribute(attached, "r:id")))
            s.attachedTemplate = templatePath(r->target);
    }
    return s;
}

// Settings children that the schema puts before w:attachedTemplate.
bool precedesAttachedTemplate(const char* name)
{
    // Only these names move the insertion point for the new elements. Any child not listed here is
    // passed over, wherever it stands.
    static const char* const names[] = {
        "w:writeProtection", "w:view", "w:zoom", "w:removePersonalInformation", "w:removeDateAndTime",
        "w:doNotDisplayPageBoundaries", "w:displayBackgroundShape", "w:printPostScriptOverText",
        "w:printFractionalCharacterWidth", "w:printFormsData", "w:embedTrueTypeFonts", "w:embedSystemFonts",
        "w:saveSubsetFonts", "w:saveFormsData", "w:mirrorMargins", "w:alignBordersAndEdges",
        "w:bordersDoNotSurroundHeader", "w:bordersDoNotSurroundFooter", "w:gutterAtTop",
        "w:hideSpellingErrors", "w:hideGrammaticalErrors", "w:activeWritingStyle", "w:proofState",
        "w:formsDesign"};
    for (const char* n : names)
        if (std::strcmp(n, name) == 0)
            return true;
    return false;
}

// If the main part has no settings part, one is created from the skeleton's settings.xml, linked
// from the main part's relationships and given a content-type override. The normal path then edits
// it like a read one.
void writeSettings(Package& package, const QString& mainPart, const DocumentSettings& s, const QString& fileName)
{
    QString settingsPart = settingsPartOf(package, mainPart, fileName);
    if (settingsPart.isEmpty() || !package.contains(settingsPart)) {
        settingsPart = Relationships::resolve(mainPart, QStringLiteral("settings.xml"));
        const QString relsName = Relationships::relsPartOf(mainPart);
        auto rels = Relationships::parse(package.part(relsName), relsName, fileName);
        // A settings relationship that already exists is kept even though its part is missing. A
        // new relationship is added only when there is none.
        if (!rels.byType(Relationships::settingsType()))
            rels.add(Relationships::settingsType(), QStringLiteral("settings.xml"), false);
        package.setPart(relsName, rels.toXml());
        package.setPart(settingsPart, Skeleton::package().part(QStringLiteral("word/settings.xml")));
        const QString types = QStringLiteral("[Content_Types].xml");
        package.setPart(types, ContentTypes::withOverride(package.part(types), settingsPart, ContentTypes::settingsType(), fileName));
    }
    pugi::xml_document doc;
    XmlPart::parse(doc, package.part(settingsPart), settingsPart, fileName);
    pugi::xml_node root = doc.document_element();
    const QString relsName = Relationships::relsPartOf(settingsPart);
    auto rels = Relationships::parse(package.part(relsName), relsName, fileName);

    // Every old w:attachedTemplate is removed together with its relationship, and every
    // w:linkStyles is removed too. The elements are then written from `s` alone, and no stale
    // relationship is left behind.
    while (pugi::xml_node old = root.child("w:attachedTemplate")) {
        rels.remove(XmlPart::attribute(old, "r:id"));
        root.remove_child(old);
    }
    while (pugi::xml_node old = root.child("w:linkStyles"))
        root.remove_child(old);

    pugi::xml_node after; // the last child that must stay before the new elements
    for (pugi::xml_node c = root.first_child(); c; c = c.next_sibling())
        if (precedesAttachedTemplate(c.name()))
            after = c;
    // Each insert goes right after the previous one, so w:attachedTemplate ends up before
    // w:linkStyles. When no listed child exists, the first new element is prepended to the root.
    auto insert = [&](const char* name) {
        after = after ? root.insert_child_after(name, after) : root.prepend_child(name);
        return after;
    };
    if (!s.attachedTemplate.isEmpty()) {
        if (!root.attribute("xmlns:r"))
            root.append_attribute("xmlns:r") = relationshipsNamespace;
        // The path is stored as a fully encoded file URL in an external relationship, which is the
        // form templatePath reads back.
        const QString target = QUrl::fromLocalFile(s.attachedTemplate).toString(QUrl::FullyEncoded);
        const QString id = rels.add(Relationships::attachedTemplateType(), target, true);
        insert("w:attachedTemplate").append_attribute("r:id") = id.toUtf8().constData();
    }
    if (s.updateStylesOnOpen)
        insert("w:linkStyles");
    package.setPart(settingsPart, XmlPart::serialize(doc));
    package.setPart(relsName, rels.toXml());
}

// The number of grid cells the text engine would lay out for the tables of `blocks`.
qint64 tableCells(const std::vector<Block>& blocks)
{
    // Each table counts its widest row, in grid columns summed from gridSpan, times its row count,
    // plus the cells of any tables nested in its cells. For example, a two-row table whose rows
    // span 3 and 2 columns counts 3 × 2 = 6.
    qint64 cells = 0;
    for (const Block& b : blocks) {
        const auto* t = std::get_if<Table>(&b.item);
        if (!t)
            continue;
        qint64 columns = 0;
        for (const Row& row : t->rows) {
            qint64 width = 0;
            for (const Cell& cell : row.cells) {
                width += BodyReader::gridSpan(cell);
                cells += tableCells(cell.blocks);
            }
            columns = std::max(columns, width);
        }
        cells += columns * qint64(t->rows.size());
    }
    return cells;
}

// The whole body is read first and only then refused if its tables together exceed MaxTableCells.
Body checkedBody(pugi::xml_node body, const QString& fileName)
{
    Body read = BodyReader::read(body);
    if (tableCells(read.blocks) > MaxTableCells)
        throw readError(fileName, QStringLiteral("a dokumentum táblázatai együtt több mint %1 cellából állnak").arg(MaxTableCells));
    return read;
}

} // namespace

// The settings as read are copied onto the origin so that write can tell whether they changed. The
// styles part is parsed here only for display.
DocxFile DocxFile::read(const QByteArray& bytes, const QString& fileName)
{
    DocxFile file;
    file.origin = std::make_shared<DocxOrigin>();
    file.origin->package = Package::fromZip(bytes, fileName);
    const Package& package = file.origin->package;
    file.origin->documentPart = mainPartOf(package, fileName);
    pugi::xml_document doc;
    XmlPart::parse(doc, package.part(file.origin->documentPart), file.origin->documentPart, fileName);
    file.body = checkedBody(bodyOf(doc, file.origin->documentPart, fileName), fileName);
    file.settings = readSettings(package, settingsPartOf(package, file.origin->documentPart, fileName), fileName);
    file.origin->settings = file.settings;
    file.origin->styles = std::make_shared<StyleSheet>(readStyles(package, file.origin->documentPart, fileName));
    return file;
}

// A bare main part is read without a package, so there are no settings, styles or origin. It gets
// the same body check as a full file.
Body DocxFile::readDocumentXml(const QByteArray& xml, const QString& fileName)
{
    const QString part = QStringLiteral("word/document.xml");
    pugi::xml_document doc;
    XmlPart::parse(doc, xml, part, fileName);
    return checkedBody(bodyOf(doc, part, fileName), fileName);
}

QByteArray DocxFile::write(const QString& fileName) const
{
    // The package is a copy, so the origin keeps its parts as read even after this write.
    Package package = origin ? origin->package : Skeleton::package();
    const QString mainPart = origin ? origin->documentPart : Skeleton::documentPart();

    pugi::xml_document doc;
    XmlPart::parse(doc, package.part(mainPart), mainPart, fileName);
    pugi::xml_node body = bodyOf(doc, mainPart, fileName);
    // The last section's properties stay as they were; everything else in the body is the model's.
    // Indented XML leaves blanks between the elements: the last element is what counts.
    pugi::xml_node finalSection = body.last_child();
    while (finalSection && finalSection.type() != pugi::node_element)
        finalSection = finalSection.previous_sibling();
    // When the last element is not w:sectPr, finalSection becomes a null node. It is then removed
    // like everything else, and BodyWriter appends at the end of the body.
    if (std::strcmp(finalSection.name(), "w:sectPr") != 0)
        finalSection = pugi::xml_node();
    // The next sibling is taken before removal, because a removed node no longer links to its
    // siblings.
    for (pugi::xml_node c = body.first_child(); c;) {
        pugi::xml_node next = c.next_sibling();
        if (c != finalSection)
            body.remove_child(c);
        c = next;
    }
    BodyWriter().write(this->body, body, finalSection);
    package.setPart(mainPart, XmlPart::serialize(doc));

    const DocumentSettings was = origin ? origin->settings : DocumentSettings();
    // The settings part and its relationships are touched only when the settings differ from those
    // read, or from the defaults when there is no origin.
    if (settings != was)
        writeSettings(package, mainPart, settings, fileName);

    // An empty result from toZip is treated as a failure to build the package.
    const QByteArray zip = package.toZip();
    if (zip.isEmpty())
        throw writeError(fileName, QStringLiteral("a dokumentumcsomag nem állítható össze"));
    return zip;
}

} // namespace word::docx
