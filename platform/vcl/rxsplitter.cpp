// TRxSplitter: dragging changes the first control's width within what the second one can give.
#include "vcl/rxsplitter.h"

#include <QMouseEvent>
#include <QPainter>

namespace vcl {

TRxSplitter::TRxSplitter(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::SplitHCursor);
}

// Both are held as QPointer, so a deleted control reads as null: MoveBy does nothing without a
// first control, and gives no room without a second.
void TRxSplitter::setControls(QWidget* first, QWidget* second)
{
    m_first = first;
    m_second = second;
}

void TRxSplitter::MoveBy(int dx)
{
    if (m_first == nullptr || dx == 0)
        return;
    // A first control right of the bar grows when the bar moves left.
    const bool firstOnRight = m_first->x() > x();
    const int delta = firstOnRight ? -dx : dx;
    const int room = m_second != nullptr ? m_second->width() : 0;
    // With the first control left of the bar, 100 wide, and a second 50 wide, dx 30 gives 130
    // within 0 to 150; dx −120 stops at 0. Only the first control is resized here.
    const int width = qBound(0, m_first->width() + delta, m_first->width() + room);
    m_first->resize(width, m_first->height());
}

void TRxSplitter::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // Screen coordinates measure the pointer's own motion, wherever the bar lies in its
        // parent.
        m_dragX = qRound(event->globalPosition().x());
    }
}

void TRxSplitter::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    const int x = qRound(event->globalPosition().x());
    MoveBy(x - m_dragX);
    // Each move passes only the step since the last one.
    m_dragX = x;
}

void TRxSplitter::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_dragging && event->button() == Qt::LeftButton) {
        m_dragging = false;
        // PosChanged comes once, at the end of the drag, not on each step.
        emit PosChanged();
    }
}

void TRxSplitter::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // A light left edge and a dark right edge give the bar its raised look.
    p.fillRect(rect(), palette().color(QPalette::Button));
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(0, 0, 0, height());
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(width() - 1, 0, width() - 1, height());
}

} // namespace vcl
