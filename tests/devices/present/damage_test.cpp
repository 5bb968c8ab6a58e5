/*
 * Compares two screens or two frames and gives the one rectangle, in frame pixels, that encloses
 * every difference. Text is compared by cell, graphics by whole rows, and unite joins two such
 * rectangles.
 */
#include "devices/present/damage.h"

#include <gtest/gtest.h>

namespace velmo::platform::present {
namespace {

TEST(Damage, ChangedCellsAreBoundedInFramePixels) {
  TextScreen a, b;
  EXPECT_TRUE(empty(changed_cells(a, b)));
  b.put(3, 2, {'x', 0x07});
  EXPECT_EQ(changed_cells(a, b), (Rect{16, 16, 8, 16}));
  b.put(80, 25, {' ', 0x70});  // an attribute alone is a change
  // The cell at 80, 25 ends at pixel 640, 400, so from 16, 16 the box measures 624 by 384.
  EXPECT_EQ(changed_cells(a, b), (Rect{16, 16, 624, 384}));
}

TEST(Damage, TheCursorMovingAloneChangesNoCell) {
  // The device adds the cursor's old and new cells itself.
  TextScreen a, b;
  b.cursor_to(40, 12);
  b.hide_cursor();
  EXPECT_TRUE(empty(changed_cells(a, b)));
}

TEST(Damage, ChangedRowsSpanTheFrameWidth) {
  Frame a(640, 480), b(640, 480);
  EXPECT_TRUE(empty(changed_rows(a, b)));
  b.at(639, 7) = 3;
  b.at(0, 300) = 15;
  // Rows 7 to 300, both included, are 294.
  EXPECT_EQ(changed_rows(a, b), (Rect{0, 7, 640, 294}));
}

TEST(Damage, AnotherSizeOrColourModelIsAllChanged) {
  const Frame vga(640, 480), ega(640, 350), herc(720, 348, true), herc_colour(720, 348);
  EXPECT_EQ(changed_rows(vga, ega), (Rect{0, 0, 640, 350}));
  // Equal sizes here; only the colour model differs.
  EXPECT_EQ(changed_rows(herc_colour, herc), (Rect{0, 0, 720, 348}));
}

TEST(Damage, UniteKeepsBothAndIgnoresEmptyOnes) {
  EXPECT_EQ(unite({8, 16, 8, 16}, {0, 384, 8, 16}), (Rect{0, 16, 16, 384}));
  EXPECT_EQ(unite({}, {8, 16, 8, 16}), (Rect{8, 16, 8, 16}));
  EXPECT_EQ(unite({8, 16, 8, 16}, {}), (Rect{8, 16, 8, 16}));
}

}  // namespace
}  // namespace velmo::platform::present
