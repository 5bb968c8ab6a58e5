// The year chart in an 80x25 terminal without pixel graphics: its months, hour
// numbers, legend and key hints stand in the cells as text.
#include <gtest/gtest.h>

#include "devices/terminal/cell_picture.h"
#include "support/readable_words.h"
#include "support/settled_frame.h"

namespace velmo {
namespace {

using platform::terminal::CellDetail;

TEST(CalendarInCells, MonthsHourNumbersLegendAndKeysCanBeRead) {
  const platform::Frame frame = testing::settled_frame("Down Enter Enter");
  ASSERT_EQ(frame.width, 640);
  // The explanation under the chart is left out: its five long lines do not fit in 80 columns.
  const auto explanation = [](const platform::FrameText& t) { return t.top >= 405 && t.top < 460; };
  for (const CellDetail detail : {CellDetail::half, CellDetail::quadrant, CellDetail::sextant}) {
    const auto grid = platform::terminal::compose_cell_picture(frame, 80, 25, detail);
    // 24 months, 50 hour numbers, the title, the year, four place lines, six legend names, T and L, two keys.
    testing::expect_texts_readable(frame, grid, explanation, 90);
  }
}

}  // namespace
}  // namespace velmo
