// TMonthCalendar: the month calendar with ISO week numbers that takes the size its month needs.
#pragma once

#include <QCalendarWidget>
#include <QDateTime>

namespace vcl {

class TMonthCalendar : public QCalendarWidget {
    Q_OBJECT
public:
    explicit TMonthCalendar(QWidget* parent = nullptr);

    // The chosen day with the time it was set with.
    QDateTime Date() const;
    void setDate(const QDateTime& value);

    // Sizes the calendar to what its font needs.
    void AutoSize();

protected:
    void changeEvent(QEvent* event) override;

private:
    QTime m_time;
};

} // namespace vcl
