// The simple horizontal ruler shown above a document view: centimetre marks at the view's zoom.
#pragma once

#include <QWidget>

namespace word {

class Ruler : public QWidget {
    Q_OBJECT
public:
    explicit Ruler(QWidget* parent = nullptr);
    // The zoom in percent that the marks follow.
    void setZoom(int percent);
    int zoom() const { return m_zoom; }
    // Where the text column's left edge stands, in the ruler's pixels: the marks count from there.
    void setOrigin(int x);
    int origin() const { return m_origin; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_zoom = 100;
    int m_origin = 0;
};

} // namespace word
