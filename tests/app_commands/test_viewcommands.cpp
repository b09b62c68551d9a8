// Zoom, the three views, the zoom controls on a moved speed bar, the splitter, the scroll box's focus
// and the About box.
#include "commandsfixture.h"

#include "vcl/rxsplitter.h"
#include "vcl/speedbar.h"
#include "vcl/spinbutton.h"

#include <QTest>

namespace {

TEST_F(Commands, SpinStepsByTenBetweenFortyAndTwoHundredAndABoundSendsNothing)
{
    // The open hosts the default contract, so the zoom buttons and Word's zoom act on a real
    // document from here on.
    TForm1& f = opened();
    QStringList shown;
    // Thirteen clicks: the first shows 80 and each adds ten, so the thirteenth shows 200, the top
    // bound, and Word's zoom follows every step.
    for (int i = 0; i < 13; ++i) {
        emit f.spb1->TopClick();
        shown << f.Edit1->text();
    }
    EXPECT_EQ(shown, QStringList({"80", "90", "100", "110", "120", "130", "140", "150", "160", "170", "180", "190", "200"}));
    EXPECT_EQ(wordZoom(), 200);
    // Word's zoom is set behind the form's back, so a further click shows whether anything reached
    // Word: the text stays 200 and Word keeps 120.
    setWordZoom(120);
    emit f.spb1->TopClick();
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("200"));
    EXPECT_EQ(wordZoom(), 120) << "at the bound Word is not asked again";

    // The 50% preset starts the way down, so a single click reaches the lower bound 40, and the
    // next click again leaves Word at 120.
    f.N501->trigger();
    emit f.spb1->BottomClick();
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("40"));
    EXPECT_EQ(wordZoom(), 40);
    setWordZoom(120);
    emit f.spb1->BottomClick();
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("40"));
    EXPECT_EQ(wordZoom(), 120);
}

TEST_F(Commands, PresetsSetTheZoomTextAndThePresetShownAlreadySendsNothing)
{
    TForm1& f = opened();
    struct Row { QAction* item; int percent; };
    // Each preset puts its percent into the zoom text and into Word; the item named 751 stands for
    // 80, not 75.
    const Row rows[] = {{f.N2001, 200}, {f.N1501, 150}, {f.N1001, 100}, {f.N751, 80}, {f.N501, 50}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.item->text().toStdString());
        r.item->trigger();
        EXPECT_EQ(f.Edit1->text(), QString::number(r.percent));
        EXPECT_EQ(wordZoom(), r.percent);
    }
    // The 100% preset is chosen twice with Word moved to 120 in between; the second choice finds
    // 100 already shown and sends nothing.
    f.N1001->trigger();
    setWordZoom(120);
    f.N1001->trigger();
    EXPECT_EQ(wordZoom(), 120);
}

