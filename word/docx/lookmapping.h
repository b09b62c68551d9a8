// Paragraph and run looks into the text engine's formats and back, and the raw properties that a
// changed look is written with.
#pragma once

#include "body.h"
#include "stylesheet.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextTableFormat>

#include <vector>

namespace word::docx {

// The text engine's pixels per twentieth of a point: it lays out block margins in pixels of the
// screen's logical resolution, as it does fonts.
double pixelsPerTwip();

// Sets alignment, indents and spacing. Word puts the space after the paragraph above (`aboveAfter`)
// and this one's space before both between them, where the text engine takes the larger of two
// margins: the block's top margin holds their sum and its bottom margin none.
// `room` is the text column's room at the left (TextRoomProperty), which the left margin includes.
void setParagraphLook(QTextBlockFormat& format, const ParagraphLook& look, int aboveAfter, double room = 0);
// What a block format shows, in the file's terms.
ParagraphLook paragraphLookOf(const QTextBlockFormat& format);
// Raw w:pPr children (`properties`, which show `shown`) changed only where `wanted` differs.
QByteArray paragraphPropertiesFor(const QByteArray& properties, const ParagraphLook& shown, const ParagraphLook& wanted);

// Sets the character formats `look` has on.
void setRunLook(QTextCharFormat& format, const RunLook& look);
// What a char format shows; no size or font stands for the model's default font.
RunLook runLookOf(const QTextCharFormat& format);

enum class RunProperty { Bold, Italic, Underline, Caps, Size, Font };
// Replaces the element of `property` in `rPr` by one that says `look`'s value, or only removes it
// when not `present`.
void setRunProperty(pugi::xml_node rPr, RunProperty property, const RunLook& look, bool present);
// Gives `piece` the run properties that show `wanted` in its paragraph, whose styles show `base` and
// whose kept properties show `looks.shown`: what is as the style says loses its own element, what
// differs from the style gets one.
void setDirectRun(Inline& piece, const StyleSheet::Looks& looks, const RunLook& wanted);

// A table's layout as its properties, grid and cells give it, lengths in twentieths of a point.
struct TableLook {
    std::vector<int> columns;  // each grid column's width; 0 where neither the grid nor a cell gives one
    int width = 0;             // w:tblW in twentieths of a point; 0 = as wide as its columns
    int widthPercent = 0;      // w:tblW in fiftieths of a percent of the text column; 0 = none
    int cellLeft = 108;        // the cells' margins (w:tblCellMar), Word's defaults when not given
    int cellRight = 108;
    int cellTop = 0;
    int cellBottom = 0;
    bool rightToLeft = false;  // w:bidiVisual: the first column stands at the right
};
TableLook tableLookOf(const Table& table);
// Whether the raw table properties lay the columns out from right to left.
bool isRightToLeft(const QByteArray& tableProperties);
// The table format of `look`: its border, its columns' widths and its own width.
QTextTableFormat tableFormatOf(const TableLook& look);
// Sets the cell margins of `look` on a cell's format.
void setCellLook(QTextCharFormat& cellFormat, const TableLook& look);

} // namespace word::docx
