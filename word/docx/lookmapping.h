// Paragraph and run looks into the text engine's formats and back, and the raw properties that a
// changed look is written with.
#pragma once

#include "body.h"
#include "stylesheet.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>

namespace word::docx {

// The text engine's pixels per twentieth of a point: it lays out block margins in pixels of the
// screen's logical resolution, as it does fonts.
double pixelsPerTwip();

// Sets alignment, indents and spacing. Word puts the space after the paragraph above (`aboveAfter`)
// and this one's space before both between them, where the text engine takes the larger of two
// margins: the block's top margin holds their sum and its bottom margin none.
void setParagraphLook(QTextBlockFormat& format, const ParagraphLook& look, int aboveAfter);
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

} // namespace word::docx
