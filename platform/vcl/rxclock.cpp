// TRxClock: face, marks and the three hands, redrawn every second while shown.
#include "vcl/rxclock.h"

#include <QPainter>
#include <QPainterPath>

namespace vcl {

// m_time starts at the current time, so ShownTime returns a real time even before the widget is
// first shown.
TRxClock::TRxClock(QWidget* parent) : QWidget(parent), m_time(QTime::currentTime())
{
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &TRxClock::tick);
}

void TRxClock::showEvent(QShowEvent*)
{
    // Taking the time before the timer starts makes the hands current at once instead of one
    // second later; while hidden the timer is stopped and the time goes stale.
    tick();
    m_timer.start();
}

void TRxClock::hideEvent(QHideEvent*)
{
    m_timer.stop();
}

void TRxClock::tick()
{
    m_time = QTime::currentTime();
    update();
}

void TRxClock::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int side = qMin(width(), height());
    p.translate(width() / 2.0, height() / 2.0);
    // Drawing uses a 200-unit square scaled to the smaller side; a 300 by 150 widget gives a scale
    // of 0.75, so the face radius of 96 becomes 72 pixels.
    p.scale(side / 200.0, side / 200.0);

    p.setPen(QPen(palette().color(QPalette::Dark), 2));
    p.setBrush(palette().color(QPalette::Base));
    p.drawEllipse(QPointF(0, 0), 96, 96);

    p.setPen(QPen(palette().color(QPalette::WindowText), 3));
    // Twelve turns of 30 degrees make 360, so the painter ends at its starting angle for the
    // minute marks.
    for (int i = 0; i < 12; ++i) {
        p.drawLine(QPointF(0, -88), QPointF(0, -78));
        p.rotate(30.0);
    }
    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    for (int i = 0; i < 60; ++i) {
        // Every fifth minute mark is skipped because an hour mark already stands there.
        if (i % 5 != 0)
            p.drawLine(QPointF(0, -88), QPointF(0, -84));
        p.rotate(6.0);
    }

    // Each hand is drawn pointing up, tapering from its full width 8 units below the centre to a
    // third of it at the tip; save and restore keep its rotation from reaching the next hand.
    auto hand = [&p](double angle, double length, double width, const QColor& colour) {
        p.save();
        p.rotate(angle);
        QPainterPath path;
        path.moveTo(-width, 8);
        path.lineTo(width, 8);
        path.lineTo(width / 3, -length);
        path.lineTo(-width / 3, -length);
        path.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(path);
        p.restore();
    };
    const QColor text = palette().color(QPalette::WindowText);
    // The hour hand moves between hours too; at 3:30 its angle is 30 × (3 + 0.5) = 105 degrees.
    hand(30.0 * ((m_time.hour() % 12) + m_time.minute() / 60.0), 50, 5, text);
    hand(6.0 * (m_time.minute() + m_time.second() / 60.0), 72, 4, text);
    hand(6.0 * m_time.second(), 82, 1.2, QColor(0xB0, 0x20, 0x20));
    p.setBrush(text);
    p.drawEllipse(QPointF(0, 0), 4, 4);
}

} // namespace vcl
