// Looks to formats and formats to looks, with the raw properties rewritten only where a look changed.
#include "lookmapping.h"

#include "bodyreader.h"
#include "modelproperties.h"
#include "xmlpart.h"

#include "word/textlook.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace word::docx {

namespace {

// Turns pixels back into twentieths of a point with the same screen factor and rounds. At 96 dpi,
// 48 px / (96 / 1440) gives 720 twips.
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
    // Horizontal centering is tested first and trailing counts as right. Any other value,
    // including leading or absolute left, comes back as Left.
    if (a & Qt::AlignHCenter)
        return Alignment::Center;
    if (a & (Qt::AlignRight | Qt::AlignTrailing))
        return Alignment::Right;
    if (a & Qt::AlignJustify)
        return Alignment::Justify;
    return Alignment::Left;
}

// Justified text is written as "both", and Left is also the fallback.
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
    // A name missing from this list ranks after every listed one. A new listed element is
    // therefore placed before any child whose name is unlisted.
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
    // The new element goes before the first child that ranks later. For example, w:jc (rank 26)
    // added to a pPr holding w:pStyle, w:spacing and w:rPr lands between w:spacing (21) and w:rPr
    // (33).
    for (pugi::xml_node c = pPr.first_child(); c; c = c.next_sibling())
        if (paragraphPropertyRank(c.name()) > rank)
            return pPr.insert_child_before(name, c);
    return pPr.append_child(name);
}

void setAttribute(pugi::xml_node node, const char* name, int value)
{
    // An existing attribute has its value replaced rather than a duplicate added.
    pugi::xml_attribute a = node.attribute(name);
    if (!a)
        a = node.append_attribute(name);
    a = value;
}

bool isOn(pugi::xml_node node)
{
    // A missing node is off. A present node is on unless its w:val is "0", "false" or "off", and a
    // missing w:val reads as an empty string, so it counts as on.
    const char* v = node.attribute("w:val").value();
    return node && std::strcmp(v, "0") != 0 && std::strcmp(v, "false") != 0 && std::strcmp(v, "off") != 0;
}

// Lengths beyond a page's width are no table or cell width any word processor lays out.
constexpr int MaxTableLength = 31680;

// A width element (w:tblW, w:tcW, w:gridCol, a cell margin) in twentieths of a point, or in fiftieths of
// a percent where `percent` is given and the element says pct; 0 where it gives neither.
int widthOf(pugi::xml_node node, int* percent = nullptr)
{
    const char* type = node.attribute("w:type").value();
    const QByteArray value = QByteArray(node.attribute("w:w").value()).trimmed();
    // Percentages accept both a pct type and a value ending in '%'. "50%" gives 50 × 50 = 2500 and
    // a plain pct value of 2500 stays 2500, both clamped to 0..5000. The twip result is 0 in this
    // case.
    if (std::strcmp(type, "pct") == 0 || value.endsWith('%')) {
        if (percent)
            *percent = std::clamp(value.endsWith('%') ? int(value.chopped(1).toDouble() * 50) : value.toInt(), 0, 5000);
        return 0;
    }
    // Any type other than dxa or none, such as auto or nil, gives 0, which means "open" to
    // tableLookOf and tableFormatOf.
    if (*type && std::strcmp(type, "dxa") != 0)
        return 0; // auto, nil
    return std::clamp(value.toInt(), 0, MaxTableLength);
}

void cellMargin(pugi::xml_node margins, const char* name, const char* alias, int& out)
{
    pugi::xml_node m = margins.child(name);
    // The logical side name is tried when the physical one is absent. With neither present, `out`
    // keeps its earlier value.
    if (!m && alias)
        m = margins.child(alias);
    if (m)
        out = widthOf(m);
}

// Concatenates the raw XML of each child, so the content of a pPr or rPr can be kept as a fragment
// without its wrapper element.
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
    // Without a GUI application there is no screen, so 96 dpi is assumed. The dpi is rounded so
    // that fractional scaling does not shift the factor. At 96 dpi one twip is 96 / 1440 ≈ 0.067
    // px.
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
    const double dpi = screen ? std::round(screen->logicalDotsPerInchY()) : 96.0;
    return dpi / 1440.0;
}

