// The form placement at the window's first show: the stored rectangle, else the designed position,
// centred on the screen for a form designed so.
#include "qtprint.h"
#include "testapp.h"
#include "vcl/formplacement.h"

#include "registry/scopedregistryfile.h"
#include "registry/treginifile.h"

#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct PlacementRow {
    const char* name;
    // The form's "Position" property; nullptr for none.
    const char* position;
    bool stored;
    // Where the window's frame stands once shown; (-1, -1) for the middle of the screen, (0, 0) for
    // where it was put before (its client area at 7, 9).
    QPoint at;
};

void PrintTo(const PlacementRow& r, std::ostream* os)
{
    *os << r.name;
}

class FirstShow : public testing::TestWithParam<PlacementRow> {};

TEST_P(FirstShow, PlacesTheWindow)
{
    const PlacementRow& r = GetParam();
    testApplication();
    registry::ScopedRegistryFile registryFile;
    if (r.stored) {
        registry::TRegIniFile ini(QStringLiteral("Lexaro"));
        for (const auto& [name, value] : {std::pair{"Left", 40}, {"Top", 30}, {"Width", 300}, {"Height", 200}})
            ini.WriteInteger(QStringLiteral("QWidget"), QString::fromLatin1(name), value);
    }
    QWidget form;
    form.setGeometry(7, 9, 300, 200);
    if (r.position != nullptr)
        form.setProperty("Position", QString::fromLatin1(r.position));
    vcl::TFormPlacement placement(&form);
    placement.IniFileName = QStringLiteral("Lexaro");
    // As at the window's show: its native window, and with it the frame, exists already.
    form.winId();
    placement.RestoreFormPlacement();
    form.show();
    const QRect screen = form.screen()->geometry();
    const QRect frame = form.frameGeometry();
    if (r.at == QPoint(0, 0))
        EXPECT_EQ(form.geometry().topLeft(), QPoint(7, 9));
    else if (r.at == QPoint(-1, -1))
        EXPECT_EQ(frame.topLeft(), QPoint(screen.left() + (screen.width() - frame.width()) / 2,
                                          screen.top() + (screen.height() - frame.height()) / 2));
    else
        EXPECT_EQ(frame.topLeft(), r.at);
}

INSTANTIATE_TEST_SUITE_P(
    Placement, FirstShow,
    testing::Values(PlacementRow{"NothingStoredCentresAScreenCentreForm", "poScreenCenter", false, {-1, -1}},
                    PlacementRow{"NothingStoredKeepsTheDesignedPlaceOtherwise", nullptr, false, {0, 0}},
                    PlacementRow{"AStoredPlacementWinsOverTheCentre", "poScreenCenter", true, {40, 30}}),
    [](const auto& info) { return std::string(info.param.name); });

// A form larger than the screen keeps its top left corner on it.
TEST(CentreOnScreen, ALargerFormKeepsItsCornerOnTheScreen)
{
    testApplication();
    QWidget form;
    const QRect screen = form.screen()->geometry();
    form.resize(screen.width() + 100, 100);
    vcl::CentreOnScreen(&form);
    // The frame counts: the platform's, once the form has its native window.
    const QRect frame = form.frameGeometry();
    EXPECT_EQ(frame.topLeft(), QPoint(screen.left(), screen.top() + (screen.height() - frame.height()) / 2));
}

} // namespace
