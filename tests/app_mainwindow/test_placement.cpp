// Where the main window comes up: centred on the screen at the first start, where it was left after, never
// below its least size.
#include "fieldside.h"
#include "mainwindowfixture.h"

#include <QScreen>
#include <QTest>

#include <algorithm>

TEST_F(MainWindow, FirstStartCentresTheWindowAndTheNextStartKeepsWhereItWasLeft)
{
    QPoint left;
    {
        TForm1& f = create();
        f.show();
        const QRect screen = f.screen()->geometry();
        const QRect frame = f.frameGeometry();
        EXPECT_EQ(frame.left(), screen.left() + std::max(0, (screen.width() - frame.width()) / 2));
        EXPECT_EQ(frame.top(), screen.top() + std::max(0, (screen.height() - frame.height()) / 2));
        EXPECT_GT(frame.top(), screen.top()) << "the window fits the screen's height, so it is not at the top";
        left = QPoint(frame.left() + 12, 5);
        f.move(left);
        f.close();
        form.reset();
    }
    TForm1& f = create();
    f.show();
    EXPECT_EQ(f.frameGeometry().topLeft(), left);
}

// A store holding a size below the window's least one (from an older run, or written by hand): the window
// comes back at its least size, where every control of the field side is whole, and stores that.
TEST_F(MainWindow, AStoredSizeBelowTheLeastComesBackAtTheLeastWithTheFieldSideWhole)
{
    {
        registry::TRegIniFile ini(QStringLiteral("Lexaro"));
        for (const auto& [name, value] : {std::pair{"Left", 20}, {"Top", 10}, {"Width", 300}, {"Height", 200}})
            ini.WriteInteger(QStringLiteral("TForm1"), QString::fromLatin1(name), value);
    }
    TForm1& f = create();
    const auto designed = fieldside::Controls(f);
    const QSize least = f.minimumSize();
    ASSERT_GT(least.width(), 300);
    ASSERT_GT(least.height(), 200);
    f.show();
    QTest::qWait(20);
    EXPECT_EQ(f.size(), least);
    EXPECT_EQ(fieldside::Faults(f, designed), "");
    f.close();
    form.reset();
    registry::TRegIniFile ini(QStringLiteral("Lexaro"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("TForm1"), QStringLiteral("Width"), -1), least.width());
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("TForm1"), QStringLiteral("Height"), -1), least.height());
}
