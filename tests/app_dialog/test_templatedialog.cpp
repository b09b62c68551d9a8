// The template dialog: its construction, the party panel, the counters and the party list they keep,
// what a run takes and gives back, and its run through a test's file dialogs.
#include "dialogfixture.h"

#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// One user action in the party panel.
enum Action { SellerUp, SellerDown, BuyerUp, BuyerDown, UsufructUp, BuyerKeyUp, SellerKeyDown, Mark1, Mark2, Mark3 };

// Maps each Action to one user step on the global OpenDlg: a click on a counter's up or down
// arrow, an arrow key in a counter's box, or a toggle of a check in the party list. It only makes
// sense while OpenDlg is built, which is why the tests call it inside a run's callback.
void perform(Action a)
{
    switch (a) {
    case SellerUp: OpenDlg->Updown1->UpButton()->click(); break;
    case SellerDown: OpenDlg->Updown1->DownButton()->click(); break;
    case BuyerUp: OpenDlg->Updown2->UpButton()->click(); break;
    case BuyerDown: OpenDlg->Updown2->DownButton()->click(); break;
    case UsufructUp: OpenDlg->Updown3->UpButton()->click(); break;
    case BuyerKeyUp: QTest::keyClick(OpenDlg->edit2, Qt::Key_Up); break;
    case SellerKeyDown: QTest::keyClick(OpenDlg->edit1, Qt::Key_Down); break;
    case Mark1: case Mark2: case Mark3: {
        // Mark1 to Mark3 are consecutive enum values, so this gives list index 1, 2 or 3 (Mark2
        // gives 2). Index 0, the first entry, is never toggled by any action.
        const int i = a - Mark1 + 1;
        // Toggles rather than sets, so doing the same Mark action twice leaves the entry as it
        // was.
        OpenDlg->lista1->setChecked(i, !OpenDlg->lista1->Checked(i));
        break;
    }
    }
}

} // namespace

