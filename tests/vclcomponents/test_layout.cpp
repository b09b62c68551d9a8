// Docking and anchors of TAlignLayout, and the speed bar's edges and kept layout.
#include "vcl/alignlayout.h"
#include "vcl/speedbar.h"
#include "vcl/speeditem.h"

#include "testapp.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Makes a child of `parent` at `r`; a null `align` or `anchors` leaves that property unset, and
// the test below shows such a child keeping its place (`fixed`) when its parent is laid out again.
QWidget* child(QWidget* parent, const QRect& r, const char* align = nullptr, const char* anchors = nullptr)
{
    auto* w = new QWidget(parent);
    w->setGeometry(r);
    if (align != nullptr)
        w->setProperty("Align", QString::fromLatin1(align));
    if (anchors != nullptr)
        w->setProperty("Anchors", QString::fromLatin1(anchors));
    return w;
}

} // namespace

TEST(TAlignLayout, DocksByAlignAndStretchesByAnchors)
{
    testApp();
    QWidget form;
    form.resize(400, 300);
    QWidget* client = child(&form, QRect(0, 0, 300, 300), "alClient");
    // The panel starts at x 250, overlapping the client, so the test can show that layout alone
    // moves it to the right edge.
    QWidget* panel = child(&form, QRect(250, 0, 100, 300), "alRight");
    QWidget* grid = child(client, QRect(8, 8, 200, 100), nullptr, "akLeft,akTop,akRight,akBottom");
    QWidget* corner = child(client, QRect(250, 250, 40, 40), nullptr, "akRight,akBottom");
    QWidget* fixed = child(client, QRect(10, 200, 40, 40));
    vcl::TAlignLayout::ApplyTo(&form);
    form.layout()->activate();
    // The right-aligned panel keeps its width of 100 and is pinned to the right edge: 400 − 100 =
    // 300, at full height.
    EXPECT_EQ(panel->geometry(), QRect(300, 0, 100, 300));
    EXPECT_EQ(client->geometry(), QRect(0, 0, 300, 300));

    // The client's layout is made active while the client is still 300×300, before the form grows,
    // so the resize below is taken from that size.
    client->layout()->activate();
    form.resize(500, 400);
    form.layout()->activate();
    // Setting the client layout's geometry to the client's own rect places the anchored children
    // for the new size at once.
    client->layout()->setGeometry(client->rect());
    // The client takes what the 100-wide panel leaves: 500 − 100 = 400 wide, and the full 400
    // high.
    EXPECT_EQ(client->geometry(), QRect(0, 0, 400, 400));
    // All four anchors keep both margins. At 300×300 the right margin is 300 − 208 = 92 and the
    // bottom margin is 300 − 108 = 192, so at 400×400 the width is 400 − 8 − 92 = 300 and the
    // height is 400 − 8 − 192 = 200.
    EXPECT_EQ(grid->geometry(), QRect(8, 8, 300, 200));
    // Right and bottom anchors keep the 10-pixel gap to both edges: 400 − 10 − 40 = 350 in each
    // direction, with the size unchanged.
    EXPECT_EQ(corner->geometry(), QRect(350, 350, 40, 40));
    EXPECT_EQ(fixed->geometry(), QRect(10, 200, 40, 40));

    // A width set by the program is kept; the client takes what is left.
    panel->resize(0, panel->height());
    // With the panel at width 0, the client fills the whole 500-wide form.
    form.layout()->setGeometry(form.rect());
    EXPECT_EQ(client->width(), 500);
    // A control moved by the program keeps its new distance from the bottom.
    corner->move(corner->x(), 100);
    client->resize(400, 300);
    client->layout()->setGeometry(client->rect());
    // After the move the bottom gap is 400 − 140 = 260, so a client 300 high puts the corner at
    // 300 − 260 − 40 = 0.
    EXPECT_EQ(corner->y(), 0);
}

namespace {

// A form whose client part holds anchored controls beside a right-aligned panel, as the main window's
// field side does; one control is narrower than Qt lets it become.
struct AnchoredForm {
    QWidget form;
    // The alClient part that holds `controls`; the form owns it through the widget tree.
    QWidget* client;
    // The anchored children, in a fixed order, so that `rects()` of two forms can be compared
    // control by control.
    QList<QWidget*> controls;

    AnchoredForm()
    {
        form.resize(400, 300);
        client = child(&form, QRect(0, 0, 300, 300), "alClient");
        child(&form, QRect(300, 0, 100, 300), "alRight");
        controls = {child(client, QRect(8, 8, 280, 100), nullptr, "akLeft,akTop,akRight,akBottom"),
                    child(client, QRect(96, 250, 120, 13), nullptr, "akLeft,akRight,akBottom"),
                    child(client, QRect(250, 250, 40, 40), nullptr, "akRight,akBottom"),
                    child(client, QRect(10, 120, 270, 30), nullptr, "akLeft,akRight"),
                    child(client, QRect(10, 160, 60, 30), nullptr, "akLeft,akTop")};
        // Control 3 cannot be made narrower than 50, so the small sizes below run into a clamped
        // width.
        controls[3]->setMinimumWidth(50);
        vcl::TAlignLayout::ApplyTo(&form);
        // The form is shown so that resizes go through Qt's event handling, as they do in the
        // running program.
        form.show();
    }
    void resize(const QSize& size)
    {
        form.resize(size);
        // Delivers the events that the resize queued, so geometries read right afterwards already
        // reflect the new size.
        QCoreApplication::sendPostedEvents();
    }
    // The controls' geometries in `controls` order.
    QList<QRect> rects() const
    {
        QList<QRect> out;
        for (const QWidget* w : controls)
            out << w->geometry();
        return out;
    }
};

} // namespace