// `room` is added to the left margin and also stored under TextRoomProperty, so that
// paragraphLookOf can subtract it again. The top margin is before plus `aboveAfter`, clamped at 0,
// and the bottom margin stays 0. With before 240 and aboveAfter 120 at 96 dpi, the top margin is
// 360 twips = 24 px.
void setParagraphLook(QTextBlockFormat& format, const ParagraphLook& look, int aboveAfter, double room)
{
    const double px = pixelsPerTwip();
    format.setAlignment(qtAlignment(look.alignment));
    format.setLeftMargin(look.left * px + room);
    if (room > 0)
        format.setProperty(TextRoomProperty, room);
    format.setRightMargin(look.right * px);
    format.setTextIndent(look.firstLine * px);
    format.setTopMargin(std::max(0, look.before + aboveAfter) * px);
    format.setBottomMargin(0);
    // The exact twip values are stored as properties so that reading them back does not pass
    // through pixel rounding.
    format.setProperty(SpaceBeforeProperty, look.before);
    format.setProperty(SpaceAfterProperty, look.after);
}

ParagraphLook paragraphLookOf(const QTextBlockFormat& format)
{
    ParagraphLook look;
    look.alignment = alignmentOf(format.alignment());
    look.left = twips(format.leftMargin() - format.doubleProperty(TextRoomProperty));
    look.right = twips(format.rightMargin());
    look.firstLine = twips(format.textIndent());
    // A block made by the text engine itself (pasted from elsewhere) has its margins alone.
    look.before = format.hasProperty(SpaceBeforeProperty) ? format.intProperty(SpaceBeforeProperty) : twips(format.topMargin());
    look.after = format.hasProperty(SpaceAfterProperty) ? format.intProperty(SpaceAfterProperty) : twips(format.bottomMargin());
    return look;
}

// When nothing changed, the kept properties come back byte for byte. Otherwise only the groups
// that differ are rewritten inside a temporary w:pPr, and its children are returned.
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
        // Line-based and automatic spacing attributes are removed because they would otherwise
        // take the place of the twip values just set.
        spacing.remove_attribute("w:beforeLines");
        spacing.remove_attribute("w:afterLines");
        spacing.remove_attribute("w:beforeAutospacing");
        spacing.remove_attribute("w:afterAutospacing");
    }
    if (wanted.left != shown.left || wanted.right != shown.right || wanted.firstLine != shown.firstLine) {
        pugi::xml_node ind = paragraphProperty(pPr, "w:ind");
        // Logical and character-based indents are dropped so that only w:left, w:right and one of
        // w:firstLine or w:hanging remain. A negative first line, such as -360, becomes
        // w:hanging="360".
        for (const char* name : {"w:start", "w:end", "w:hanging", "w:firstLine", "w:startChars", "w:endChars",
                                 "w:leftChars", "w:rightChars", "w:hangingChars", "w:firstLineChars"})
            ind.remove_attribute(name);
        setAttribute(ind, "w:left", wanted.left);
        setAttribute(ind, "w:right", wanted.right);
        setAttribute(ind, wanted.firstLine < 0 ? "w:hanging" : "w:firstLine", std::abs(wanted.firstLine));
    }
    if (wanted.alignment != shown.alignment) {
        pugi::xml_node jc = paragraphProperty(pPr, "w:jc");
        // Only w:val is replaced, and any other attribute on w:jc stays.
        jc.remove_attribute("w:val");
        jc.append_attribute("w:val") = jcValue(wanted.alignment);
    }
    return children(pPr);
}

bool isRightToLeft(const QByteArray& tableProperties)
{
    // The substring test avoids parsing the fragment when w:bidiVisual cannot be present. The
    // fragment is parsed under a holder element, since it holds w:tblPr as a top-level element.
    if (!tableProperties.contains("w:bidiVisual"))
        return false;
    pugi::xml_document holder;
    pugi::xml_node root = holder.append_child("t");
    XmlPart::appendFragment(root, tableProperties);
    return isOn(root.child("w:tblPr").child("w:bidiVisual"));
}

