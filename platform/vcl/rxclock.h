// TRxClock: an analog clock face that follows the local time.
#pragma once

#include <QTime>
#include <QTimer>
#include <QWidget>

namespace vcl {

class TRxClock : public QWidget {
    Q_OBJECT
public:
    explicit TRxClock(QWidget* parent = nullptr);

    // The time the hands show.
    QTime ShownTime() const { return m_time; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void tick();

    QTimer m_timer;
    QTime m_time;
};

} // namespace vcl