TEST_F(Commands, ViewsShareTheWidthBetweenTheFieldSideAndTheDocument)
{
    enum Step { Cycle, Document, Fields, Split, BarToTop, CloseBySplitter, Widen };
    struct Row { const char* what; std::vector<Step> steps; std::vector<int> widths; };
    // Widths: >= 0 in pixels; DocAtSide and DocAtTop the document view (client width less 40 or 4);
    // DocBeforeWiden the document view of the window before it grew by 50 pixels.
    constexpr int DocAtSide = -1, DocAtTop = -2, DocBeforeWiden = -3;
    // Each row lists one Panel1 width after each step. For a 1000-pixel client, DocAtSide is 960,
    // DocAtTop is 996 and DocBeforeWiden is 910: the window has grown by 50, so 1000 - 50 - 40.
    // 548 is the split width.
    const Row rows[] = {
        {"cycle from the split view", {Cycle, Cycle, Cycle}, {DocAtSide, 0, 548}},
        {"menu views", {Fields, Document, Split}, {0, DocAtSide, 548}},
        {"bar at the top", {BarToTop, Document, Cycle}, {548, DocAtTop, 0}},
        {"split width closed by the splitter", {CloseBySplitter, Cycle, Cycle, Document}, {0, 0, 0, DocAtSide}},
        {"resized in the document view", {Document, Widen, Cycle}, {DocBeforeWiden, DocBeforeWiden, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // A fresh registry file for each row, so an edge that the last row's speed bar kept does
        // not carry over.
        registry::ScopedRegistryFile own; // the speed bar's edge is kept in the registry
        TForm1& f = window();
        f.show();
        std::vector<int> widths;
        std::vector<int> expected;
        for (Step s : r.steps) {
            switch (s) {
            case Cycle: f.SpeedItem5->click(); break;
            case Document: f.Dokumentum1->trigger(); break;
            case Fields: f.Bevitelimezk1->trigger(); break;
            case Split: f.Osztott1->trigger(); break;
            // A drop at the middle of the top edge moves the speed bar to the top, which turns the
            // document view's margin from 40 into 4.
            case BarToTop: f.SpeedBar1->DropAt(QPoint(f.centralWidget()->width() / 2, 2)); break;
            case CloseBySplitter:
                // Moving the splitter ten pixels past the panel's width closes the field side; the
                // move counts only once PosChanged reports the end of the drag.
                f.RxSplitter1->MoveBy(f.Panel1->width() + 10);
                emit f.RxSplitter1->PosChanged();
                break;
            case Widen: f.resize(f.width() + 50, f.height()); break;
            }
            widths.push_back(f.Panel1->width());
        }
        const int client = f.centralWidget()->width();
        for (int w : r.widths)
            expected.push_back(w == DocAtSide ? client - 40 : w == DocAtTop ? client - 4 : w == DocBeforeWiden ? client - 90 : w);
        EXPECT_EQ(widths, expected);
        // The row's window is dropped, so the next row's window() builds a new one from the start.
        form.reset();
    }
}

TEST_F(Commands, SplitterDragSetsTheSplitWidth)
{
    TForm1& f = window();
    f.show();
    // Moving the splitter 100 pixels to the left widens the field side from 548 to 648, but only
    // once the drag ends.
    f.RxSplitter1->MoveBy(-100);
    EXPECT_EQ(SplitWidth, 548) << "only the end of the drag counts";
    emit f.RxSplitter1->PosChanged();
    EXPECT_EQ(SplitWidth, 648);
    // The fields view and then one cycle come back to the split view, which uses the stored 648.
    f.Bevitelimezk1->trigger();
    f.SpeedItem5->click();
    EXPECT_EQ(f.Panel1->width(), 648);
}

TEST_F(Commands, ZoomControlsFollowTheSpeedBarsEdge)
{
    TForm1& f = window();
    f.show();
    // With the speed bar at its side the zoom box sits in a column; at the top it moves into a
    // row, and a drop at the left edge brings the column back.
    EXPECT_EQ(f.Edit1->pos(), QPoint(4, 150));
    f.SpeedBar1->DropAt(QPoint(f.centralWidget()->width() / 2, 2));
    EXPECT_EQ(f.Edit1->pos(), QPoint(143, 8));
    EXPECT_EQ(f.spb1->pos(), QPoint(172, 6));
    f.SpeedBar1->DropAt(QPoint(2, f.centralWidget()->height() / 2));
    EXPECT_EQ(f.Edit1->pos(), QPoint(4, 150));
    EXPECT_EQ(f.spb1->pos(), QPoint(6, 172));
}

TEST_F(Commands, ClickOnTheFieldSidesFreeAreaFocusesTheScrollBox)
{
    TForm1& f = window();
    f.show();
    QApplication::setActiveWindow(&f);
    f.Edit4->setFocus();
    // A click at (2, 2) inside the scroll box's contents, away from any field, takes the focus
    // away from Edit4.
    QTest::mouseClick(f.ScrollBox1->widget(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == f.ScrollBox1; }));
}

TEST_F(Commands, AboutBoxOwnedByTheWindow)
{
    TForm1& f = window();
    // One OK answer is queued, so the About box ends at once and is recorded with its caption, its
    // text and its owner.
    boxes.answer(win::IDOK);
    f.Nvjegy1->trigger();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    const win::BoxRequest& about = boxes.boxes()[0];
    EXPECT_EQ(about.kind, win::BoxKind::About);
    EXPECT_EQ(about.caption, QStringLiteral("Tervora 1.4# "));
    EXPECT_EQ(about.text, QStringLiteral("Szerződések összeállítása Word sablonokból"));
    EXPECT_EQ(about.owner, &f);
}

} // namespace
