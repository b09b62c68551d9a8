// Painting of the ruler: a white band with a mark every half centimetre and a number every centimetre,
// counted from the text column's left edge.
#include "word/ruler.h"

#include <QPainter>

namespace word {

Ruler::Ruler(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ruler"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void Ruler::setZoom(int percent)
{
    m_zoom = percent;
    update();
}

void Ruler::setOrigin(int x)
{
    m_origin = x;
    update();
}

QSize Ruler::sizeHint() const
{
    return {200, fontMetrics().height() + 8};
}

void Ruler::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    p.setPen(palette().text().color());
    const double halfCm = logicalDpiX() / 2.54 / 2.0 * m_zoom / 100.0;
    if (halfCm < 2)
        return;
    for (int i = 1; m_origin + i * halfCm < width(); ++i) {
        const int x = m_origin + static_cast<int>(i * halfCm);
        if (i % 2 == 0)
            p.drawText(QRect(x - 20, 0, 40, height() - 6), Qt::AlignCenter, QString::number(i / 2));
        else
            p.drawLine(x, height() - 6, x, height() - 2);
    }
    p.drawLine(0, height() - 1, width(), height() - 1);
}

} // namespace word
