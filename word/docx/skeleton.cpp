// The parts of a new document package. The styles are few: a Times New Roman body text of 12 points
// as Hungarian contracts are set, a title and a heading.
#include "skeleton.h"

namespace word::docx {

namespace {

// Content types for every part that package() sets: .rels and .xml parts fall back to the two
// Default entries, and the three word parts get Overrides that mark them as the main document,
// styles and settings. A part added with another extension needs its own Default or Override here,
// or readers cannot tell what it is.
const char contentTypes[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)"
    R"(<Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/>)"
    R"(<Override PartName="/word/settings.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml"/>)"
    R"(</Types>)";

// The root relationship names word/document.xml as the office document, the same name
// documentPart() returns. Renaming the main part means changing it here, in the Override above and
// in documentPart() together.
const char packageRels[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>)"
    R"(</Relationships>)";

// Relationships of the main part: targets resolve relative to word/, so styles.xml is
// word/styles.xml. rId1 and rId2 are taken, so anything that later adds relationships to the main
// part must pick other ids.
const char documentRels[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)"
    R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings" Target="settings.xml"/>)"
    R"(</Relationships>)";

// Section properties in twentieths of a point: 11906 by 16838 is the A4 sheet, with 1417 margins
// on every side (about 2.5 cm) and header and footer 708 from the edge. Paragraphs added to the
// body have to go before w:sectPr, which stays the body's last child.
const char document[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")"
    R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
    R"(<w:body><w:sectPr><w:pgSz w:w="11906" w:h="16838"/>)"
    R"(<w:pgMar w:top="1417" w:right="1417" w:bottom="1417" w:left="1417" w:header="708" w:footer="708" w:gutter="0"/>)"
    R"(</w:sectPr></w:body></w:document>)";

// The w:sz values are half points: the default 24 gives 12 pt, Title's 32 gives 16 pt and
// Heading1's 26 gives 13 pt. Paragraphs default to justified with 120 (6 pt) after each. Heading1
// sets left alignment to undo that, and keeps with the next paragraph at outline level 0.
// StyleSheet::parse picks Normal as the default paragraph style through its w:default="1".
const char styles[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)"
    R"(<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="Times New Roman" w:hAnsi="Times New Roman" w:cs="Times New Roman"/>)"
    R"(<w:sz w:val="24"/><w:szCs w:val="24"/><w:lang w:val="hu-HU"/></w:rPr></w:rPrDefault>)"
    R"(<w:pPrDefault><w:pPr><w:spacing w:after="120"/><w:jc w:val="both"/></w:pPr></w:pPrDefault></w:docDefaults>)"
    R"(<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/><w:qFormat/></w:style>)"
    R"(<w:style w:type="paragraph" w:styleId="Title"><w:name w:val="Title"/><w:basedOn w:val="Normal"/><w:next w:val="Normal"/>)"
    R"(<w:qFormat/><w:pPr><w:spacing w:before="240" w:after="240"/><w:jc w:val="center"/></w:pPr>)"
    R"(<w:rPr><w:b/><w:caps/><w:sz w:val="32"/></w:rPr></w:style>)"
    R"(<w:style w:type="paragraph" w:styleId="Heading1"><w:name w:val="heading 1"/><w:basedOn w:val="Normal"/><w:next w:val="Normal"/>)"
    R"(<w:qFormat/><w:pPr><w:keepNext/><w:spacing w:before="240" w:after="120"/><w:jc w:val="left"/><w:outlineLvl w:val="0"/></w:pPr>)"
    R"(<w:rPr><w:b/><w:sz w:val="26"/></w:rPr></w:style>)"
    R"(<w:style w:type="character" w:default="1" w:styleId="DefaultParagraphFont"><w:name w:val="Default Paragraph Font"/></w:style>)"
    R"(<w:style w:type="table" w:default="1" w:styleId="TableNormal"><w:name w:val="Normal Table"/>)"
    R"(<w:tblPr><w:tblInd w:w="0" w:type="dxa"/><w:tblCellMar><w:left w:w="108" w:type="dxa"/><w:right w:w="108" w:type="dxa"/></w:tblCellMar></w:tblPr></w:style>)"
    R"(</w:styles>)";

// The default tab stop of 708 twentieths of a point is about 1.25 cm.
const char settings[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<w:settings xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")"
    R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
    R"(<w:zoom w:percent="100"/><w:defaultTabStop w:val="708"/><w:characterSpacingControl w:val="doNotCompress"/>)"
    R"(<w:compat><w:compatSetting w:name="compatibilityMode" w:uri="http://schemas.microsoft.com/office/word" w:val="15"/></w:compat>)"
    R"(</w:settings>)";

} // namespace

// Must match the Target in packageRels and the PartName Override in contentTypes.
QString Skeleton::documentPart() { return QStringLiteral("word/document.xml"); }

// A new Package is built on each call from copies of the constant texts, each read up to its
// terminating NUL.
Package Skeleton::package()
{
    Package p;
    p.setPart(QStringLiteral("[Content_Types].xml"), QByteArray(contentTypes));
    p.setPart(QStringLiteral("_rels/.rels"), QByteArray(packageRels));
    p.setPart(documentPart(), QByteArray(document));
    p.setPart(QStringLiteral("word/_rels/document.xml.rels"), QByteArray(documentRels));
    p.setPart(QStringLiteral("word/styles.xml"), QByteArray(styles));
    p.setPart(QStringLiteral("word/settings.xml"), QByteArray(settings));
    return p;
}

} // namespace word::docx
