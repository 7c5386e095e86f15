// The board on a screen of fractional scale (this program runs with QT_SCALE_FACTOR at 1.25,
// 1.5 and 3): its grid lines stay thin and grey, every one as wide as the next, and never
// look like a wire. At 125 % they were drawn black, at 150 % one and two pixels wide in turn.
#include "main_window_fixture.h"
#include "render/grey_runs.h"

namespace lumvar::test {
namespace {

using FractionalScale = MainWindowTest;

TEST_F(FractionalScale, GridLinesStayThinAndGrey) {
    const double scale = board()->devicePixelRatioF();
    ASSERT_NE(scale, 1.0) << "run with QT_SCALE_FACTOR";
    // Wires across the lines near the top; the last rows and columns are empty.
    loadPlan(R"(
        ┌ E R ┐
        │ A ─ ┤
        └ V ─ ┘
    )");
    QImage img = board()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    img.setDevicePixelRatio(1);
    const int width = std::max(1, static_cast<int>(std::floor(scale)));
    const int middle = static_cast<int>((28 * CellPitch + CellSize / 2) * scale);
    for (bool across : {true, false}) {
        const auto runs = greyRuns(img, across, middle);
        ASSERT_EQ(runs.size(), static_cast<size_t>(Circuit::Columns - 1)) << across;
        for (const auto& [start, length] : runs) {
            EXPECT_EQ(length, width) << "at " << start;
            if (length <= 0) continue;
            // Grey all along, also where the wires cross.
            int other = 0;
            const int n = across ? img.height() : img.width();
            for (int i = 0; i < n; ++i)
                other += (across ? img.pixel(start, i) : img.pixel(i, start)) != GridLineColor;
            EXPECT_EQ(other, 0) << "line at " << start;
        }
    }
}

}  // namespace
}  // namespace lumvar::test
