// TNormalPlacement: where a window stood, and how large it was, when the user last saw it in its normal
// state, whatever order the window manager maximises it in.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

class QWidget;

namespace vcl {

// Follows the moves, resizes and state changes of `window` (a top-level one). Rectangles here are the
// frame's top left corner with the client area's size, as the form placement stores them.
class TNormalPlacement : public QObject {
    Q_OBJECT
public:
    explicit TNormalPlacement(QWidget* window);

    // Starts anew from a placement known from elsewhere, such as the one restored from the store.
    void Seed(const QRect& placement);
    // The normal placement the user last saw (in the normal state, the last one seen, which may lag
    // behind the present one until the frame is known); invalid when none was seen.
    QRect Normal() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Note();

    QPointer<QWidget> m_window;
    // The placements seen in the normal state, oldest first, each differing from the one before.
    QList<QRect> m_seen;
};

} // namespace vcl
