// The sky map in an 80x25 terminal without pixel graphics: every word the
// picture writes, but the explanation, stands in the cells as text.
#include <gtest/gtest.h>

#include "devices/terminal/cell_picture.h"
#include "support/readable_words.h"
#include "support/settled_frame.h"

namespace velmo {
namespace {

using platform::terminal::CellDetail;

TEST(SkyMapInCells, EveryLabelHeaderLegendAndKeyRowCanBeRead) {
  const platform::Frame frame = testing::settled_frame("Enter");
  ASSERT_EQ(frame.width, 640);
  // The explanation paragraph below the legend is left out: it has more words than the cells hold.
  const auto explanation = [](const platform::FrameText& t) { return t.top >= 428 && t.right < 360; };
  for (const CellDetail detail : {CellDetail::half, CellDetail::quadrant, CellDetail::sextant}) {
    const auto grid = platform::terminal::compose_cell_picture(frame, 80, 25, detail);
    testing::expect_texts_readable(frame, grid, explanation, 45);
  }
}

}  // namespace
}  // namespace velmo
