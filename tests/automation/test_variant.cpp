// Variant conversions and the negation used by the bold and italic toggles.
#include "automation/variant.h"

#include <gtest/gtest.h>

using automation::AutomationError;
using automation::Not;
using automation::Variant;
using automation::VarType;

TEST(Variant, BooleanIsWordBoolean)
{
    // True converts to -1, with every bit set, not to 1. Going the other way, any nonzero integer
    // reads as true, and zero or an empty Variant reads as false.
    EXPECT_EQ(Variant(true).toInt(), -1);
    EXPECT_EQ(Variant(false).toInt(), 0);
    EXPECT_TRUE(Variant(-1).toBool());
    EXPECT_TRUE(Variant(9999999).toBool());
    EXPECT_FALSE(Variant(0).toBool());
    EXPECT_FALSE(Variant().toBool());
}

TEST(Variant, TextToIntegerAsStrToInt)
{
    struct Row { const char* text; bool ok; int value; };
    // Only complete decimal text with an optional sign that fits an int converts. Empty text, a
    // trailing letter, a decimal point and a leading space all throw. So does 99999999999, which
    // is above 2147483647.
    const Row rows[] = {
        {"70", true, 70}, {"-12", true, -12}, {"0", true, 0},
        {"", false, 0}, {"7x", false, 0}, {"1.5", false, 0}, {" 70", false, 0}, {"99999999999", false, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        if (r.ok) {
            EXPECT_EQ(Variant(r.text).toInt(), r.value);
        } else {
            try {
                (void)Variant(r.text).toInt();
                ADD_FAILURE() << "no error";
            } catch (const AutomationError& e) {
                // Every failure gives the same message, with the offending text quoted inside it.
                EXPECT_EQ(e.message(), QStringLiteral("'%1' nem érvényes egész szám").arg(QString::fromUtf8(r.text)));
            }
        }
    }
}

TEST(Variant, SingleKeepsSinglePrecision)
{
    // A float argument keeps the Single type. Widening 10.3f gives a double that differs from the
    // literal 10.3, because neither value is exact in binary.
    const Variant v(10.3f);
    EXPECT_EQ(v.type(), VarType::Single);
    EXPECT_EQ(v.toSingle(), 10.3f);
    EXPECT_NE(v.toDouble(), 10.3);
}

TEST(Variant, NegationInvertsBooleanAndComplementsInteger)
{
    // Booleans stay boolean under Not, and integers get their bitwise complement, so -1 becomes 0.
    // Empty and text values throw.
    EXPECT_EQ(Not(Variant(true)), Variant(false));
    EXPECT_EQ(Not(Variant(false)), Variant(true));
    // Word answers 9999999 for a mixed selection; its bitwise complement is what gets put back.
    EXPECT_EQ(Not(Variant(9999999)), Variant(~9999999));
    EXPECT_EQ(Not(Variant(-1)), Variant(0));
    EXPECT_THROW(Not(Variant()), AutomationError);
    EXPECT_THROW(Not(Variant("x")), AutomationError);
}

TEST(Variant, CallOnEmptyVariantIsAnError)
{
    // Get, put and call on an empty Variant all throw, and the message names the member that was
    // asked for.
    const Variant empty;
    try {
        empty.get(QStringLiteral("saved"));
        FAIL() << "no error";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Nincs objektum, amelyen a(z) \"saved\" tag hívható"));
    }
    EXPECT_THROW(empty.put(QStringLiteral("saved"), Variant(true)), AutomationError);
    EXPECT_THROW(empty.call(QStringLiteral("undo")), AutomationError);
}
