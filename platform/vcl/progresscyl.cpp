// TProgressCyl: clamped position, percentage text and the cylinder drawing.
#include "vcl/progresscyl.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace vcl {

TProgressCyl::TProgressCyl(QWidget* parent) : QWidget(parent) {}

void TProgressCyl::setMax(int value)
{
    m_max = qMax(1, value);
    m_position = qMin(m_position, m_max);
    changed();
}

void TProgressCyl::setPosition(int value)
{
    const int clamped = qBound(0, value, m_max);
    if (clamped == m_position)
        return;
    m_position = clamped;
    changed();
}

void TProgressCyl::StepIt()
{
    setPosition(m_position + m_step);
}

void TProgressCyl::setShowText(bool value)
{
    // Set again at every pass of a write-back: a repaint paints every waiting region of the window.
    if (value == m_showText)
        return;
    m_showText = value;
    changed();
}

void TProgressCyl::setText(const QString& value)
{
    m_text = value;
    changed();
}

void TProgressCyl::setTextDone(const QString& value)
{
    m_textDone = value;
    changed();
}

int TProgressCyl::percent() const
{
    return static_cast<int>(std::lround(100.0 * m_position / m_max));
}

QString TProgressCyl::DisplayText() const
{
    const int p = percent();
    return p >= 100 ? m_textDone : QString::number(p) + m_text;
}

#define LEXARO_COLOR_SETTER(name, member) \
    void TProgressCyl::name(const QColor& c) { member = c; changed(); }
LEXARO_COLOR_SETTER(setColor, m_color)
LEXARO_COLOR_SETTER(setBackColor, m_backColor)
LEXARO_COLOR_SETTER(setBackBorderColor, m_backBorderColor)
LEXARO_COLOR_SETTER(setForeColor, m_foreColor)
LEXARO_COLOR_SETTER(setForeLineColor, m_foreLineColor)
LEXARO_COLOR_SETTER(setFontShadowColor, m_fontShadowColor)
#undef LEXARO_COLOR_SETTER

void TProgressCyl::changed()
{
    // The bar is watched while long work runs without the event loop: paint now, not later.
    if (isVisible())
        repaint();
}

namespace {

// A horizontal cylinder: dark at the rims, a light band a third of the way down.
QLinearGradient cylinder(const QRectF& r, const QColor& base)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, base.darker(150));
    g.setColorAt(0.3, base.lighter(160));
    g.setColorAt(0.55, base);
    g.setColorAt(1.0, base.darker(170));
    return g;
}

} // namespace

void TProgressCyl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.fillRect(rect(), m_color);
    const QRectF tube = outer.adjusted(3, 3, -3, -3);
    const qreal radius = tube.height() / 2.0;
    p.setPen(m_backBorderColor);
    p.setBrush(cylinder(tube, m_backColor));
    p.drawRoundedRect(tube, radius / 2, radius);
    if (m_position > 0) {
        QRectF filled = tube.adjusted(1, 1, -1, -1);
        filled.setWidth(filled.width() * m_position / m_max);
        p.setPen(m_foreLineColor);
        p.setBrush(cylinder(filled, m_foreColor));
        p.drawRoundedRect(filled, radius / 2, radius);
    }
    if (m_showText) {
        const QString text = DisplayText();
        p.setPen(m_fontShadowColor);
        p.drawText(rect().translated(1, 1), Qt::AlignCenter, text);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(rect(), Qt::AlignCenter, text);
    }
}

} // namespace vcl
