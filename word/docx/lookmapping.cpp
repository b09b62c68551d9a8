// Looks to formats and formats to looks, with the raw properties rewritten only where a look changed.
#include "lookmapping.h"

#include "bodyreader.h"
#include "modelproperties.h"
#include "xmlpart.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace word::docx {

namespace {

int twips(double pixels) { return int(std::lround(pixels / pixelsPerTwip())); }

Qt::Alignment qtAlignment(Alignment a)
{
    switch (a) {
    case Alignment::Center: return Qt::AlignHCenter;
    case Alignment::Right: return Qt::AlignRight;
    case Alignment::Justify: return Qt::AlignJustify;
    case Alignment::Left: break;
    }
    return Qt::AlignLeft;
}

Alignment alignmentOf(Qt::Alignment a)
{
    if (a & Qt::AlignHCenter)
        return Alignment::Center;
    if (a & (Qt::AlignRight | Qt::AlignTrailing))
        return Alignment::Right;
    if (a & Qt::AlignJustify)
        return Alignment::Justify;
    return Alignment::Left;
}

const char* jcValue(Alignment a)
{
    switch (a) {
    case Alignment::Center: return "center";
    case Alignment::Right: return "right";
    case Alignment::Justify: return "both";
    case Alignment::Left: break;
    }
    return "left";
}

// The order of paragraph properties in the schema (section properties are kept apart).
int paragraphPropertyRank(const char* name)
{
    static const char* const order[] = {
        "w:pStyle", "w:keepNext", "w:keepLines", "w:pageBreakBefore", "w:framePr", "w:widowControl", "w:numPr",
        "w:suppressLineNumbers", "w:pBdr", "w:shd", "w:tabs", "w:suppressAutoHyphens", "w:kinsoku", "w:wordWrap",
        "w:overflowPunct", "w:topLinePunct", "w:autoSpaceDE", "w:autoSpaceDN", "w:bidi", "w:adjustRightInd",
        "w:snapToGrid", "w:spacing", "w:ind", "w:contextualSpacing", "w:mirrorIndents", "w:suppressOverlap",
        "w:jc", "w:textDirection", "w:textAlignment", "w:textboxTightWrap", "w:outlineLvl", "w:divId",
        "w:cnfStyle", "w:rPr", "w:sectPr", "w:pPrChange"};
    for (size_t i = 0; i < std::size(order); ++i)
        if (std::strcmp(order[i], name) == 0)
            return int(i);
    return int(std::size(order));
}

// The element `name` of `pPr`, made where the schema wants it when there is none.
pugi::xml_node paragraphProperty(pugi::xml_node pPr, const char* name)
{
    if (pugi::xml_node existing = pPr.child(name))
        return existing;
    const int rank = paragraphPropertyRank(name);
    for (pugi::xml_node c = pPr.first_child(); c; c = c.next_sibling())
        if (paragraphPropertyRank(c.name()) > rank)
            return pPr.insert_child_before(name, c);
    return pPr.append_child(name);
}

void setAttribute(pugi::xml_node node, const char* name, int value)
{
    pugi::xml_attribute a = node.attribute(name);
    if (!a)
        a = node.append_attribute(name);
    a = value;
}

QByteArray children(pugi::xml_node parent)
{
    QByteArray out;
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
        out += XmlPart::raw(c);
    return out;
}

} // namespace

double pixelsPerTwip()
{
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
    const double dpi = screen ? std::round(screen->logicalDotsPerInchY()) : 96.0;
    return dpi / 1440.0;
}

void setParagraphLook(QTextBlockFormat& format, const ParagraphLook& look, int aboveAfter)
{
    const double px = pixelsPerTwip();
    format.setAlignment(qtAlignment(look.alignment));
    format.setLeftMargin(look.left * px);
    format.setRightMargin(look.right * px);
    format.setTextIndent(look.firstLine * px);
    format.setTopMargin(std::max(0, look.before + aboveAfter) * px);
    format.setBottomMargin(0);
    format.setProperty(SpaceBeforeProperty, look.before);
    format.setProperty(SpaceAfterProperty, look.after);
}

ParagraphLook paragraphLookOf(const QTextBlockFormat& format)
{
    ParagraphLook look;
    look.alignment = alignmentOf(format.alignment());
    look.left = twips(format.leftMargin());
    look.right = twips(format.rightMargin());
    look.firstLine = twips(format.textIndent());
    // A block made by the text engine itself (pasted from elsewhere) has its margins alone.
    look.before = format.hasProperty(SpaceBeforeProperty) ? format.intProperty(SpaceBeforeProperty) : twips(format.topMargin());
    look.after = format.hasProperty(SpaceAfterProperty) ? format.intProperty(SpaceAfterProperty) : twips(format.bottomMargin());
    return look;
}

