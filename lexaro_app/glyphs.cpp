// The pattern tile and the command glyphs: simple shapes in a few colours, drawn at 16 x 16.
#include "glyphs.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdint>

namespace glyphs {

// Each pixel's value g varies by a random grain and a weave pattern; the channels are offset from
// it by +1, -3 and +6, which gives the violet tinge.
QPixmap PatternTile()
{
    QImage tile(64, 64, QImage::Format_RGB32);
    // A fixed linear congruential sequence, so the tile is the same on every run and machine.
    uint32_t seed = 0x1234567u;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // The seed advances once per pixel in row order, so the pattern depends only on the
            // fixed start value.
            seed = seed * 1103515245u + 12345u;
            // The remainder 0..12 minus 6 gives a grain of -6..6.
            const int grain = static_cast<int>((seed >> 16) % 13) - 6;
            // Darkens every fourth diagonal by 5, giving faint diagonal stripes.
            const int weave = ((x + y) % 4 == 0) ? -5 : 0;
            // g stays within 193..210 (204 - 6 - 5 up to 204 + 6), so the qBound clamps below
            // never cut a channel.
            const int g = 204 + grain + weave;
            // Example: grain 0 off the weave gives g = 204 and colour (205, 201, 210), with blue
            // highest and green lowest.
            tile.setPixel(x, y, qRgb(qBound(0, g + 1, 255), qBound(0, g - 3, 255), qBound(0, g + 6, 255)));
        }
    }
    return QPixmap::fromImage(tile);
}

namespace {

const QColor ink(0x30, 0x30, 0x40);
const QColor paper(0xFF, 0xFF, 0xF8);
const QColor blue(0x2A, 0x5C, 0xAA);
const QColor yellow(0xE8, 0xC0, 0x40);
const QColor red(0xC0, 0x30, 0x30);

// A sheet with its top-right corner cut 3 px diagonally, outlined in ink and filled with paper.
void page(QPainter& p, const QRectF& r)
{
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - 3, r.top());
    path.lineTo(r.right(), r.top() + 3);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(QPen(ink, 1));
    p.setBrush(paper);
    p.drawPath(path);
}

void letter(QPainter& p, const QString& text, bool bold, bool italic)
{
    // Letters fill the whole 16 x 16 box, centred at a 14 px size.
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(14);
    f.setBold(bold);
    f.setItalic(italic);
    p.setFont(f);
    p.setPen(ink);
    p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, text);
}

// Circle of radius 3.5 around c; the handle starts at offset 2.6, about on the rim (3.5 / 1.41 ≈
// 2.47), and runs down-right to offset 6.
void lens(QPainter& p, const QPointF& c)
{
    p.setPen(QPen(ink, 1.6));
    p.setBrush(QColor(0xD0, 0xE8, 0xFF));
    p.drawEllipse(c, 3.5, 3.5);
    p.drawLine(c + QPointF(2.6, 2.6), c + QPointF(6, 6));
}

