// The components the main window needs: progress text, amount format, repeat timing, check marks.
#include "vcl/checklistbox.h"
#include "vcl/currencyedit.h"
#include "vcl/progresscyl.h"
#include "vcl/speedbutton.h"

#include "testapp.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>


// With Max 6, each position shows as a rounded percentage: 1/6 gives "17%" and 5/6 gives "83%".
// Position 6 shows TextDone, and 7 is taken as 6.
TEST(TProgressCyl, OpenProgressReadsAsPercentThenDone)
{
    testApp();
    vcl::TProgressCyl bar;
    bar.setMax(6);
    bar.setText(QStringLiteral("%"));
    bar.setTextDone(QStringLiteral("Kész"));
    const char* expected[] = {"0%", "17%", "33%", "50%", "67%", "83%", "Kész", "Kész"};
    for (int position = 0; position <= 7; ++position) {
        SCOPED_TRACE(position);
        bar.setPosition(position);
        EXPECT_EQ(bar.DisplayText(), QString::fromUtf8(expected[position]));
    }
    EXPECT_EQ(bar.Position(), 6) << "a position above Max is taken as Max";
    // A negative position is taken as 0. Two StepIt calls from there reach 2/6, shown as "33%", so
    // each step moves by one.
    bar.setPosition(-3);
    EXPECT_EQ(bar.Position(), 0);
    bar.StepIt();
    bar.StepIt();
    EXPECT_EQ(bar.DisplayText(), QStringLiteral("33%"));
}

TEST(TCurrencyEdit, DisplayFormatOfAmounts)
{
    testApp();
    // ThousandSeparator is global state, so it is reset to "," at the end of the test.
    vcl::ThousandSeparator = QStringLiteral(".");
    struct Row { double value; const char* text; };
    // The format's positive section comes before ';' and the negative after it. Halves round away
    // from zero (2.5→3, -0.5→-1), and -0.4 rounds to zero and shows with no minus.
    const Row rows[] = {
        {1234567, "1.234.567 -Ft"}, {999, "999 -Ft"}, {0, "0 -Ft"}, {-1500, "-1.500 -Ft"},
        {1000, "1.000 -Ft"}, {2.5, "3 -Ft"}, {-0.4, "0 -Ft"}, {-0.5, "-1 -Ft"},
        {123456789012.0, "123.456.789.012 -Ft"},
    };
    vcl::TCurrencyEdit edit;
    edit.setDisplayFormat(QStringLiteral(",0 -Ft;-,0 -Ft"));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.value);
        edit.setValue(r.value);
        EXPECT_EQ(edit.text(), QString::fromUtf8(r.text));
    }
    // The thousands separator follows vcl::ThousandSeparator, but the decimal point follows
    // QLocale, hence the replace in the expected text.
    EXPECT_EQ(vcl::TCurrencyEdit::FormatFloat(QStringLiteral("#,##0.00 'Ft'"), 1234.5), QStringLiteral("1.234,50 Ft")
                                                                                            .replace(',', QLocale().decimalPoint()));
    // Rounding to nothing is judged at the decimals the negative section shows.
    const QString point = QLocale().decimalPoint();
    // -0.004 at the two decimals shown rounds to zero and takes the positive form. -0.006 rounds
    // to -0.01 and keeps the negative section.
    EXPECT_EQ(vcl::TCurrencyEdit::FormatFloat(QStringLiteral("0.00;-0.00"), -0.004), QStringLiteral("0.00").replace('.', point));
    EXPECT_EQ(vcl::TCurrencyEdit::FormatFloat(QStringLiteral("0.00;-0.00"), -0.006), QStringLiteral("-0.01").replace('.', point));
    vcl::ThousandSeparator = QStringLiteral(",");
}

TEST(TRxSpeedButton, RepeatsAfterHalfASecondThenEvery50ms)
{
    testApp();
    vcl::TRxSpeedButton button;
    EXPECT_TRUE(button.autoRepeat());
    EXPECT_EQ(button.autoRepeatDelay(), 500);
    EXPECT_EQ(button.autoRepeatInterval(), 50);
    button.show();
    QSignalSpy clicks(&button, &QAbstractButton::clicked);
    // A press alone emits no click. By 800 ms the repeat has run for about 300 ms, and asking only
    // for two clicks leaves room for timer delays.
    QTest::mousePress(&button, Qt::LeftButton);
    QTest::qWait(400);
    EXPECT_EQ(clicks.count(), 0) << "no repeat before 500 ms";
    QTest::qWait(400);
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_GE(clicks.count(), 2) << "repeats every 50 ms once held for 500 ms";
}

TEST(TRxCheckListBox, EachItemKeepsItsCheckMark)
{
    testApp();
    vcl::TRxCheckListBox list;
    list.Add(QStringLiteral("Eladó"));
    list.Add(QStringLiteral("Vevő"));
    list.setChecked(1, true);
    EXPECT_EQ(list.Items(), (QStringList{QStringLiteral("Eladó"), QStringLiteral("Vevő")}));
    EXPECT_FALSE(list.Checked(0));
    EXPECT_TRUE(list.Checked(1));
    // Reading a check mark past the last item throws std::out_of_range rather than returning
    // false.
    EXPECT_THROW(list.Checked(2), std::out_of_range);
}