TableLook tableLookOf(const Table& table)
{
    TableLook look;
    pugi::xml_document holder;
    pugi::xml_node root = holder.append_child("t");
    XmlPart::appendFragment(root, table.properties);
    const pugi::xml_node tblPr = root.child("w:tblPr");
    look.rightToLeft = isOn(tblPr.child("w:bidiVisual"));
    // A percent width leaves look.width at 0 and fills widthPercent instead.
    look.width = widthOf(tblPr.child("w:tblW"), &look.widthPercent);
    const pugi::xml_node margins = tblPr.child("w:tblCellMar");
    cellMargin(margins, "w:left", "w:start", look.cellLeft);
    cellMargin(margins, "w:right", "w:end", look.cellRight);
    cellMargin(margins, "w:top", nullptr, look.cellTop);
    cellMargin(margins, "w:bottom", nullptr, look.cellBottom);
    for (pugi::xml_node col : root.child("w:tblGrid").children("w:gridCol"))
        look.columns.push_back(widthOf(col));

    // Columns the grid leaves open take the width of a cell of one column that gives its own.
    size_t columns = 0;
    for (const Row& row : table.rows) {
        size_t c = 0;
        for (const Cell& cell : row.cells)
            c += size_t(BodyReader::gridSpan(cell));
        columns = std::max(columns, c);
    }
    // The grid list is cut or padded with zeros to the widest row's count of grid columns, with at
    // least one column.
    look.columns.resize(std::max(columns, size_t(1)), 0);
    for (const Row& row : table.rows) {
        size_t c = 0;
        for (const Cell& cell : row.cells) {
            const int span = BodyReader::gridSpan(cell);
            // Only a single-column cell can fill an open column, and the first such cell down the
            // table wins because later rows then see a non-zero width. A w:tcW that is not dxa
            // gives 0 and leaves the column open.
            if (span == 1 && c < look.columns.size() && look.columns[c] == 0 && cell.properties.contains("w:tcW")) {
                pugi::xml_document cellHolder;
                pugi::xml_node tcPr = cellHolder.append_child("t");
                XmlPart::appendFragment(tcPr, cell.properties);
                look.columns[c] = widthOf(tcPr.child("w:tcPr").child("w:tcW"));
            }
            c += size_t(span);
        }
    }
    return look;
}

QTextTableFormat tableFormatOf(const TableLook& look)
{
    // The border is fixed at 1 and padding and spacing at 0. The cell margins come from
    // setCellLook instead.
    QTextTableFormat format;
    format.setBorder(1);
    format.setCellPadding(0);
    format.setCellSpacing(0);
    const double px = pixelsPerTwip();
    // The text engine gives every column a border of its own on both sides: the widths it takes are
    // the columns' own less those, so that each column starts where the file says.
    const double borders = 2 * format.border();
    int known = 0;
    int open = 0;
    for (int w : look.columns) {
        known += w;
        open += w == 0;
    }
    // Open columns share what the table's own width leaves, or else the text column's width.
    const int share = open && look.width > known ? (look.width - known) / open : 0;
    QList<QTextLength> widths;
    for (int w : look.columns) {
        if (w == 0)
            w = share;
        // A fixed column loses the two border pixels but keeps at least 1 px. A column still open
        // with share 0 gets an equal percentage, 100 / n.
        widths.append(w > 0 ? QTextLength(QTextLength::FixedLength, std::max(1.0, w * px - borders))
                            : QTextLength(QTextLength::PercentageLength, 100.0 / double(look.columns.size())));
    }
    // The text engine lays columns out from the left only.
    if (look.rightToLeft)
        std::reverse(widths.begin(), widths.end());
    format.setColumnWidthConstraints(widths);
    // A fixed table width is set when every column has a width, for example (3000 + 3000 × 2)
    // twips in pixels plus borders. Otherwise a percent width in fiftieths is used, where 2500
    // becomes 50%, and with neither the width is left unset.
    if (open == 0 || share > 0)
        format.setWidth(QTextLength(QTextLength::FixedLength, std::max(known + share * open, 1) * px + borders));
    else if (look.widthPercent > 0)
        format.setWidth(QTextLength(QTextLength::PercentageLength, look.widthPercent / 50.0));
    return format;
}

void setCellLook(QTextCharFormat& cellFormat, const TableLook& look)
{
    const double px = pixelsPerTwip();
    // The table's and the cell's own borders stand between the column's edge and its margin.
    cellFormat.setProperty(QTextFormat::TableCellLeftPadding, std::max(0.0, look.cellLeft * px - 2));
    cellFormat.setProperty(QTextFormat::TableCellRightPadding, look.cellRight * px);
    cellFormat.setProperty(QTextFormat::TableCellTopPadding, look.cellTop * px);
    cellFormat.setProperty(QTextFormat::TableCellBottomPadding, look.cellBottom * px);
}

