// TRxSpinButton: the halves are arrow buttons that share the widget's height.
#include "vcl/spinbutton.h"

#include <QEvent>

namespace vcl {

namespace {

QToolButton* half(QWidget* parent, Qt::ArrowType arrow)
{
    auto* b = new QToolButton(parent);
    b->setArrowType(arrow);
    b->setAutoRepeat(true);
    b->setAutoRepeatDelay(500);
    b->setAutoRepeatInterval(100);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

TRxSpinButton::TRxSpinButton(QWidget* parent)
    : QWidget(parent), m_top(half(this, Qt::UpArrow)), m_bottom(half(this, Qt::DownArrow))
{
    connect(m_top, &QToolButton::clicked, this, &TRxSpinButton::TopClick);
    connect(m_bottom, &QToolButton::clicked, this, &TRxSpinButton::BottomClick);
    resize(24, 24);
}

void TRxSpinButton::resizeEvent(QResizeEvent*)
{
    const int upper = height() / 2;
    m_top->setGeometry(0, 0, width(), upper);
    m_bottom->setGeometry(0, upper, width(), height() - upper);
}

void TRxSpinButton::changeEvent(QEvent* event)
{
    // The hint belongs to both halves, so it shows wherever the pointer rests.
    if (event->type() == QEvent::ToolTipChange) {
        m_top->setToolTip(toolTip());
        m_bottom->setToolTip(toolTip());
    }
    QWidget::changeEvent(event);
}

} // namespace vcl
