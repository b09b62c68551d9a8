// Where the main window comes up: centred on the screen at the first start, where it was left after.
#include "mainwindowfixture.h"

#include <QScreen>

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
