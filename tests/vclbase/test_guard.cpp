// The handler guard: whatever a handler lets out ends in the standard error box, never in Qt.
#include "qtprint.h"
#include "automation/variant.h"
#include "registry/registryerror.h"
#include "vcl/application.h"
#include "testapp.h"
#include "vcl/guard.h"
#include "win/messageboxscript.h"

#include <QApplication>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// Every test here runs on the shared test application, so widgets and message boxes have a
// QApplication to live in.
QApplication& app()
{
    return testApplication();
}

class GuardTest : public ::testing::Test {
protected:
    // Error boxes take Application.Title as their caption, so SetUp saves it and sets a known one,
    // and TearDown puts the saved title back.
    void SetUp() override
    {
        app();
        m_title = vcl::Application.Title;
        vcl::Application.Title = QStringLiteral("Lexaro");
    }
    void TearDown() override { vcl::Application.Title = m_title; }

    // gtest builds a new fixture object for each test, and with it a new script with no recorded
    // boxes.
    win::MessageBoxScript boxes;
    QString m_title;
};

// Each row holds the thrown value's kind, a function that throws it, and the exact text the box
// must show.
struct Thrown {
    const char* name;
    std::function<void()> raise;
    const char* shown;
};

TEST_F(GuardTest, EveryKindOfErrorReachesTheStandardErrorBox)
{
    // The rows fix the text rules. A full stop is added to a message without one and not doubled
    // when present, an empty message becomes ".", and a thrown int gives the fixed unknown-error
    // text.
    const std::vector<Thrown> rows = {
        {"std", [] { throw std::runtime_error("A(z) \"/x/adat.mza\" fájl nem nyitható meg"); }, "A(z) \"/x/adat.mza\" fájl nem nyitható meg."},
        {"automation", [] { throw automation::AutomationError(QStringLiteral("A dokumentum nem érhető el")); },
         "A dokumentum nem érhető el."},
        {"platform", [] { throw registry::RegistryError(QStringLiteral("A registry fájl hibás.")); }, "A registry fájl hibás."},
        {"not_an_exception", [] { throw 42; }, "Ismeretlen hiba történt."},
        {"empty_message", [] { throw std::runtime_error(""); }, "."},
    };
    // Each throwing handler opens one box, so each needs its own scripted IDOK. guard returns
    // false when the handler threw.
    for (const Thrown& row : rows) {
        boxes.answer(win::IDOK);
        EXPECT_FALSE(vcl::guard(row.raise)) << row.name;
    }
    // The boxes come in row order, so they are matched to the rows by index.
    ASSERT_EQ(boxes.boxes().size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const win::BoxRequest& box = boxes.boxes()[i];
        EXPECT_EQ(box.text, QString::fromUtf8(rows[i].shown)) << rows[i].name;
        EXPECT_EQ(box.caption, QStringLiteral("Lexaro"));
        EXPECT_EQ(box.flags, win::MB_OK | win::MB_ICONSTOP);
        EXPECT_EQ(box.owner, nullptr);
    }
    EXPECT_TRUE(boxes.problems().isEmpty());
}

TEST_F(GuardTest, HandlerThatSucceedsShowsNothing)
{
    int runs = 0;
    EXPECT_TRUE(vcl::guard([&] { ++runs; }));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(GuardTest, HandlerEndsAtTheFailingStep)
{
    boxes.answer(win::IDOK);
    QStringList steps;
    // The statement after the throw never runs. guard catches at the handler's boundary, so
    // nothing after the failing step is resumed.
    vcl::guard([&] {
        steps << QStringLiteral("első");
        throw std::runtime_error("hiba");
        steps << QStringLiteral("második");
    });
    EXPECT_EQ(steps, QStringList{QStringLiteral("első")});
}

TEST_F(GuardTest, BoundSignalsRunThroughTheGuard)
{
    QPushButton button;
    QSpinBox spin;
    int clicks = 0;
    int lastValue = 0;
    // bind runs the slot inside guard. A throwing click becomes an error box, and valueChanged's
    // int still reaches the lambda.
    vcl::bind(&button, &QPushButton::clicked, &button, [&] {
        ++clicks;
        throw std::runtime_error("Kattintás hiba");
    });
    vcl::bind(&spin, &QSpinBox::valueChanged, &spin, [&](int value) { lastValue = value; });
    boxes.answer(win::IDOK);
    button.click(); // the exception must not reach Qt: the test goes on
    spin.setValue(5);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(lastValue, 5);
    // Only the click threw, so exactly one box is expected.
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("Kattintás hiba."));
}

} // namespace