TEST_F(TemplateDialog, IsBuiltWithItsFilterFolderAndPanel)
{
    EXPECT_EQ(OpenDlg->Filter, QStringLiteral("Lexaro sablonok (*.sab)|*.sab|Előzőleg Mentett Dokumentumok (*.dot)|*.dot|"
                                              "Word dokumentumok (*.doc)|*.doc|"));
    EXPECT_EQ(OpenDlg->FilterIndex, 1);
    EXPECT_EQ(OpenDlg->Options, unsigned(vcl::ofHideReadOnly | vcl::ofNoChangeDir));
    EXPECT_EQ(OpenDlg->InitialDir, templates());
    EXPECT_EQ(OpenDlg->lista1->Count(), 0);
    EXPECT_EQ(form->globlist->Count(), 0);
    EXPECT_EQ(OpenDlg->SellerCount, 0);

    // Each label's text, its position inside Panel1 and its bold font.
    struct Caption { QLabel* label; const char* text; QPoint at; };
    for (const Caption& c : {Caption{OpenDlg->Labellist, "Jogi személyek:", {90, 5}}, Caption{OpenDlg->Label1, "Eladók:", {6, 5}},
                             Caption{OpenDlg->Label2, "Vevők:", {6, 50}}, Caption{OpenDlg->Label3, "H.élvezők:", {6, 95}}}) {
        EXPECT_EQ(c.label->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(c.label->pos(), c.at) << c.text;
        EXPECT_TRUE(c.label->font().bold()) << c.text;
        EXPECT_EQ(c.label->parentWidget(), OpenDlg->Panel1);
    }
    // Each box gives the right edge of its width to its arrows.
    struct Box { QLineEdit* box; vcl::TUpDown* counter; int top; int min; int max; bool enabled; };
    // The seller and buyer boxes count from 1 to 2 and are enabled; the third box counts from 0 to
    // 5 and is disabled with its counter.
    for (const Box& b : {Box{OpenDlg->edit1, OpenDlg->Updown1, 20, 1, 2, true}, Box{OpenDlg->edit2, OpenDlg->Updown2, 65, 1, 2, true},
                         Box{OpenDlg->edit3, OpenDlg->Updown3, 110, 0, 5, false}}) {
        SCOPED_TRACE(b.box->objectName().toStdString());
        EXPECT_TRUE(b.box->isReadOnly());
        EXPECT_EQ(b.box->maxLength(), 3);
        // Box and counter share one 50-pixel strip that starts at x 6. With a box 34 wide, the
        // counter sits at x 40 and is 16 wide.
        EXPECT_EQ(b.counter->geometry(), QRect(6 + b.box->width(), b.top, 50 - b.box->width(), 20));
        EXPECT_EQ(b.counter->Associate(), b.box);
        EXPECT_EQ(b.counter->Min(), b.min);
        EXPECT_EQ(b.counter->Max(), b.max);
        EXPECT_EQ(b.box->isEnabled(), b.enabled);
        EXPECT_EQ(b.counter->isEnabled(), b.enabled);
    }
    // The party list sits right of the counters, which end at x 56.
    EXPECT_EQ(OpenDlg->lista1->geometry(), QRect(88, 20, 120, 213));
}

// Before any run the list is empty and the counts are 0. A run fills both with one seller and one
// buyer, and they stay filled even though this run is cancelled.
TEST_F(TemplateDialog, FirstRunShowsTheDefaultPartiesAndCounters)
{
    script.cancel();
    EXPECT_FALSE(OpenDlg->Execute());
    ASSERT_EQ(script.shown().size(), 1u);
    const TemplateDialogShown& shown = script.shown()[0];
    EXPECT_EQ(shown.title, QStringLiteral("Szerződés sablon megnyitása"));
    EXPECT_TRUE(shown.panelVisible);
    EXPECT_EQ(entries(shown), QStringLiteral("Eladó+|Vevő"));
    // The usufruct counter starts at 0, its minimum, while the seller and buyer counters start at
    // 1.
    EXPECT_EQ(shown.counters, (QStringList{"1", "1", "0"}));
    EXPECT_EQ(shown.folder, templates());
    EXPECT_EQ(shown.filterIndex, 1);
    EXPECT_EQ(OpenDlg->lista1->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(OpenDlg->lista1->font().pointSize(), 9);
    EXPECT_EQ(entries(*form->globlist), QStringLiteral("Eladó+|Vevő"));
    EXPECT_EQ(OpenDlg->SellerCount, 1);
    EXPECT_EQ(OpenDlg->BuyerCount, 1);
    EXPECT_EQ(OpenDlg->UsufructCount, 0);
    // After the run the panel has no parent, so it is not destroyed with the run's window.
    EXPECT_EQ(OpenDlg->Panel1->parentWidget(), nullptr) << "the panel outlives the run's window";
}

// One parameter row: the actions done while the window is up, the expected global list joined by
// '|', and the seller and buyer counts.
struct CounterRow {
    const char* name;
    std::vector<Action> actions;
    const char* list;
    int sellers;
    int buyers;
};

// Failure messages name the row.
inline void PrintTo(const CounterRow& r, std::ostream* os)
{
    *os << r.name;
}

class Counters : public TemplateDialog, public testing::WithParamInterface<CounterRow> {};

// Every row chooses the same file, so Execute returns true. The list, the three counts and the box
// texts must then all agree.
TEST_P(Counters, KeepOneSlotPerPartyWithItsMark)
{
    const CounterRow& r = GetParam();
    script.choose(templates() + QStringLiteral("/adasveteli.sab"), [&](TemplateDialogWindow&) {
        for (Action a : r.actions)
            perform(a);
    });
    ASSERT_TRUE(OpenDlg->Execute());
    // A '+' after an entry goes with a checked mark. SellerUp, BuyerUp gives
    // Eladó+|Eladó2|Vevő|Vevő2. Mark1 and Mark3 check Eladó2 and Vevő2. SellerDown then removes
    // Eladó2, leaving Eladó+|Vevő|Vevő2+.
    EXPECT_EQ(entries(*form->globlist), QString::fromUtf8(r.list));
    EXPECT_EQ(OpenDlg->SellerCount, r.sellers);
    EXPECT_EQ(OpenDlg->BuyerCount, r.buyers);
    EXPECT_EQ(OpenDlg->UsufructCount, 0);
    EXPECT_EQ(OpenDlg->edit1->text(), QString::number(r.sellers));
    EXPECT_EQ(OpenDlg->edit2->text(), QString::number(r.buyers));
    EXPECT_EQ(OpenDlg->edit3->text(), QStringLiteral("0"));
}

// In the last row, Mark1 checks Vevő at index 1. BuyerUp appends Vevő2, and SellerUp inserts
// Eladó2 at index 1, pushing Vevő+ to index 2 with its mark. Counts stop at the maximum of 2 and
// the minimum of 1. Each instance is named after its row.
INSTANTIATE_TEST_SUITE_P(
    Panel, Counters,
    testing::Values(CounterRow{"SellerUpInsertsTheSecondSellerBeforeTheBuyer", {SellerUp}, "Eladó+|Eladó2|Vevő", 2, 1},
                    CounterRow{"BuyerUpAfterThatAddsTheSecondBuyerLast", {SellerUp, BuyerUp}, "Eladó+|Eladó2|Vevő|Vevő2", 2, 2},
                    CounterRow{"UpAtTheMaximumChangesNothing", {SellerUp, SellerUp, BuyerUp, BuyerUp}, "Eladó+|Eladó2|Vevő|Vevő2", 2, 2},
                    CounterRow{"DownAtTheMinimumChangesNothing", {SellerDown, BuyerDown}, "Eladó+|Vevő", 1, 1},
                    CounterRow{"SellerDownDropsTheSecondSellerWhateverItsMark",
                               {SellerUp, BuyerUp, Mark1, Mark3, SellerDown}, "Eladó+|Vevő|Vevő2+", 1, 2},
                    CounterRow{"BuyerDownWithTwoSellersDropsIndex3", {SellerUp, BuyerUp, Mark2, BuyerDown}, "Eladó+|Eladó2|Vevő+", 2, 1},
                    CounterRow{"ArrowKeysInTheBoxesStepTheCounters", {BuyerKeyUp, SellerKeyDown}, "Eladó+|Vevő|Vevő2", 1, 2},
                    CounterRow{"TheUsufructCounterIsDisabled", {UsufructUp}, "Eladó+|Vevő", 1, 1},
                    CounterRow{"ANewSlotStartsClearAndOthersKeepTheirMarks",
                               {Mark1, BuyerUp, SellerUp}, "Eladó+|Eladó2|Vevő+|Vevő2", 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// A cancelled run puts FileName and FilterIndex back to what they were before it, even though the
// filter was changed in the window. Counter and list changes still stay: BuyerUp adds Vevő2 at
// index 2, and Mark2 checks it.
TEST_F(TemplateDialog, CancelKeepsFileAndFilterButTakesCountersAndList)
{
    OpenDlg->FileName = other() + QStringLiteral("/regi.dot");
    OpenDlg->FilterIndex = 2;
    script.cancel([](TemplateDialogWindow& w) {
        w.SelectFilter(1);
        perform(BuyerUp);
        perform(Mark2);
    });
    EXPECT_FALSE(OpenDlg->Execute());
    EXPECT_EQ(OpenDlg->FileName, other() + QStringLiteral("/regi.dot"));
    EXPECT_EQ(OpenDlg->FilterIndex, 2);
    EXPECT_EQ(OpenDlg->BuyerCount, 2);
    EXPECT_EQ(entries(*form->globlist), QStringLiteral("Eladó+|Vevő|Vevő2+"));
}

// A confirmed run takes both the file and the filter chosen in the window.
TEST_F(TemplateDialog, ConfirmedRunGivesTheFileAndTheSelectedFilter)
{
    const QString chosen = docs() + QStringLiteral("/szerzodes.doc");
    script.choose(chosen, [](TemplateDialogWindow& w) { w.SelectFilter(3); });
    ASSERT_TRUE(OpenDlg->Execute());
    EXPECT_EQ(OpenDlg->FileName, chosen);
    EXPECT_EQ(OpenDlg->FilterIndex, 3);
}

// Scripted runs are used in the order they were queued: the first chooses a file, the second
// cancels. SellerUp gives Eladó+|Eladó2|Vevő, Mark1 and Mark2 check Eladó2 and Vevő, and BuyerUp
// appends an unchecked Vevő2. The second window starts from exactly that.
TEST_F(TemplateDialog, TheNextRunShowsWhatThePreviousLeft)
{
    script.choose(templates() + QStringLiteral("/a.sab"), [](TemplateDialogWindow&) {
        perform(SellerUp);
        perform(Mark1);
        perform(Mark2);
        perform(BuyerUp);
    });
    script.cancel();
    ASSERT_TRUE(OpenDlg->Execute());
    EXPECT_FALSE(OpenDlg->Execute());
    ASSERT_EQ(script.shown().size(), 2u);
    EXPECT_EQ(entries(script.shown()[1]), QStringLiteral("Eladó+|Eladó2+|Vevő+|Vevő2"));
    EXPECT_EQ(script.shown()[1].counters, (QStringList{"2", "2", "0"}));
    EXPECT_EQ(OpenDlg->SellerCount, 2);
    EXPECT_EQ(OpenDlg->BuyerCount, 2);
}

TEST_F(TemplateDialog, ThePanelFillsTheRoomRightOfTheStandardControls)
{
    script.cancel([](TemplateDialogWindow& w) {
        const QRect S = w.GetStaticRect();
        const QRect R = w.Handle()->rect();
        EXPECT_EQ(OpenDlg->Panel1->parentWidget(), w.Handle());
        // The panel spans from the static area's right edge to the window's right edge at full
        // height. With the next check, this fixes the window width at S.right() + FreeWidth + 1.
        EXPECT_EQ(OpenDlg->Panel1->geometry(), QRect(S.right(), 0, R.width() - S.right(), R.height()));
        EXPECT_EQ(OpenDlg->Panel1->width(), TemplateDialogWindow::FreeWidth + 1);
        EXPECT_GE(OpenDlg->Panel1->height(), OpenDlg->lista1->geometry().bottom());
        EXPECT_EQ(w.FileView()->parentWidget(), w.Handle());
        EXPECT_TRUE(w.FileView()->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(w.size(), w.Handle()->size());
        EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "the dialog cannot be resized";
    });
    // The result is not checked; every check runs inside the callback.
    OpenDlg->Execute();
}

TEST_F(TemplateDialog, RunsAsAnOpenDialogOfTheTestsFileDialogs)
{
    // Without a template dialog script the run goes to the scripted file dialogs, as other tests use it.
    TemplateDialogPresenter* own = setTemplateDialogPresenter(nullptr);
    const QString chosen = templates() + QStringLiteral("/adasveteli.sab");
    dialogs.choose(chosen);
    const bool r = OpenDlg->Execute();
    // The presenter is restored before the ASSERTs, since a failing ASSERT returns from the test
    // and would leave it unset.
    setTemplateDialogPresenter(own);
    ASSERT_TRUE(r);
    EXPECT_EQ(OpenDlg->FileName, chosen);
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].title, QStringLiteral("Szerződés sablon megnyitása"));
    EXPECT_EQ(dialogs.requests()[0].filter, OpenDlg->Filter);
    EXPECT_EQ(dialogs.requests()[0].initialDir, templates());
    // This route too fills the global list with the default parties.
    EXPECT_EQ(entries(*form->globlist), QStringLiteral("Eladó+|Vevő"));
    EXPECT_EQ(OpenDlg->SellerCount, 1);
}
