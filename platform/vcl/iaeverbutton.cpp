// TIAeverButton: an oval face with a linear gradient and its own coin picture; only the oval is clickable.
#include "vcl/iaeverbutton.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace vcl {

TIAeverButton::TIAeverButton(QWidget* parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
}

// Only the oval counts as the button, so a press in a corner outside it does nothing.
bool TIAeverButton::hitButton(const QPoint& pos) const
{
    QPainterPath oval;
    // For the 89x60 default the oval spans 87x58 from (1, 1).
    oval.addEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    return oval.contains(pos);
}

void TIAeverButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool down = isDown();
    // The face is inset by 2 so the 2-pixel border arcs drawn on this same rectangle stay inside
    // the widget.
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);

    QLinearGradient face(r.topLeft(), r.bottomRight());
    // Swapping the gradient's ends while pressed makes the face look pushed in.
    face.setColorAt(0.0, down ? m_second : m_face);
    face.setColorAt(1.0, down ? m_face : m_second);
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawEllipse(r);

    // Raised border: light above left, dark below right; swapped while pressed.
    const QColor light = down ? QColor(0x70, 0x70, 0x70) : QColor(Qt::white);
    const QColor dark = down ? QColor(Qt::white) : QColor(0x70, 0x70, 0x70);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(light, 2));
    // Qt counts angles in sixteenths of a degree: 45° through 225° is the upper-left half, and
    // 225° through 405° is the lower-right.
    p.drawArc(r, 45 * 16, 180 * 16);
    p.setPen(QPen(dark, 2));
    p.drawArc(r, 225 * 16, 180 * 16);

    // The picture: a coin marked "Ft".
    const qreal d = qMin(r.width(), r.height()) * 0.62;
    // For the 89x60 default, r is 85x56, so the coin's diameter d is about 34.7, centred in the
    // face.
    const QRectF coin(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    // The highlight sits up and left of the coin's centre by d/6.
    QRadialGradient gold(coin.center() - QPointF(d / 6, d / 6), d);
    gold.setColorAt(0.0, QColor(0xFF, 0xF0, 0xA0));
    gold.setColorAt(1.0, QColor(0xB8, 0x86, 0x0B));
    p.setBrush(gold);
    p.setPen(QPen(QColor(0x80, 0x60, 0x10), 1.2));
    // Coin and text move one pixel down and right while pressed.
    p.drawEllipse(coin.translated(down ? 1 : 0, down ? 1 : 0));
    QFont f = font();
    f.setBold(true);
    // The text height is 42% of the coin but never under 8 pixels: about 14 at the default size.
    f.setPixelSize(qMax(8, int(d * 0.42)));
    p.setFont(f);
    p.setPen(QColor(0x60, 0x40, 0x00));
    p.drawText(coin.translated(down ? 1 : 0, down ? 1 : 0), Qt::AlignCenter, QStringLiteral("Ft"));
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // The focus ring lies 4 pixels inside the face's edge.
        p.drawEllipse(r.adjusted(4, 4, -4, -4));
    }
}

} // namespace vcl
