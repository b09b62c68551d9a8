// Dispatch by member name, named arguments and the class table of CreateOleObject.
#include "automation/dispatch.h"
#include "automation/oleobject.h"

#include <gtest/gtest.h>

using namespace automation;

namespace {

// Each member is a lambda registered under its name in the constructor. Value can be read and
// written, Name has only a getter, and Add reads its amount by position 0 or by the name Amount.
// The lambdas capture this, so they work on the public field value.
class Counter : public DispatchObject {
public:
    Counter()
    {
        defineProperty(QStringLiteral("Value"), [this](const Arguments&) { return Variant(value); },
                       [this](const Arguments&, const Variant& v) { value = v.toInt(); });
        // Only a getter is given, so a put on Name fails with the read-only error tested below.
        defineProperty(QStringLiteral("Name"), [](const Arguments&) { return Variant("counter"); });
        defineMethod(QStringLiteral("Add"), [this](const Arguments& a) {
            // The amount comes from a named Amount argument if one is given, otherwise from
            // position 0, and the new total is returned.
            value += a.value(0, QStringLiteral("Amount")).toInt();
            return Variant(value);
        });
    }
    // The text returned here is the type name that appears in both error messages checked below.
    QString typeName() const override { return QStringLiteral("Counter"); }
    int value = 0;
};

} // namespace

// Each lookup uses a different spelling. "VALUE" sets 3, "aDd" with positional 2 gives 5, and a
// named "amount" of 10 gives 15. So member names and argument names both match without regard to
// case.
TEST(Dispatch, MembersMatchWithoutRegardToCase)
{
    auto counter = std::make_shared<Counter>();
    const Variant v(counter);
    v.put(QStringLiteral("VALUE"), Variant(3));
    EXPECT_EQ(v.get(QStringLiteral("value")).toInt(), 3);
    EXPECT_EQ(v.call(QStringLiteral("aDd"), Arguments{Variant(2)}).toInt(), 5);
    EXPECT_EQ(v.call(QStringLiteral("Add"), Arguments().named(QStringLiteral("amount"), Variant(10))).toInt(), 15);
}

TEST(Dispatch, UnknownMemberAndReadOnlyPropertyGiveReadableErrors)
{
    const Variant v(std::make_shared<Counter>());
    try {
        v.get(QStringLiteral("Colour"));
        FAIL() << "no error";
    } catch (const AutomationError& e) {
        // The members were registered as Value, Name, Add, but the message lists them as Add,
        // Name, Value, so the listing of known members is sorted.
        EXPECT_EQ(e.message(),
                  QStringLiteral("A(z) Counter objektumnak nincs \"Colour\" nevű tagja (ismert tagok: Add, Name, Value)"));
    }
    try {
        v.put(QStringLiteral("name"), Variant("x"));
        FAIL() << "no error";
    } catch (const AutomationError& e) {
        // The put used "name", yet the message names the member with its registered spelling,
        // Name.
        EXPECT_EQ(e.message(), QStringLiteral("A(z) Counter.Name tulajdonság csak olvasható"));
    }
}

TEST(Dispatch, NamedArgumentWinsOverPosition)
{
    Arguments args{Variant(1), Variant(2)};
    args.named(QStringLiteral("Replace"), Variant(7));
    // The named Replace of 7 wins over the positional 1, and the name is matched without regard to
    // case.
    EXPECT_EQ(args.value(0, QStringLiteral("replace")).toInt(), 7);
    EXPECT_EQ(args.value(1).toInt(), 2);
    // Past the last position, value() gives an empty Variant and has() reports false when no named
    // argument matches either.
    EXPECT_TRUE(args.value(5).isEmpty());
    EXPECT_FALSE(args.has(5, QStringLiteral("Filename")));
}

TEST(OleClasses, CreatedByProgIdUntilUnregistered)
{
    // The class is registered as "Test.Counter", created as "test.counter" and unregistered as
    // "TEST.COUNTER", so the ProgID table ignores case.
    RegisterOleClass(QStringLiteral("Test.Counter"), [] { return std::make_shared<Counter>(); });
    const Variant a = CreateOleObject(QStringLiteral("test.counter"));
    ASSERT_TRUE(a.isDispatch());
    EXPECT_EQ(a.get(QStringLiteral("Name")).toString(), QStringLiteral("counter"));

    UnregisterOleClass(QStringLiteral("TEST.COUNTER"));
    try {
        CreateOleObject(QStringLiteral("Test.Counter"));
        FAIL() << "no error";
    } catch (const AutomationError& e) {
        // The message repeats the ProgID in the spelling that was passed to CreateOleObject.
        EXPECT_EQ(e.message(), QStringLiteral("Érvénytelen osztály karakterlánc: Test.Counter"));
    }
}
