// TUpDown: the arrows, the associated box and the OnChangingEx offer before each change.
#include "vcl/updown.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace vcl {

namespace {

// Width of the arrow column; SetAssociate takes exactly this much off the associated box's width
// and gives it to the arrows.
constexpr int ArrowWidth = 16;

QToolButton* arrow(QWidget* parent, Qt::ArrowType type)
{
    // Auto-repeat makes a held arrow keep clicking and stepping, and NoFocus leaves the keyboard
    // focus in the associated box.
    auto* b = new QToolButton(parent);
    b->setArrowType(type);
    b->setAutoRepeat(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

TUpDown::TUpDown(QWidget* parent) : QWidget(parent), m_up(arrow(this, Qt::UpArrow)), m_down(arrow(this, Qt::DownArrow))
{
    connect(m_up, &QToolButton::clicked, this, [this] { Step(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { Step(-1); });
    resize(ArrowWidth, 20);
}

void TUpDown::SetPosition(int value)
{
    // Clamping first means a value past the range can only reach the limit. If the position is
    // already at that limit, the direction is updNone and Change stores nothing, but the box still
    // redisplays the position.
    const int target = std::clamp(value, m_min, m_max);
    Change(target, target > m_position   ? TUpdownDirection::updUp
                   : target < m_position ? TUpdownDirection::updDown
                                         : TUpdownDirection::updNone);
    ShowPosition();
}

void TUpDown::Step(int delta)
{
    if (delta == 0)
        return;
    const int value = m_position + delta;
    TUpdownDirection direction = delta > 0 ? TUpdownDirection::updUp : TUpdownDirection::updDown;
    // Going past a limit is still offered to OnChangingEx with the out-of-range value, but as
    // updNone. For example, at position 100 with Max 100, Step(1) offers 101 and the position
    // stays 100.
    if ((delta > 0 && value > m_max) || (delta < 0 && value < m_min))
        direction = TUpdownDirection::updNone;
    Change(value, direction);
}

void TUpDown::Change(int value, TUpdownDirection direction)
{
    bool allow = true;
    // The handler sees the value narrowed to short, and `allow` starts as true, so a handler that
    // leaves it alone accepts the change.
    if (OnChangingEx)
        OnChangingEx(this, allow, static_cast<short>(value), direction);
    // updNone never moves the position, even when the handler leaves `allow` true.
    if (!allow || direction == TUpdownDirection::updNone)
        return;
    m_position = static_cast<short>(value);
    ShowPosition();
}

void TUpDown::SetAssociate(QLineEdit* box)
{
    // Removes the filter from the previous box so its arrow keys stop stepping this counter.
    if (m_associate)
        m_associate->removeEventFilter(this);
    m_associate = box;
    if (box == nullptr)
        return;
    // Moving the arrows to the box's parent puts them in the same coordinates as the box. For
    // example, a box at x 10 that is 100 wide shrinks to 84, and the arrows sit at x 94, 16 wide.
    setParent(box->parentWidget());
    box->resize(box->width() - ArrowWidth, box->height());
    setGeometry(box->x() + box->width(), box->y(), ArrowWidth, box->height());
    box->installEventFilter(this);
    show();
    ShowPosition();
}

void TUpDown::ShowPosition()
{
    if (m_associate)
        m_associate->setText(QString::number(m_position));
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_associate && event->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? 1 : -1);
            // Consuming the key keeps the line edit from also acting on it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TUpDown::resizeEvent(QResizeEvent*)
{
    // With an odd height the lower arrow gets the extra pixel: for a height of 21, the upper arrow
    // is 10 and the lower 11.
    const int upper = height() / 2;
    m_up->setGeometry(0, 0, width(), upper);
    m_down->setGeometry(0, upper, width(), height() - upper);
}

} // namespace vcl
