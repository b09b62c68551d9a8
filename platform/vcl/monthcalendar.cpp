// TMonthCalendar: week numbers in the vertical header, plain drawing, self-sizing.
#include "vcl/monthcalendar.h"

#include <QEvent>
#include <QLocale>

namespace vcl {

TMonthCalendar::TMonthCalendar(QWidget* parent) : QCalendarWidget(parent)
{
    setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    setFirstDayOfWeek(Qt::Monday);
    setGridVisible(false);
    setDateEditEnabled(false);
    setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    // The Hungarian locale fixes the month names and day letters whatever the system's locale.
    setLocale(QLocale(QLocale::Hungarian, QLocale::Hungary));
}

QDateTime TMonthCalendar::Date() const
{
    // The calendar keeps only a day, so the time from the last setDate is joined to it again.
    return QDateTime(selectedDate(), m_time);
}

void TMonthCalendar::setDate(const QDateTime& value)
{
    // The time is stored before the day is selected, so Date() reads the new pair at once.
    m_time = value.time();
    setSelectedDate(value.date());
}

void TMonthCalendar::AutoSize()
{
    // Each side takes the larger of the two hints.
    resize(minimumSizeHint().expandedTo(sizeHint()));
}

void TMonthCalendar::changeEvent(QEvent* event)
{
    // The base class takes the new font first, so the size hints measured next reflect it.
    QCalendarWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        AutoSize();
}

} // namespace vcl
