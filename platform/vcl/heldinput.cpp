// THeldInput: the copy of an input event and how it is sent on later.
#include "vcl/heldinput.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace vcl {

namespace {

bool IsKey(QEvent::Type type)
{
    return type == QEvent::KeyPress || type == QEvent::KeyRelease;
}

bool TakesFocusBy(const QWidget* w, Qt::FocusPolicy policy)
{
    const QWidget* proxy = w;
    while (proxy->focusProxy())
        proxy = proxy->focusProxy();
    return (w->focusPolicy() & policy) == policy && (proxy->focusPolicy() & policy) == policy;
}

// A press from the mouse itself gives the focus to the first control at or above the pressed one that
// takes it by clicking (by the wheel, for a wheel turn); a copy sent on later does not, so it is done here.
void FocusAsTheMouseDoes(QWidget* pressed, const QEvent* event)
{
    Qt::FocusPolicy policy = Qt::ClickFocus;
    QPoint at;
    if (event->type() == QEvent::Wheel) {
        policy = Qt::WheelFocus;
        at = static_cast<const QWheelEvent*>(event)->position().toPoint();
    } else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        at = static_cast<const QMouseEvent*>(event)->position().toPoint();
    } else {
        return;
    }
    for (QWidget* w = pressed; w; w = w->parentWidget()) {
        if (w->isEnabled() && w->rect().contains(at) && TakesFocusBy(w, policy)) {
            w->setFocus(Qt::MouseFocusReason);
            return;
        }
        const QWidget* proxy = w->focusProxy() ? w->focusProxy() : w;
        // A press on the control that has the focus leaves it there.
        if (w->isWindow() || proxy->hasFocus())
            return;
        at += w->pos();
    }
}

} // namespace

bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

THeldInput::THeldInput(QObject* target, const QEvent* event) : m_target(target), m_event(event->clone()) {}

void THeldInput::Replay() const
{
    // A key sent to a control goes through the window's shortcuts first (Qt does that for every key that
    // does not come from the keyboard itself), so Return still presses the default button.
    QObject* target = m_target.data();
    if (IsKey(m_event->type()) && QApplication::focusWidget())
        target = QApplication::focusWidget();
    if (!target)
        return;
    if (auto* w = qobject_cast<QWidget*>(target); w && !IsKey(m_event->type()))
        FocusAsTheMouseDoes(w, m_event.get());
    QCoreApplication::sendEvent(target, m_event.get());
}

} // namespace vcl
