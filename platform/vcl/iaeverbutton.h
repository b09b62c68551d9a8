// TIAeverButton: the shaped picture button with a gradient face and a 3-D border.
#pragma once

#include <QAbstractButton>
#include <QColor>

namespace vcl {

// A button that blends FaceColor into SecondColor, corner to corner.
class TIAeverButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(QColor FaceColor READ FaceColor WRITE setFaceColor)
    Q_PROPERTY(QColor SecondColor READ SecondColor WRITE setSecondColor)
public:
    explicit TIAeverButton(QWidget* parent = nullptr);

    QColor FaceColor() const { return m_face; }
    // A new colour only schedules a repaint through update().
    void setFaceColor(const QColor& c) { m_face = c; update(); }
    QColor SecondColor() const { return m_second; }
    void setSecondColor(const QColor& c) { m_second = c; update(); }

    // The suggested size is the one whose oval and coin sizes are worked through in paintEvent.
    QSize sizeHint() const override { return QSize(89, 60); }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Restricts presses to the oval inside the widget.
    bool hitButton(const QPoint& pos) const override;

private:
    // The face runs from white to silver until a colour is set.
    QColor m_face = Qt::white;
    QColor m_second = QColor(0xC0, 0xC0, 0xC0);
};

} // namespace vcl
