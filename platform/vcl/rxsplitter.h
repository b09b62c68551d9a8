// TRxSplitter: a thin bar that resizes the control beside it against the one on its other side.
#pragma once

#include <QPointer>
#include <QWidget>

namespace vcl {

class TRxSplitter : public QWidget {
    Q_OBJECT
public:
    explicit TRxSplitter(QWidget* parent = nullptr);

    // The control whose width the drag changes, and the one that gives or takes the difference.
    void setControls(QWidget* first, QWidget* second);
    QWidget* ControlFirst() const { return m_first; }
    QWidget* ControlSecond() const { return m_second; }

    // Moves the split by `dx` pixels to the right, as a drag would, without the end-of-drag event.
    void MoveBy(int dx);

signals:
    // A drag has ended (OnPosChanged).
    void PosChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QWidget> m_first;
    QPointer<QWidget> m_second;
    int m_dragX = 0;
    bool m_dragging = false;
};

} // namespace vcl
