// TForm2: window flags, size and the centring over the main window.
#include "tform2.h"

#include "globals.h"
#include "tform1.h"

#include "vcl/alignlayout.h"
#include "vcl/fontheight.h"

#include <QShowEvent>

// Colours for the bar come from the window's palette once the UI is built; the size is then fixed.
TForm2::TForm2(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setupUi(this);
    vcl::ApplyFontHeights(this);
    pcyl2->setForeColor(palette().color(QPalette::Button));
    pcyl2->setForeLineColor(palette().color(QPalette::Highlight));
    pcyl2->setFontShadowColor(palette().color(QPalette::Button));
    vcl::TAlignLayout::ApplyTo(this);
    setFixedSize(315, 33);
}

void TForm2::CenterOver(const QWidget* owner)
{
    if (owner == nullptr)
        return;
    const QRect r = owner->frameGeometry();
    // Example: owner left 100 and width 800 give x = 100 + (800 − 315) / 2 = 342; a negative
    // result becomes 0.
    move(qMax(0, r.left() + (r.width() - width()) / 2), qMax(0, r.top() + (r.height() - height()) / 2));
}

void TForm2::showEvent(QShowEvent* event)
{
    // Only shows the program asks for recentre over Form1.
    if (!event->spontaneous())
        CenterOver(Form1);
    QWidget::showEvent(event);
}
