// Menu bars: Escape in one of their menus closes it and hands the keyboard back to the focused control.
#include "vcl/menubarescape.h"

#include <QActionEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace vcl {

namespace {

// Lives as the bar's child; watches the bar for the menus it gains and those menus for Escape.
class MenuEscapeWatch : public QObject {
public:
    explicit MenuEscapeWatch(QMenuBar* bar) : QObject(bar), m_bar(bar)
    {
        bar->installEventFilter(this);
        for (QAction* action : bar->actions())
            Watch(action->menu());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_bar) {
            if (event->type() == QEvent::ActionAdded)
                Watch(static_cast<QActionEvent*>(event)->action()->menu());
            return false;
        }
        auto* menu = qobject_cast<QMenu*>(watched);
        if (!menu || event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return false;
        // Qt closes the menu and leaves the bar in its keyboard mode, holding the focus; the bar's own
        // Escape then ends that mode and gives the focus back to the control it came from. Both happen
        // now, before the next key is delivered.
        const QPointer<QMenuBar> bar = m_bar;
        static_cast<QObject*>(menu)->event(event);
        if (bar && bar->hasFocus()) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(bar, &escape);
        }
        return true;
    }

private:
    void Watch(QMenu* menu)
    {
        if (menu && !m_menus.contains(menu)) {
            m_menus << menu;
            menu->installEventFilter(this);
        }
    }

    QMenuBar* m_bar;
    QList<QPointer<QMenu>> m_menus;
};

} // namespace

void ReturnFocusOnMenuEscape(QMenuBar* bar)
{
    new MenuEscapeWatch(bar);
}

} // namespace vcl
