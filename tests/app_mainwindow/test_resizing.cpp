// The main window's layout is a function of its size: after any sequence of resizes through the window
// manager, every control of the field side, the speed bar and the document panel stands exactly where it
// stands when the program starts at that size. The window shrinks no further than keeps the field side whole.
#include "fieldside.h"
#include "mainwindowfixture.h"
#include "windowmanager.h"

#include <QMap>
#include <QScrollArea>
#include <QScrollBar>

#include <ostream>
#include <vector>

namespace {

struct Placed {
    QRect rect; // in the window's coordinates
    bool visible;
    // Where a hidden control would stand is nothing the user sees.
    bool operator==(const Placed& o) const { return visible == o.visible && (!visible || rect == o.rect); }
};

// A control's path from the central widget: object names, or the class and place among its siblings.
QString PathOf(const QWidget* w, const QWidget* top)
{
    QStringList parts;
    for (; w != nullptr && w != top; w = w->parentWidget()) {
        QString part = w->objectName();
        if (part.isEmpty()) {
            const QWidget* parent = w->parentWidget();
            const auto siblings = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            part = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('#')
                   + QString::number(siblings.indexOf(const_cast<QWidget*>(w)));
        }
        parts.prepend(part);
    }
    return parts.join(QLatin1Char('/'));
}

QMap<QString, Placed> Layout(TForm1& f)
{
    QMap<QString, Placed> out;
    const auto widgets = f.centralWidget()->findChildren<QWidget*>();
    for (const QWidget* w : widgets) {
        if (w->isWindow())
            continue;
        out.insert(PathOf(w, f.centralWidget()), {QRect(w->mapTo(&f, QPoint(0, 0)), w->size()), w->isVisibleTo(&f)});
    }
    return out;
}

std::string Differences(const QMap<QString, Placed>& got, const QMap<QString, Placed>& fresh)
{
    std::string text;
    auto show = [](const Placed& p) {
        return QStringLiteral("%1,%2 %3x%4%5")
            .arg(p.rect.x()).arg(p.rect.y()).arg(p.rect.width()).arg(p.rect.height())
            .arg(p.visible ? QString() : QStringLiteral(" hidden"))
            .toStdString();
    };
    for (auto it = fresh.cbegin(); it != fresh.cend(); ++it) {
        if (!got.contains(it.key()))
            text += "\n  " + it.key().toStdString() + ": missing after the resizes";
        else if (got.value(it.key()) != it.value())
            text += "\n  " + it.key().toStdString() + ": " + show(got.value(it.key())) + " after the resizes, "
                    + show(it.value()) + " at a fresh start";
    }
    for (auto it = got.cbegin(); it != got.cend(); ++it) {
        if (!fresh.contains(it.key()))
            text += "\n  " + it.key().toStdString() + ": not there at a fresh start";
    }
    return text;
}

struct ResizeRow {
    const char* name;
    // The sizes the user gives the window one after the other; an empty size is the designed one. A size
    // below the window's least one gives that.
    std::vector<QSize> sizes;
};

void PrintTo(const ResizeRow& r, std::ostream* os)
{
    *os << r.name;
}

class Resizing : public MainWindow, public testing::WithParamInterface<ResizeRow> {};

TEST_P(Resizing, EndsAsAFreshStartAtTheLastSize)
{
    QSize last;
    QMap<QString, Placed> resized;
    int scrolled = 0;
    {
        TForm1& f = create();
        f.show();
        ASSERT_NO_FATAL_FAILURE(windowmanager::WaitUntilFramed(f));
        const QSize designed = f.size();
        for (const QSize& size : GetParam().sizes) {
            const QSize asked = size.isEmpty() ? designed : size;
            ASSERT_NO_FATAL_FAILURE(windowmanager::ResizeWindow(f, asked));
            last = asked.expandedTo(f.minimumSize());
        }
        resized = Layout(f);
        scrolled = f.ScrollBox1->verticalScrollBar()->value();
        ASSERT_NO_FATAL_FAILURE(windowmanager::CloseWithAltF4(f));
        form.reset();
    }
    // The placement stored at the close brings the next start up at that size.
    TForm1& fresh = create();
    fresh.show();
    ASSERT_NO_FATAL_FAILURE(windowmanager::WaitUntilFramed(fresh));
    ASSERT_EQ(fresh.size(), last);
    QTest::qWait(50);
    const QMap<QString, Placed> started = Layout(fresh);
    EXPECT_EQ(Differences(resized, started), "");
    EXPECT_EQ(scrolled, fresh.ScrollBox1->verticalScrollBar()->value());
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, Resizing,
    testing::Values(ResizeRow{"SmallThenBack", {{300, 200}, {}}},
                    ResizeRow{"ThroughAMiddleSizeAndBack", {{700, 600}, {}}},
                    ResizeRow{"SmallThenMiddle", {{300, 200}, {700, 600}}},
                    ResizeRow{"NarrowThenLow", {{420, 676}, {992, 240}}},
                    ResizeRow{"LargeThenSmallerThanDesigned", {{1200, 900}, {640, 480}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The user drags the border far inwards: the window stops at its least size, where every control of the
// field side is whole and in view; the next start comes back at that size, and the window grows again.
TEST_F(MainWindow, ShrunkByTheWindowManagerItStopsWhereTheFieldSideStaysWhole)
{
    QSize least;
    {
        TForm1& f = create();
        const auto designed = fieldside::Controls(f);
        f.show();
        ASSERT_NO_FATAL_FAILURE(windowmanager::WaitUntilFramed(f));
        const QSize designedSize = f.size();
        ASSERT_NO_FATAL_FAILURE(windowmanager::ResizeWindow(f, {300, 200}));
        least = f.size();
        EXPECT_LT(least.width(), designedSize.width());
        EXPECT_LT(least.height(), designedSize.height());
        EXPECT_EQ(fieldside::Faults(f, designed), "");
        ASSERT_NO_FATAL_FAILURE(windowmanager::CloseWithAltF4(f));
        form.reset();
    }
    TForm1& f = create();
    const auto designed = fieldside::Controls(f);
    f.show();
    ASSERT_NO_FATAL_FAILURE(windowmanager::WaitUntilFramed(f));
    EXPECT_EQ(f.size(), least);
    QTest::qWait(50);
    EXPECT_EQ(fieldside::Faults(f, designed), "");
    ASSERT_NO_FATAL_FAILURE(windowmanager::ResizeWindow(f, least + QSize(60, 40)));
}

} // namespace
