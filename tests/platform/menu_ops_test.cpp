// The kit's operations outside choose: erasing, redrawing, reset, texts and select.
#include <gtest/gtest.h>

#include <random>

#include "menu_fixture.h"

namespace velmo::testing {

// Text and attributes of the whole screen, compared at once.
struct Shot {
  std::string text, attr;
  explicit Shot(const platform::TextScreen& s) : text(s.to_utf8()), attr(s.attributes_hex()) {}
  bool operator==(const Shot&) const = default;
};

void PrintTo(const Shot& shot, std::ostream* os) { *os << "\n" << shot.text; }

namespace {

// The screen a fresh main menu shows after the script.
Shot main_menu_after(const std::string& script) {
  MenuBench b(build_main_menu);
  EXPECT_EQ(b.choose(script).key, kRanOut) << script;
  return Shot(b.screen());
}

TEST(MenuOperations, EraseInnermostAndEraseAllPutBackWhatLayUnder) {
  MenuBench b(build_main_menu);
  const Shot shade(b.screen());
  ASSERT_EQ(b.choose("U T").key, kRanOut);
  ASSERT_EQ(b.menu.open_count(), 3);
  b.menu.erase_innermost();
  EXPECT_EQ(b.menu.open_count(), 2);
  // As if the star-limit window had never been opened over the options window.
  EXPECT_EQ(Shot(b.screen()), main_menu_after("U Down Down"));
  b.menu.erase_all(false);
  EXPECT_EQ(b.menu.open_count(), 0);
  EXPECT_EQ(Shot(b.screen()), shade);  // the help line, the frames and the shadows all gone
  b.menu.erase_innermost();            // nothing open: nothing to do
  EXPECT_EQ(Shot(b.screen()), shade);
}

TEST(MenuOperations, ChooseWithNothingOpenShowsTheRootAloneAtItsCurrentItem) {
  MenuBench b(build_main_menu);
  ASSERT_EQ(b.choose("U T Down").key, kRanOut);
  b.menu.erase_all(false);  // keeps the current items
  ASSERT_EQ(b.choose("").key, kRanOut);
  EXPECT_EQ(b.menu.open_count(), 1);
  EXPECT_EQ(Shot(b.screen()), main_menu_after("Down Down Down Down"));
  EXPECT_EQ(b.choose("Enter Enter Enter").code, 42);  // the options and star-limit windows kept theirs too
  b.menu.erase_all(true);                             // every window back at its first item
  EXPECT_EQ(Shot(b.screen()), Shot(MenuBench(build_main_menu).screen()));
  EXPECT_EQ(b.choose("Enter").code, 1);
  EXPECT_EQ(b.choose("U Down Down Enter Enter").code, 44);
}

TEST(MenuOperations, RedrawPaintsTheOpenWindowsAndTheHelpLineAgain) {
  MenuBench b(build_main_menu);
  ASSERT_EQ(b.choose("U K Down").key, kRanOut);
  const Shot before(b.screen());
  shade_screen(b.screen());  // a view drew the screen behind the menu anew
  for (int c = 1; c <= 80; ++c) b.screen().put(c, 1, {'x', 0x07});
  b.menu.redraw();
  EXPECT_EQ(Shot(b.screen()), before);
}

TEST(MenuOperations, ResetStartsEveryWindowAtItsFirstItemAndClosesTheOthers) {
  MenuBench b(build_main_menu);
  ASSERT_EQ(b.choose("U T Down").key, kRanOut);
  b.menu.reset();
  // The root is at VELMORAATI now, so the windows of UUED LÄHTEANDMED are off the path.
  EXPECT_EQ(b.menu.open_count(), 1);
  EXPECT_EQ(b.menu.current_code(), 1);
  EXPECT_EQ(b.choose("U Down Down Enter Enter").code, 44);
}

TEST(MenuOperations, SetTextKeepsTheLengthOfTheFirstText) {
  MenuBench b(build_main_menu);
  b.menu.set_text(1, "SKY");
  EXPECT_EQ(b.menu.text_of(1), "SKY       ");  // VELMORAATI has 10 characters
  b.menu.set_text(1, "A TEXT FAR LONGER THAN TEN");
  EXPECT_EQ(b.menu.text_of(1), "A TEXT FAR");
  b.menu.set_text(1, "");
  EXPECT_EQ(b.menu.text_of(1), std::string(10, ' '));
  // The status lines were 40 spaces at first: later texts are padded or cut to 40.
  b.menu.set_text(10, "AEG:");
  EXPECT_EQ(b.menu.text_of(10), padded("AEG:", 40));
  b.menu.set_text(10, std::string(45, '#'));
  EXPECT_EQ(b.menu.text_of(10), std::string(40, '#'));
  b.menu.set_text(999, "no such item");  // nothing to change
  EXPECT_EQ(b.menu.text_of(999), "");
  // The window keeps its width: a shorter text does not shrink the root.
  b.menu.set_text(5, "U");
  ASSERT_EQ(b.choose("").key, kRanOut);
  EXPECT_EQ(cells(b.screen(), 9, 6, 25), "║ U                ║");
}

TEST(MenuOperations, SelectOpensThePathToTheItemAndClosesWindowsOffIt) {
  MenuBench b(build_main_menu);
  ASSERT_EQ(b.choose("U T Down").key, kRanOut);
  b.menu.select(12);  // from the star-limit window over to the place window
  EXPECT_EQ(b.menu.open_count(), 3);
  EXPECT_EQ(b.menu.current_code(), 12);
  b.menu.redraw();
  EXPECT_EQ(Shot(b.screen()), main_menu_after("U K"));
  b.menu.select(5);  // an item of the root: its window is not opened
  EXPECT_EQ(b.menu.open_count(), 1);
  b.menu.redraw();
  EXPECT_EQ(Shot(b.screen()), main_menu_after("Down Down Down Down"));
  b.menu.select(999);  // no such item: nothing changes
  EXPECT_EQ(b.menu.open_count(), 1);
  EXPECT_EQ(b.menu.current_code(), 5);
  // The star-limit window kept its current item through all of this.
  EXPECT_EQ(b.choose("Enter Down Enter Enter").code, 42);
}

TEST(MenuOperations, SelectInTheCityBarOpensTheRegionWindowUnderItsItem) {
  MenuBench b(build_city_menu);
  b.menu.select(101);
  ASSERT_EQ(b.choose("Right Right Right Down").key, kRanOut);
  ASSERT_EQ(b.menu.current_code(), 149);
  b.menu.erase_all(false);
  b.menu.select(101);
  EXPECT_EQ(b.menu.open_count(), 2);
  EXPECT_EQ(b.menu.current_code(), 101);
  MenuBench fresh(build_city_menu);
  fresh.menu.select(101);
  ASSERT_EQ(fresh.choose("").key, kRanOut);
  ASSERT_EQ(b.choose("").key, kRanOut);
  EXPECT_EQ(Shot(b.screen()), Shot(fresh.screen()));
  EXPECT_EQ(b.choose("Left Left Enter").code, 149);  // AMEERIKA kept SANTIAGO current
}

// Any walk through a menu leaves it drawn consistently and erasable to the bare screen.
TEST(MenuOperations, RandomWalksRedrawTheSameAndEraseBackToTheScreenUnder) {
  const char* keys[] = {"Up",     "Down",   "Left",   "Right",  "Home",      "End",       "Ctrl+E",
                        "Ctrl+W", "Ctrl+X", "Ctrl+Z", "Ctrl+S", "Ctrl+D",    "Ctrl+Q r",  "Ctrl+Q C",
                        "Esc",    "Enter",  "F1",     "u",      "k",         "t",         "e",
                        "a",      "m",      "n",      "Tab",    "BothClick", "RightClick"};
  std::mt19937 random(1993);
  for (auto build : {build_main_menu, build_city_menu}) {
    for (int walk = 0; walk < 60; ++walk) {
      MenuBench b(build);
      const Shot bare(b.screen());
      if (build == build_city_menu) b.menu.select(101);
      std::string script;
      for (int i = 0; i < 25; ++i) {
        if (random() % 5 == 0)
          script += "LeftClick@" + std::to_string(1 + random() % 80) + "," + std::to_string(1 + random() % 25) + " ";
        else
          script += std::string(keys[random() % std::size(keys)]) + " ";
      }
      b.h.script(script);
      for (int choices = 0; choices < 100; ++choices) {
        platform::MenuChoice c;
        if (b.h.run([&] { c = b.menu.choose(); }) != -1) break;  // the script ran out
        EXPECT_TRUE(c.key == 13 || c.key == 27 || c.key == 238) << script;
        EXPECT_EQ(cells(b.screen(), 1, 1, 80), kTitleLine) << script;
        const Shot drawn(b.screen());
        b.menu.redraw();
        EXPECT_EQ(Shot(b.screen()), drawn) << script;
      }
      b.menu.erase_all(false);
      EXPECT_EQ(Shot(b.screen()), bare) << script;
      if (::testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace velmo::testing