QByteArray paragraphPropertiesFor(const QByteArray& properties, const ParagraphLook& shown, const ParagraphLook& wanted)
{
    if (shown == wanted)
        return properties;
    pugi::xml_document holder;
    pugi::xml_node pPr = holder.append_child("w:pPr");
    XmlPart::appendFragment(pPr, properties);
    if (wanted.before != shown.before || wanted.after != shown.after) {
        pugi::xml_node spacing = paragraphProperty(pPr, "w:spacing");
        setAttribute(spacing, "w:before", wanted.before);
        setAttribute(spacing, "w:after", wanted.after);
        spacing.remove_attribute("w:beforeLines");
        spacing.remove_attribute("w:afterLines");
        spacing.remove_attribute("w:beforeAutospacing");
        spacing.remove_attribute("w:afterAutospacing");
    }
    if (wanted.left != shown.left || wanted.right != shown.right || wanted.firstLine != shown.firstLine) {
        pugi::xml_node ind = paragraphProperty(pPr, "w:ind");
        for (const char* name : {"w:start", "w:end", "w:hanging", "w:firstLine", "w:startChars", "w:endChars",
                                 "w:leftChars", "w:rightChars", "w:hangingChars", "w:firstLineChars"})
            ind.remove_attribute(name);
        setAttribute(ind, "w:left", wanted.left);
        setAttribute(ind, "w:right", wanted.right);
        setAttribute(ind, wanted.firstLine < 0 ? "w:hanging" : "w:firstLine", std::abs(wanted.firstLine));
    }
    if (wanted.alignment != shown.alignment) {
        pugi::xml_node jc = paragraphProperty(pPr, "w:jc");
        jc.remove_attribute("w:val");
        jc.append_attribute("w:val") = jcValue(wanted.alignment);
    }
    return children(pPr);
}

void setRunLook(QTextCharFormat& format, const RunLook& look)
{
    if (look.bold)
        format.setFontWeight(QFont::Bold);
    if (look.italic)
        format.setFontItalic(true);
    if (look.underline)
        format.setFontUnderline(true);
    if (look.caps)
        format.setFontCapitalization(QFont::AllUppercase);
    if (look.size > 0)
        format.setFontPointSize(look.size);
    if (!look.font.isEmpty())
        format.setFontFamilies(QStringList{look.font});
}

RunLook runLookOf(const QTextCharFormat& format)
{
    RunLook look;
    look.bold = format.fontWeight() >= QFont::Bold;
    look.italic = format.fontItalic();
    look.underline = format.fontUnderline();
    look.caps = format.fontCapitalization() == QFont::AllUppercase;
    look.size = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : 0;
    look.font = format.fontFamilies().toStringList().value(0);
    return look;
}

void setRunProperty(pugi::xml_node rPr, RunProperty property, const RunLook& look, bool present)
{
    static const char* const names[] = {"w:b", "w:i", "w:u", "w:caps", "w:sz", "w:rFonts"};
    const char* name = names[int(property)];
    while (pugi::xml_node old = rPr.child(name))
        rPr.remove_child(old);
    if (!present)
        return;
    pugi::xml_node e = rPr.append_child(name);
    auto off = [&](bool on) {
        if (!on)
            e.append_attribute("w:val") = "0";
    };
    switch (property) {
    case RunProperty::Bold: off(look.bold); break;
    case RunProperty::Italic: off(look.italic); break;
    case RunProperty::Caps: off(look.caps); break;
    case RunProperty::Underline: e.append_attribute("w:val") = look.underline ? "single" : "none"; break;
    case RunProperty::Size: e.append_attribute("w:val") = int(std::lround(look.size * 2)); break;
    case RunProperty::Font: {
        const QByteArray font = look.font.toUtf8();
        for (const char* a : {"w:ascii", "w:hAnsi", "w:cs"})
            e.append_attribute(a) = font.constData();
        break;
    }
    }
}

void setDirectRun(Inline& piece, const StyleSheet::Looks& looks, const RunLook& wanted)
{
    piece.format = RunFormat{looks.own.bold, looks.own.italic, looks.own.underline, looks.own.size, looks.own.font};
    if (wanted == looks.shown)
        return;
    pugi::xml_document holder;
    pugi::xml_node rPr = holder.append_child("w:rPr");
    XmlPart::appendFragment(rPr, piece.keptProperties);
    auto set = [&](RunProperty property, bool same, bool asStyle) {
        if (!same)
            setRunProperty(rPr, property, wanted, !asStyle);
    };
    const RunLook& base = looks.base;
    const RunLook& shown = looks.shown;
    set(RunProperty::Bold, wanted.bold == shown.bold, wanted.bold == base.bold);
    set(RunProperty::Italic, wanted.italic == shown.italic, wanted.italic == base.italic);
    set(RunProperty::Underline, wanted.underline == shown.underline, wanted.underline == base.underline);
    set(RunProperty::Caps, wanted.caps == shown.caps, wanted.caps == base.caps);
    set(RunProperty::Size, wanted.size == shown.size, wanted.size == base.size || wanted.size <= 0);
    set(RunProperty::Font, wanted.font == shown.font, wanted.font == base.font || wanted.font.isEmpty());
    piece.keptProperties = children(rPr);
    piece.format = BodyReader::readRunFormat(rPr);
}

} // namespace word::docx