// Only properties that are on or given are set, so an off value leaves whatever the format already
// holds. Double underline is set only together with underline.
void setRunLook(QTextCharFormat& format, const RunLook& look)
{
    if (look.bold)
        format.setFontWeight(QFont::Bold);
    if (look.italic)
        format.setFontItalic(true);
    if (look.underline)
        format.setFontUnderline(true);
    if (look.underline && look.doubleUnderline)
        format.setProperty(DoubleUnderlineProperty, true);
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
    // Any weight from Bold up counts as bold. The size is 0 when the format has no explicit point
    // size, and the font is the first family or empty.
    look.bold = format.fontWeight() >= QFont::Bold;
    look.italic = format.fontItalic();
    look.underline = format.fontUnderline();
    look.doubleUnderline = look.underline && format.boolProperty(DoubleUnderlineProperty);
    look.caps = format.fontCapitalization() == QFont::AllUppercase;
    look.size = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : 0;
    look.font = format.fontFamilies().toStringList().value(0);
    return look;
}

void setRunProperty(pugi::xml_node rPr, RunProperty property, const RunLook& look, bool present)
{
    // The array is indexed by the RunProperty value, so its order is tied to that enum's values.
    static const char* const names[] = {"w:b", "w:i", "w:u", "w:caps", "w:sz", "w:rFonts"};
    const char* name = names[int(property)];
    // Every existing element of that name is removed, and the new one is appended at the end of
    // the rPr, so `present` false simply deletes it.
    while (pugi::xml_node old = rPr.child(name))
        rPr.remove_child(old);
    if (!present)
        return;
    pugi::xml_node e = rPr.append_child(name);
    // Toggles that are on are written bare, and off ones get w:val="0".
    auto off = [&](bool on) {
        if (!on)
            e.append_attribute("w:val") = "0";
    };
    switch (property) {
    case RunProperty::Bold: off(look.bold); break;
    case RunProperty::Italic: off(look.italic); break;
    case RunProperty::Caps: off(look.caps); break;
    case RunProperty::Underline:
        e.append_attribute("w:val") = !look.underline ? "none" : look.doubleUnderline ? "double" : "single";
        break;
    // Sizes are written in half-points, so 10.5 pt becomes 21.
    case RunProperty::Size: e.append_attribute("w:val") = int(std::lround(look.size * 2)); break;
    case RunProperty::Font: {
        const QByteArray font = look.font.toUtf8();
        for (const char* a : {"w:ascii", "w:hAnsi", "w:cs"})
            e.append_attribute(a) = font.constData();
        break;
    }
    }
}

// The format starts from the looks' own values. When the wanted look already equals the shown one,
// the kept properties are not touched.
void setDirectRun(Inline& piece, const StyleSheet::Looks& looks, const RunLook& wanted)
{
    piece.format = RunFormat{looks.own.bold, looks.own.italic, looks.own.underline, looks.own.size, looks.own.font};
    if (wanted == looks.shown)
        return;
    pugi::xml_document holder;
    pugi::xml_node rPr = holder.append_child("w:rPr");
    XmlPart::appendFragment(rPr, piece.keptProperties);
    // A property is rewritten only where the wanted value differs from the shown one. If the
    // wanted value equals the base look, the direct element is removed so that the base applies
    // again, otherwise it is written. For example, bold shown by a direct w:b over a non-bold
    // base, with not-bold wanted, loses its w:b.
    auto set = [&](RunProperty property, bool same, bool asStyle) {
        if (!same)
            setRunProperty(rPr, property, wanted, !asStyle);
    };
    const RunLook& base = looks.base;
    const RunLook& shown = looks.shown;
    set(RunProperty::Bold, wanted.bold == shown.bold, wanted.bold == base.bold);
    set(RunProperty::Italic, wanted.italic == shown.italic, wanted.italic == base.italic);
    // The double flag is compared only when underline is wanted, so any kind of underline matches
    // a wanted "no underline".
    auto sameUnderline = [&](const RunLook& a) {
        return a.underline == wanted.underline && (!wanted.underline || a.doubleUnderline == wanted.doubleUnderline);
    };
    set(RunProperty::Underline, sameUnderline(shown), sameUnderline(base));
    set(RunProperty::Caps, wanted.caps == shown.caps, wanted.caps == base.caps);
    set(RunProperty::Size, wanted.size == shown.size, wanted.size == base.size || wanted.size <= 0);
    set(RunProperty::Font, wanted.font == shown.font, wanted.font == base.font || wanted.font.isEmpty());
    piece.keptProperties = children(rPr);
    // The format is read back from the rewritten rPr so that it matches what will be written.
    piece.format = BodyReader::readRunFormat(rPr);
}

} // namespace word::docx
