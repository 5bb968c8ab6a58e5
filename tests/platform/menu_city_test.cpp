// A horizontal bar with drop-down windows: the city list's layout and its keys.
#include <gtest/gtest.h>

#include "menu_fixture.h"

namespace velmo::testing {
namespace {

using platform::MenuChoice;

TEST(MenuBar, BarIsColumns5To74Rows3To5WithItsRegionWindowBelow) {
  MenuBench b(build_city_menu);
  b.menu.select(101);
  ASSERT_EQ(b.choose("").key, kRanOut);
  const auto& s = b.screen();
  EXPECT_EQ(cells(s, 3, 4, 76), "░╦" + rep("═", 68) + "╦░░");
  EXPECT_EQ(cells(s, 4, 5, 74), "║    EUROOPA     AASIA     AAFRIKA     AMEERIKA      MUU MAAILM      ║");
  EXPECT_EQ(cells(s, 5, 5, 74), "╚" + rep("═", 68) + "╝");
  // Only the text of the current bar item is highlighted.
  EXPECT_EQ(attrs(s, 4, 9, 17), "3F 0B 0B 0B 0B 0B 0B 0B 3F");
  EXPECT_EQ(attrs(s, 4, 58, 58), "3F");
  // The bar's shadow: column 75 rows 4-5, row 6 from column 6, partly under the region window.
  EXPECT_EQ(cells(s, 3, 75, 75), "░");
  EXPECT_EQ(cells(s, 4, 75, 76), "█░");
  EXPECT_EQ(cells(s, 5, 75, 76), "█░");
  EXPECT_EQ(cells(s, 6, 5, 7), "░▀▀");
  EXPECT_EQ(cells(s, 6, 21, 76), rep("▀", 55) + "░");
  // EUROOPA: columns 8-20 (longest name + 4), rows 6-23 (16 item rows, row 3 empty).
  EXPECT_EQ(cells(s, 6, 8, 20), "╦" + rep("═", 11) + "╦");
  EXPECT_EQ(cells(s, 7, 8, 20), "║ TARTU     ║");
  EXPECT_EQ(cells(s, 8, 8, 20), "║ TALLINN   ║");
  EXPECT_EQ(cells(s, 9, 8, 20), "║           ║");
  EXPECT_EQ(cells(s, 10, 8, 20), "║ BERLIIN   ║");
  EXPECT_EQ(cells(s, 22, 8, 20), "║ PETERBURG ║");
  EXPECT_EQ(cells(s, 23, 8, 20), "╚" + rep("═", 11) + "╝");
  EXPECT_EQ(attrs(s, 7, 8, 20), "33 0B 0B 0B 0B 0B 0B 0B 0B 0B 0B 0B 33");
  EXPECT_EQ(cells(s, 7, 21, 22), "█░");
  EXPECT_EQ(cells(s, 23, 21, 22), "█░");
  EXPECT_EQ(cells(s, 24, 8, 22), "░" + rep("▀", 13) + "░");
  EXPECT_EQ(row_utf8(s, 1), kTitleLine);
}

TEST(MenuBar, LeftAndRightMoveBetweenRegionWindowsRestoringTheBarShadow) {
  MenuBench b(build_city_menu);
  b.menu.select(101);
  ASSERT_EQ(b.choose("Right").key, kRanOut);
  const auto& s = b.screen();
  EXPECT_EQ(b.menu.open_count(), 2);
  EXPECT_EQ(b.menu.current_code(), 118);
  EXPECT_EQ(attrs(s, 4, 22, 26), "0B 0B 0B 0B 0B");
  EXPECT_EQ(attrs(s, 4, 10, 10), "3F");
  // The EUROOPA window is gone: the bar's shadow and the shade are back.
  EXPECT_EQ(cells(s, 6, 5, 18), "░" + rep("▀", 13));
  EXPECT_EQ(cells(s, 6, 19, 28), "╦" + rep("═", 8) + "╦");
  for (int r = 7; r <= 23; ++r) EXPECT_EQ(cells(s, r, 8, 18), rep("░", 11)) << "row " << r;
  EXPECT_EQ(cells(s, 7, 19, 30), "║ PEKING ║█░");
  EXPECT_EQ(cells(s, 24, 8, 22), rep("░", 15));
}

struct BarCase {
  const char* script;
  MenuChoice expected;
};

class MenuBarKeys : public ::testing::TestWithParam<BarCase> {};

TEST_P(MenuBarKeys, EndTheChoiceWithTheExpectedCodeAndKey) {
  MenuBench b(build_city_menu);
  b.menu.select(101);
  const MenuChoice got = b.choose(GetParam().script);
  EXPECT_EQ(got.code, GetParam().expected.code);
  EXPECT_EQ(got.key, GetParam().expected.key);
}

INSTANTIATE_TEST_SUITE_P(
    CityList, MenuBarKeys,
    ::testing::Values(
        BarCase{"Enter", {101, 13}}, BarCase{"Down Down Enter", {103, 13}},  // row 3 is no item
        BarCase{"Up Enter", {115, 13}}, BarCase{"Right Enter", {118, 13}},
        BarCase{"Left Enter", {153, 13}},  // wraps to MUU MAAILM
        BarCase{"Ctrl+D Enter", {118, 13}}, BarCase{"Ctrl+S Enter", {153, 13}},
        BarCase{"Right Right Right Right Right Enter", {101, 13}}, BarCase{"Left Left Down Enter", {149, 13}},
        BarCase{"Down Right Left Enter", {102, 13}},  // each window keeps its current item
        BarCase{"Esc Esc", {91, 27}}, BarCase{"Esc RightClick", {91, 238}}, BarCase{"Right Esc Esc", {92, 27}},
        BarCase{"Esc Enter Enter", {101, 13}}, BarCase{"Esc Right Down Enter", {118, 13}},
        BarCase{"Esc Right Right Up Down Enter", {134, 13}},  // Up opens, Down moves
        BarCase{"Esc Ctrl+D Ctrl+D Ctrl+X Enter", {133, 13}}, BarCase{"Esc End Home Enter Enter", {101, 13}},
        BarCase{"Esc a Enter", {118, 13}}, BarCase{"Esc m Enter", {153, 13}},
        BarCase{"Esc Right Right Right Right Right Right Down Enter", {118, 13}},
        BarCase{"LeftClick@23,4 Enter", {101, 13}},  // the bar is not the innermost window
        BarCase{"Esc LeftClick@23,4 Enter", {118, 13}},
        BarCase{"Esc LeftClick@18,4 LeftClick@60,4 Down Enter", {158, 13}},  // between texts: nothing
        BarCase{"LeftClick@12,10", {103, 13}}, BarCase{"BothClick F1 Enter", {101, 13}}));

}  // namespace
}  // namespace velmo::testing
