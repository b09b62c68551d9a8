// The second line of double underlines, drawn over the laid-out text of the blocks in view.
#include "word/textlook.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

namespace word {

namespace {

// The second line of the double-underlined fragments of `block`, whose layout stands at `origin`,
// measured for `device`.
void drawBlock(QPainter& painter, QPaintDevice* device, const QTextBlock& block, const QPointF& origin, const QColor& color)
{
    const QTextLayout* layout = block.layout();
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        if (!format.fontUnderline() || !format.boolProperty(DoubleUnderlineProperty))
            continue;
        const QFontMetricsF metrics(format.font(), device);
        const double thickness = std::max(metrics.lineWidth(), 1.0);
        const int from = fragment.position() - block.position();
        const int to = from + fragment.length();
        for (int n = 0; n < layout->lineCount(); ++n) {
            const QTextLine line = layout->lineAt(n);
            const int start = std::max(from, line.textStart());
            const int end = std::min(to, line.textStart() + line.textLength());
            if (start >= end)
                continue;
            // The text engine's line lies underlinePos below the base line; the second one a gap as
            // wide as the line beneath it.
            const double y = origin.y() + line.y() + line.ascent() + metrics.underlinePos() + 2 * thickness;
            const double x1 = origin.x() + line.cursorToX(start);
            const double x2 = origin.x() + line.cursorToX(end);
            painter.fillRect(QRectF(std::min(x1, x2), y, std::abs(x2 - x1), thickness), color);
        }
    }
}

} // namespace

void drawSecondUnderlines(QPainter& painter, const QTextDocument& document, const QRectF& clip, const QColor& color)
{
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    // Fonts are measured on the device the text is laid out for (the zoom's, the printer's).
    QPaintDevice* device = layout->paintDevice() ? layout->paintDevice() : painter.device();
    const int hit = layout->hitTest(QPointF(clip.left(), clip.top()), Qt::FuzzyHit);
    QTextBlock block = document.findBlock(std::max(hit, 0));
    // Cells of a row are laid out side by side: start at the table's first cell.
    if (const QTextTable* table = QTextCursor(block).currentTable())
        block = document.findBlock(table->firstPosition());
    for (; block.isValid(); block = block.next()) {
        const QRectF r = layout->blockBoundingRect(block);
        if (r.top() > clip.bottom() && !QTextCursor(block).currentTable())
            break;
        if (r.intersects(clip))
            drawBlock(painter, device, block, r.topLeft(), color);
    }
}

} // namespace word
