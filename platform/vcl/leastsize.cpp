// KeepLeastSize: a resize below the window's least size is answered by asking for that size again.
#include "vcl/leastsize.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace vcl {

namespace {

class LeastSizeKeeper : public QObject {
public:
    explicit LeastSizeKeeper(QWidget* window) : QObject(window), m_window(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Resize && m_window->isVisible()
            && !m_window->isMaximized() && !m_window->isFullScreen() && !m_window->isMinimized()) {
            const QSize least = m_window->size().expandedTo(m_window->minimumSize());
            // Asked once the window manager's resize has been taken in whole.
            if (least != m_window->size()) {
                QPointer<QWidget> window = m_window;
                QTimer::singleShot(0, this, [window] {
                    if (window != nullptr)
                        window->resize(window->size().expandedTo(window->minimumSize()));
                });
            }
        }
        return false;
    }

private:
    QWidget* m_window;
};

} // namespace

void KeepLeastSize(QWidget* window)
{
    new LeastSizeKeeper(window);
}

} // namespace vcl
