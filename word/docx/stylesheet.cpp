// Styles resolved for display: each style's chain applied from its root, over the document defaults,
// with the paragraph's and run's own properties last. Results are kept by the raw properties asked for.
#include "stylesheet.h"

#include "xmlpart.h"

#include <QSet>

#include <algorithm>
#include <cstring>

namespace word::docx {

namespace {

// Compares the qualified name with its prefix, so the same element written under a prefix other
// than "w:" does not match.
bool is(pugi::xml_node node, const char* name) { return std::strcmp(node.name(), name) == 0; }

// A missing w:val reads as the empty string, which is none of the three off values, so a bare
// <w:b/> turns bold on. Only "0", "false" and "off" turn a toggle off.
bool onOff(pugi::xml_node node)
{
    const char* v = node.attribute("w:val").value();
    return !(std::strcmp(v, "0") == 0 || std::strcmp(v, "false") == 0 || std::strcmp(v, "off") == 0);
}

// Lengths beyond a page's width are no indent or spacing any word processor lays out.
constexpr int MaxLength = 31680;

// An absent attribute leaves `out` as it was, which is how a later layer inherits an earlier one.
// A value that is not a number reads as 0, and 50000 is clamped to 31680.
void length(pugi::xml_node node, const char* name, int& out)
{
    const pugi::xml_attribute a = node.attribute(name);
    if (a)
        out = std::clamp(a.as_int(), -MaxLength, MaxLength);
}

// "left", "start", the empty string and any unknown value all give Left. strstr matches any value
// that contains Kashida, such as "lowKashida".
Alignment alignmentOf(const char* value)
{
    if (std::strcmp(value, "center") == 0)
        return Alignment::Center;
    if (std::strcmp(value, "right") == 0 || std::strcmp(value, "end") == 0)
        return Alignment::Right;
    if (std::strcmp(value, "both") == 0 || std::strcmp(value, "distribute") == 0 || std::strstr(value, "Kashida")
        || std::strcmp(value, "thaiDistribute") == 0)
        return Alignment::Justify;
    return Alignment::Left;
}

// The kept raw children parsed under a w:pPr or w:rPr of `holder`.
pugi::xml_node fragment(pugi::xml_document& holder, const char* name, const QByteArray& raw)
{
    // The nodes belong to `holder`, so the returned node is only valid while the caller's local
    // holder lives.
    pugi::xml_node parent = holder.append_child(name);
    if (!raw.isEmpty())
        XmlPart::appendFragment(parent, raw);
    return parent;
}

} // namespace

// Later children overwrite earlier ones. Within w:ind, w:left is read after w:start and so wins
// when both are present, and w:hanging is read after w:firstLine and wins over it. For example,
// hanging="360" gives firstLine -360, already clamped before it is negated.
void StyleSheet::applyParagraph(pugi::xml_node pPr, ParagraphLook& look)
{
    for (pugi::xml_node c = pPr.first_child(); c; c = c.next_sibling()) {
        if (is(c, "w:jc")) {
            look.alignment = alignmentOf(c.attribute("w:val").value());
        } else if (is(c, "w:spacing")) {
            length(c, "w:before", look.before);
            length(c, "w:after", look.after);
        } else if (is(c, "w:ind")) {
            length(c, "w:start", look.left);
            length(c, "w:left", look.left);
            length(c, "w:end", look.right);
            length(c, "w:right", look.right);
            length(c, "w:firstLine", look.firstLine);
            if (c.attribute("w:hanging")) {
                length(c, "w:hanging", look.firstLine);
                look.firstLine = -look.firstLine;
            }
        }
    }
}

// A w:u with no w:val still underlines, because "" is not "none"; only "double" sets
// doubleUnderline. w:sz is in half points, so "25" gives 12.5. A value outside 0 to 3276 half
// points is ignored, while a non-number reads as 0, which means the default size. The font comes
// from w:ascii, or from w:hAnsi when that is empty.
void StyleSheet::applyRun(pugi::xml_node rPr, RunLook& look)
{
    for (pugi::xml_node c = rPr.first_child(); c; c = c.next_sibling()) {
        if (is(c, "w:b"))
            look.bold = onOff(c);
        else if (is(c, "w:i"))
            look.italic = onOff(c);
        else if (is(c, "w:caps"))
            look.caps = onOff(c);
        else if (is(c, "w:u")) {
            look.underline = std::strcmp(c.attribute("w:val").value(), "none") != 0;
            look.doubleUnderline = std::strcmp(c.attribute("w:val").value(), "double") == 0;
        }
        else if (is(c, "w:sz")) {
            const double size = c.attribute("w:val").as_double() / 2.0;
            if (size >= 0 && size <= 1638)
                look.size = size;
        } else if (is(c, "w:rFonts")) {
            QString font = XmlPart::attribute(c, "w:ascii");
            if (font.isEmpty())
                font = XmlPart::attribute(c, "w:hAnsi");
            if (!font.isEmpty())
                look.font = font;
        }
    }
}

// An empty part, a parse failure and too deep a nesting each return the empty sheet. m_xml is a
// shared pointer, so copies of the sheet keep the document that the stored node handles point
// into. Only direct w:style children of the root are read, and table and numbering styles are
// skipped. A style without w:styleId gets the empty id, which chain() never follows. Only the
// first paragraph style marked default with 1, true or on becomes the default paragraph style.
StyleSheet StyleSheet::parse(const QByteArray& stylesXml)
{
    StyleSheet s;
    if (stylesXml.isEmpty())
        return s;
    auto xml = std::make_shared<pugi::xml_document>();
    try {
        XmlPart::parse(*xml, stylesXml, QStringLiteral("word/styles.xml"), QString());
    } catch (...) {
        return s; // a damaged styles part shows the text unstyled; it is written back as it was
    }
    if (XmlPart::depth(xml->document_element()) > XmlPart::MaxDepth)
        return s;
    s.m_xml = xml;
    const pugi::xml_node root = xml->document_element();
    const pugi::xml_node defaults = root.child("w:docDefaults");
    s.m_defaultPPr = defaults.child("w:pPrDefault").child("w:pPr");
    s.m_defaultRPr = defaults.child("w:rPrDefault").child("w:rPr");
    for (pugi::xml_node style = root.child("w:style"); style; style = style.next_sibling("w:style")) {
        const QString id = XmlPart::attribute(style, "w:styleId");
        const char* type = style.attribute("w:type").value();
        const bool paragraph = std::strcmp(type, "paragraph") == 0;
        if (!paragraph && std::strcmp(type, "character") != 0)
            continue;
        QHash<QString, Style>& styles = paragraph ? s.m_paragraphStyles : s.m_characterStyles;
        if (styles.contains(id))
            continue; // Word takes the first definition of an id
        styles.insert(id, Style{XmlPart::attribute(style.child("w:basedOn"), "w:val"), style.child("w:pPr"),
                                style.child("w:rPr")});
        const char* isDefault = style.attribute("w:default").value();
        if (paragraph && s.m_defaultParagraphStyle.isEmpty()
            && (std::strcmp(isDefault, "1") == 0 || std::strcmp(isDefault, "true") == 0 || std::strcmp(isDefault, "on") == 0))
            s.m_defaultParagraphStyle = id;
    }
    return s;
}

// Walks basedOn from `id` and stops at an unknown id, an empty id or one already seen. For A based
// on B based on A, it collects A and B, then stops at A. Reversed, this gives B then A, so A's own
// settings are applied last and win.
std::vector<const StyleSheet::Style*> StyleSheet::chain(const QHash<QString, Style>& styles, const QString& id)
{
    std::vector<const Style*> out;
    QSet<QString> seen;
    for (QString at = id; !at.isEmpty() && !seen.contains(at);) {
        const auto it = styles.constFind(at);
        if (it == styles.constEnd())
            break;
        seen.insert(at);
        out.push_back(&*it);
        at = it->basedOn;
    }
    std::reverse(out.begin(), out.end());
    return out;
}

// An absent or unknown w:pStyle falls back to the default paragraph style, which may itself be
// empty and then gives an empty chain.
QString StyleSheet::paragraphStyleOf(pugi::xml_node pPr) const
{
    const QString id = XmlPart::attribute(pPr.child("w:pStyle"), "w:val");
    return m_paragraphStyles.contains(id) ? id : m_defaultParagraphStyle;
}

// The cache is keyed by the raw bytes, so two spellings of the same properties are resolved and
// stored separately. Layers go document defaults, then the style chain from its root, then the
// paragraph's own children.
ParagraphLook StyleSheet::paragraph(const QByteArray& paragraphProperties) const
{
    const auto cached = m_paragraphs.constFind(paragraphProperties);
    if (cached != m_paragraphs.constEnd())
        return *cached;
    pugi::xml_document holder;
    const pugi::xml_node pPr = fragment(holder, "w:pPr", paragraphProperties);
    ParagraphLook look;
    applyParagraph(m_defaultPPr, look);
    for (const Style* style : chain(m_paragraphStyles, paragraphStyleOf(pPr)))
        applyParagraph(style->pPr, look);
    applyParagraph(pPr, look);
    m_paragraphs.insert(paragraphProperties, look);
    return look;
}

// The key pairs both byte arrays because the paragraph's style changes the base of the run. From
// the paragraph properties only w:pStyle counts here. The character style's chain goes over the
// paragraph style's run formats. `own` starts from a default RunLook, so it holds only what the
// run sets itself. insert returns the stored entry, which is then returned.
StyleSheet::Looks StyleSheet::runLooks(const QByteArray& paragraphProperties, const QByteArray& runProperties) const
{
    const QPair<QByteArray, QByteArray> key(paragraphProperties, runProperties);
    const auto cached = m_runs.constFind(key);
    if (cached != m_runs.constEnd())
        return *cached;
    pugi::xml_document holder;
    const pugi::xml_node pPr = fragment(holder, "w:pPr", paragraphProperties);
    const pugi::xml_node rPr = fragment(holder, "w:rPr", runProperties);
    Looks looks;
    applyRun(m_defaultRPr, looks.base);
    for (const Style* style : chain(m_paragraphStyles, paragraphStyleOf(pPr)))
        applyRun(style->rPr, looks.base);
    const QString characterStyle = XmlPart::attribute(rPr.child("w:rStyle"), "w:val");
    if (m_characterStyles.contains(characterStyle))
        for (const Style* style : chain(m_characterStyles, characterStyle))
            applyRun(style->rPr, looks.base);
    looks.shown = looks.base;
    applyRun(rPr, looks.shown);
    applyRun(rPr, looks.own);
    return *m_runs.insert(key, looks);
}

// baseRun and run go through the same cache entry, so asking for both resolves the styles once.
RunLook StyleSheet::baseRun(const QByteArray& paragraphProperties, const QByteArray& runProperties) const
{
    return runLooks(paragraphProperties, runProperties).base;
}

RunLook StyleSheet::run(const QByteArray& paragraphProperties, const QByteArray& runProperties) const
{
    return runLooks(paragraphProperties, runProperties).shown;
}

} // namespace word::docx