void draw(QPainter& p, Glyph glyph)
{
    // Half-pixel coordinates such as 4.5 put a 1 px pen on pixel centres, so antialiased edges
    // stay one pixel sharp.
    switch (glyph) {
    case Print:
        p.setPen(QPen(ink, 1));
        p.setBrush(paper);
        // Paper tray above, grey printer body across the middle, output sheet below and a green
        // status dot on the right.
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(QColor(0xA0, 0xA0, 0xA8));
        p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1, 1);
        p.setBrush(paper);
        p.drawRect(QRectF(4.5, 10.5, 7, 4));
        p.setPen(QPen(QColor(0x30, 0xB0, 0x30), 1.5));
        p.drawPoint(QPointF(12.5, 8.5));
        break;
    case ShowAll:
        letter(p, QStringLiteral("¶"), true, false);
        break;
    case Spelling:
        // Small blue "ABC" in the top 9 px with a green tick beneath it; the font is set inside
        // its own block.
        p.setPen(QPen(blue, 1));
        {
            QFont f(QStringLiteral("DejaVu Sans"));
            f.setPixelSize(8);
            f.setBold(true);
            p.setFont(f);
        }
        p.drawText(QRectF(0, 0, 16, 9), Qt::AlignCenter, QStringLiteral("ABC"));
        p.setPen(QPen(QColor(0x20, 0x90, 0x20), 2));
        p.drawPolyline(QPolygonF({QPointF(3, 11), QPointF(6.5, 14), QPointF(13, 8)}));
        break;
    case Find:
        page(p, QRectF(1.5, 1.5, 10, 13));
        lens(p, QPointF(8.5, 8.5));
        break;
    case FindMenu:
        // Lens with a small downward triangle at the bottom right.
        lens(p, QPointF(6, 6));
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPolygon(QPolygonF({QPointF(10, 12), QPointF(15, 12), QPointF(12.5, 15)}));
        break;
    case Open:
        p.setPen(QPen(ink, 1));
        // The darker back of a folder with its lighter front slanted over it.
        p.setBrush(yellow.darker(115));
        p.drawRect(QRectF(1.5, 3.5, 12, 10));
        p.setBrush(yellow);
        p.drawPolygon(QPolygonF({QPointF(3.5, 6.5), QPointF(15.5, 6.5), QPointF(13.5, 13.5), QPointF(1.5, 13.5)}));
        break;
    case Save:
        p.setPen(QPen(ink, 1));
        // Blue square with a white label at the top and a grey one near the bottom.
        p.setBrush(blue);
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(paper);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(QColor(0xE0, 0xE0, 0xE0));
        p.drawRect(QRectF(3.5, 9.5, 9, 5));
        break;
    case Bold:
        letter(p, QStringLiteral("F"), true, false);
        break;
    case Italic:
        letter(p, QStringLiteral("D"), false, true);
        break;
    case ViewSwitch:
        // Page with a blue strip 5 px wide on the left and a red right-pointing arrow.
        p.setPen(QPen(ink, 1));
        p.setBrush(paper);
        p.drawRect(QRectF(1.5, 2.5, 13, 11));
        p.setBrush(blue.lighter(150));
        p.drawRect(QRectF(1.5, 2.5, 5, 11));
        p.setPen(QPen(red, 1.4));
        p.drawLine(QPointF(8, 8), QPointF(13, 8));
        p.drawLine(QPointF(11, 6), QPointF(13, 8));
        p.drawLine(QPointF(11, 10), QPointF(13, 8));
        break;
    case Copy:
        // Two overlapping sheets, the second offset 5 px right and 3 px down.
        page(p, QRectF(1.5, 1.5, 8, 10));
        page(p, QRectF(6.5, 4.5, 8, 10));
        break;
    case Cut:
        // Two scissor handles at the bottom with crossing blades rising to the top.
        p.setPen(QPen(ink, 1.3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(4.5, 12), 2.5, 2.5);
        p.drawEllipse(QPointF(11.5, 12), 2.5, 2.5);
        p.drawLine(QPointF(6, 10), QPointF(11, 1.5));
        p.drawLine(QPointF(10, 10), QPointF(5, 1.5));
        break;
    case Paste:
        p.setPen(QPen(ink, 1));
        // Brown board with a grey clip at its top and a sheet over its lower right.
        p.setBrush(QColor(0xB0, 0x80, 0x50));
        p.drawRect(QRectF(1.5, 2.5, 10, 12));
        p.setBrush(QColor(0xC0, 0xC0, 0xC0));
        p.drawRect(QRectF(4.5, 1.5, 4, 3));
        page(p, QRectF(6.5, 6.5, 8, 9));
        break;
    case Undo: {
        // Blue curved stroke from the left curling round to the bottom, with a filled arrow head
        // at its start on the upper left.
        p.setPen(QPen(blue, 2));
        p.setBrush(Qt::NoBrush);
        QPainterPath arc;
        arc.moveTo(4, 7);
        arc.cubicTo(6, 2, 14, 3, 13, 9);
        arc.cubicTo(12.5, 12, 10, 13, 8, 13);
        p.drawPath(arc);
        p.setPen(Qt::NoPen);
        p.setBrush(blue);
        p.drawPolygon(QPolygonF({QPointF(1, 4), QPointF(7, 5), QPointF(3, 10)}));
        break;
    }
    // GlyphCount only counts the glyphs, so it draws nothing and leaves a transparent icon.
    case GlyphCount:
        break;
    }
}

} // namespace

QIcon CommandGlyph(Glyph glyph)
{
    QPixmap pm(16, 16);
    // Starts transparent, so unpainted pixels let the background show through.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, glyph);
    // The painter must finish before the pixmap is used for the icon.
    p.end();
    return QIcon(pm);
}

} // namespace glyphs
