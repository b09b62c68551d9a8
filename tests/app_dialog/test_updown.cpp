// The up-down counter: what it offers to OnChangingEx before each step, and when the position moves.
#include "vcl/updown.h"

#include "../app_mainwindow/mainwindowfixture.h"

#include <QLineEdit>
#include <QTest>

namespace {

using vcl::TUpdownDirection;

// One call to OnChangingEx as the handler saw it; the defaulted == lets vectors of offers be
// compared.
struct Offer {
    short newValue;
    TUpdownDirection direction;
    bool operator==(const Offer&) const = default;
};

// Prints an offer as value/direction, with the direction as its number.
void PrintTo(const Offer& o, std::ostream* os)
{
    *os << o.newValue << "/" << static_cast<int>(o.direction);
}

// How the step is made.
enum How { UpArrow, DownArrow, UpKey, DownKey, Code };

// One step: the starting position, how the step is made, the value for Code, the handler's answer,
// the single offer expected, and the position afterwards.
struct StepRow {
    const char* name;
    int position;
    How how;
    int codeValue;
    bool allow;
    Offer offered;
    int after;
};

// Failure messages name the row.
void PrintTo(const StepRow& r, std::ostream* os)
{
    *os << r.name;
}

class UpDownSteps : public testing::TestWithParam<StepRow> {
protected:
    void SetUp() override { testApp(); }
};

} // namespace

// The range is 1 to 2. The start position is set before OnChangingEx is assigned, so offers holds
// only the step being tested.
TEST_P(UpDownSteps, OfferEveryStepAndMoveOnlyWithinTheLimits)
{
    const StepRow& r = GetParam();
    QWidget parent;
    auto* box = new QLineEdit(&parent);
    box->setGeometry(6, 20, 50, 20);
    vcl::TUpDown counter;
    counter.SetMax(2);
    counter.SetMin(1);
    counter.SetAssociate(box);
    counter.SetPosition(r.position);
    std::vector<Offer> offers;
    // The counter offers with allow already true; the row's answer decides whether the step is
    // taken.
    counter.OnChangingEx = [&](QObject* sender, bool& allow, short newValue, TUpdownDirection direction) {
        EXPECT_EQ(sender, &counter);
        EXPECT_TRUE(allow);
        offers.push_back({newValue, direction});
        allow = r.allow;
    };
    switch (r.how) {
    case UpArrow: counter.UpButton()->click(); break;
    case DownArrow: counter.DownButton()->click(); break;
    case UpKey: QTest::keyClick(box, Qt::Key_Up); break;
    case DownKey: QTest::keyClick(box, Qt::Key_Down); break;
    case Code: counter.SetPosition(r.codeValue); break;
    }
    // Exactly one offer per step, even at a limit. At position 2, Up offers 3 with updNone and the
    // position stays 2. SetPosition(7) from 1 offers 2 with updUp, so a value set in code is
    // clamped to Max before it is offered.
    EXPECT_EQ(offers, std::vector<Offer>{r.offered});
    EXPECT_EQ(counter.Position(), r.after);
    EXPECT_EQ(box->text(), QString::number(r.after));
    EXPECT_EQ(counter.parentWidget(), &parent);
    // The box gives up its right edge to the arrows. A counter 16 wide leaves the box 34 wide,
    // with the counter at x 40.
    EXPECT_EQ(box->width(), 50 - counter.width()) << "the arrows take the box's right edge";
    EXPECT_EQ(counter.geometry(), QRect(6 + box->width(), 20, counter.width(), 20));
}

INSTANTIATE_TEST_SUITE_P(
    Counter, UpDownSteps,
    testing::Values(StepRow{"UpArrow", 1, UpArrow, 0, true, {2, TUpdownDirection::updUp}, 2},
                    StepRow{"DownArrow", 2, DownArrow, 0, true, {1, TUpdownDirection::updDown}, 1},
                    StepRow{"UpKeyInTheBox", 1, UpKey, 0, true, {2, TUpdownDirection::updUp}, 2},
                    StepRow{"DownKeyInTheBox", 2, DownKey, 0, true, {1, TUpdownDirection::updDown}, 1},
                    StepRow{"UpAtTheMaximumOffersNoDirection", 2, UpArrow, 0, true, {3, TUpdownDirection::updNone}, 2},
                    StepRow{"DownAtTheMinimumOffersNoDirection", 1, DownKey, 0, true, {0, TUpdownDirection::updNone}, 1},
                    StepRow{"ARefusedStepKeepsThePosition", 1, UpArrow, 0, false, {2, TUpdownDirection::updUp}, 1},
                    StepRow{"PositionSetInCodeIsOfferedToo", 2, Code, 1, true, {1, TUpdownDirection::updDown}, 1},
                    StepRow{"PositionSetInCodeStaysWithinTheLimits", 1, Code, 7, true, {2, TUpdownDirection::updUp}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// No range or position is set, so the position stays at 0. Neither an arrow click nor an Up key in
// the box reaches the handler while the counter is disabled.
TEST(UpDown, ADisabledCounterTakesNoStep)
{
    testApp();
    QWidget parent;
    auto* box = new QLineEdit(&parent);
    vcl::TUpDown counter;
    counter.SetAssociate(box);
    int offers = 0;
    counter.OnChangingEx = [&](QObject*, bool&, short, TUpdownDirection) { ++offers; };
    counter.setEnabled(false);
    counter.UpButton()->click();
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(offers, 0);
    EXPECT_EQ(counter.Position(), 0);
}
