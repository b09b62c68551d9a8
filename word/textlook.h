// What the view and the printout show beyond the text engine's own formats: the room the text column
// keeps for indents reaching into the margin, and the second line of double underlines.
#pragma once

#include <QTextFormat>

class QPainter;
class QRectF;
class QTextDocument;

namespace word {

// Root frame format, and block format of its paragraphs: the room (in the layout's pixels at 100 %)
// between the frame's edge and the text column, which the left margins of the root frame's blocks and
// tables include, so that paragraphs indented to the left of the text column stay whole (the text
// engine puts no line left of a frame's edge).
inline constexpr int TextRoomProperty = QTextFormat::UserProperty + 3;
// Character format: true where the underline is double (with fontUnderline on).
inline constexpr int DoubleUnderlineProperty = QTextFormat::UserProperty + 2;

// Draws the second line of every double underline of `document` that meets `clip` (in the document's
// coordinates) with `painter`, which paints in the same coordinates.
void drawSecondUnderlines(QPainter& painter, const QTextDocument& document, const QRectF& clip, const QColor& color);

} // namespace word