// Shrinking a form until its controls have no room left, then growing it, gives every control the place
// it has in a form laid out at that size at once.
TEST(TAlignLayout, PlacesAreAFunctionOfTheFormSize)
{
    testApp();
    struct Row {
        const char* name;
        QList<QSize> sizes;
    };
    // Each row is a series of form sizes applied in turn; only the last size counts for the
    // comparison.
    const Row rows[] = {
        {"to nothing and back", {QSize(150, 100), QSize(400, 300)}},
        {"narrower than the panel and back", {QSize(60, 300), QSize(400, 300)}},
        {"through a middle size", {QSize(250, 200), QSize(400, 300)}},
        {"small then large", {QSize(120, 80), QSize(700, 500)}},
        {"large then small", {QSize(700, 500), QSize(330, 260)}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Each row gets a new form, so no row inherits state from another.
        AnchoredForm resized;
        for (const QSize& size : r.sizes)
            resized.resize(size);
        // The reference form goes straight to the final size in one step.
        AnchoredForm fresh;
        fresh.resize(r.sizes.last());
        // If the lists are equal, each control's place depends only on the final size and not on
        // the sizes it passed through.
        EXPECT_EQ(resized.rects(), fresh.rects());
    }
}

TEST(TSpeedBar, DropAtAnotherEdgeTurnsTheItemsAndTellsOnce)
{
    testApp();
    QWidget form;
    form.resize(600, 400);
    auto* bar = new vcl::TSpeedBar(&form);
    bar->setObjectName(QStringLiteral("SpeedBar1"));
    // Placed flush with the right edge: 600 − 36 = 564, at full height.
    bar->setGeometry(564, 0, 36, 400);
    bar->setAlign(QStringLiteral("alRight"));
    auto* item = new vcl::TSpeedItem(bar);
    item->setObjectName(QStringLiteral("SpeedItem6"));
    item->move(6, 20);
    // Runs after the item exists, so the item is among those the bar collects.
    bar->CollectItems();
    vcl::TAlignLayout::ApplyTo(&form);
    QSignalSpy moved(bar, &vcl::TSpeedBar::PosChanged);

    // The point (590, 200) lies inside the bar's own right strip, so nothing changes and no signal
    // is sent.
    bar->DropAt(QPoint(590, 200));
    EXPECT_EQ(moved.count(), 0) << "dropped on its own edge";
    // A point near the top edge moves the bar there, which emits PosChanged exactly once.
    bar->DropAt(QPoint(300, 5));
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(bar->Align(), QStringLiteral("alTop"));
    form.layout()->setGeometry(form.rect());
    // Docked at the top, the bar spans the 600-wide form and keeps its thickness of 36 as its
    // height.
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 600, 36));
    // The item's coordinates swap with the bar's orientation: (6, 20) becomes (20, 6).
    EXPECT_EQ(item->pos(), QPoint(20, 6));
}

TEST(TSpeedBar, KeptLayoutWithoutCountRestoresSideButNotItemPlaces)
{
    testApp();
    QWidget form;
    auto* bar = new vcl::TSpeedBar(&form);
    bar->setGeometry(0, 0, 36, 400);
    auto* item = new vcl::TSpeedItem(bar);
    item->setObjectName(QStringLiteral("SpeedItem6"));
    item->move(6, 20);
    bar->CollectItems();

    // The saved map holds Count and, per item, a "ButtonN" entry of the form name,x,y.
    QMap<QString, QVariant> stored = bar->SaveLayout();
    EXPECT_EQ(stored.value(QStringLiteral("Count")).toInt(), 1);
    EXPECT_EQ(stored.value(QStringLiteral("Button1")).toString(), QStringLiteral("SpeedItem6,6,20"));
    stored[QStringLiteral("Position")] = QStringLiteral("alLeft");
    stored[QStringLiteral("Width")] = QStringLiteral("40");
    // The edits differ from the live bar in side, width and item y, so the test can tell which of
    // them a restore applies.
    stored[QStringLiteral("Button1")] = QStringLiteral("SpeedItem6,6,300");

    QMap<QString, QVariant> withoutCount = stored;
    withoutCount.remove(QStringLiteral("Count"));
    // Without Count, the side and width are restored but the item stays at (6, 20).
    bar->RestoreLayout(withoutCount);
    EXPECT_EQ(bar->Align(), QStringLiteral("alLeft"));
    EXPECT_EQ(bar->width(), 40);
    EXPECT_EQ(item->pos(), QPoint(6, 20));

    bar->RestoreLayout(stored);
    // With Count present, the Button1 entry moves the item to y 300.
    EXPECT_EQ(item->pos(), QPoint(6, 300));
}
