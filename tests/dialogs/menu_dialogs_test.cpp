// The dialogs as the main menu runs them: codes 10 and 12 from the options window, code 2
// from the root, and the menu state each leaves behind.
#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "platform/cp437.h"
#include "shell/main_menu.h"

namespace velmo::dialogs {
namespace {

using testing::cells;
using testing::ProgramFixture;

// "░" takes three bytes in UTF-8, so it is appended n times and not filled in as a single char;
// shade(33) is 99 bytes long.
std::string shade(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "░";
  return s;
}

// Rows are compared as text over columns 1 to 33, so a single cell left over from a box makes the
// result false. Colours are not looked at.
bool dialog_area_clear(const platform::TextScreen& s) {
  for (int row = 18; row <= 21; ++row)
    if (cells(s, row, 1, 33) != shade(33)) return false;
  return true;
}

struct MenuRun {
  MenuRun() : start(f.program.model.observer) {}
  ProgramFixture f{{1997, 5, 1, 14, 30}};
  // Copied before any key runs, as the reference for "nothing changed". Members are initialised in
  // the order they are declared, so f has to stay above start.
  astro::Observer start;
};

TEST(MenuDialogs, DateAndTimeFromTheOptionsWindowRenewTheDateLine) {
  MenuRun m;
  // Status 3 means the script ran out of keys while the program still waited for one, so the
  // checks below see a menu that is still running.
  ASSERT_EQ(m.f.run_main_loop("u a \"02.06.1998\" Enter \"01.02\" Enter \"-05\" Enter"), 3);
  const astro::Observer& o = m.f.program.model.observer;
  EXPECT_EQ((std::tuple{o.day, o.month, o.year, o.hour, o.minute, o.zone}), (std::tuple{2, 6, 1998, 1, 2, -5}));
  EXPECT_EQ(o.place_name, "TARTU");
  // The options window stays open with the date line current and renewed.
  EXPECT_EQ(m.f.program.main_menu.open_count(), 2);
  EXPECT_EQ(m.f.program.main_menu.current_code(), shell::code::date_time);
  EXPECT_EQ(cells(m.f.screen(), 7, 36, 75), platform::cp437_to_utf8(shell::date_status_line(m.f.program.model.sky)));
  EXPECT_NE(m.f.program.model.sky.date_line.find("1998"), std::string::npos);
  EXPECT_TRUE(dialog_area_clear(m.f.screen()));
}

TEST(MenuDialogs, CoordinatesCloseThePlaceWindowAndRenewThePlaceLine) {
  MenuRun m;
  // The last Enter takes the offered zone: -118°07' is -118.12 degrees, divided by 15 gives -7.87,
  // which rounds to -8.
  ASSERT_EQ(m.f.run_main_loop("u k k \"-33°52'\" Enter \"-118°07'\" Enter Enter"), 3);
  const astro::Observer& o = m.f.program.model.observer;
  EXPECT_EQ((std::tuple{o.lat_deg, o.lat_min, o.lon_deg, o.lon_min, o.zone}), (std::tuple{-33, -52, -118, -7, -8}));
  EXPECT_EQ(o.place_name, "");
  EXPECT_EQ(m.f.program.main_menu.open_count(), 2);
  EXPECT_EQ(m.f.program.main_menu.current_code(), shell::code::place);
  EXPECT_EQ(cells(m.f.screen(), 8, 36, 75), platform::cp437_to_utf8(shell::place_status_line(m.f.program.model.sky)));
  EXPECT_TRUE(dialog_area_clear(m.f.screen()));
}

TEST(MenuDialogs, EscInADialogReturnsToTheOptionsWindowWithNothingChanged) {
  // In the second script +13 is refused as a zone; the Enter after it only closes the message, and
  // Esc then drops the date and time steps already accepted. The fourth script cancels in the
  // longitude step with a latitude already accepted.
  for (const char* keys :
       {"u a Esc", "u a Enter Enter \"+13\" Enter Enter Esc", "u k k Esc", "u k k \"+00°00'\" Enter RightClick"}) {
    MenuRun m;
    ASSERT_EQ(m.f.run_main_loop(keys), 3) << keys;
    EXPECT_EQ(testing::observer_fields(m.f.program.model.observer), testing::observer_fields(m.start)) << keys;
    EXPECT_EQ(m.f.program.main_menu.open_count(), 2) << keys;  // the place window is closed
    EXPECT_TRUE(dialog_area_clear(m.f.screen())) << keys;
  }
}

TEST(MenuDialogs, YearDialogBeforeTheCalendarAndTheMomentComesBack) {
  struct Case {
    const char* keys;
    int last_choice;
    int open_windows;
  } cases[] = {
      // The calendar walks the date through its year; Esc leaves it.
      {"m \"2001\" Enter Esc", 2, 1},
      {"m \"2100\" Enter x \"1950\" Enter Esc", 2, 1},
      {"m Esc", 0, 1},
      {"m \"2001\" RightClick", 0, 1},
  };
  for (const Case& c : cases) {
    MenuRun m;
    ASSERT_EQ(m.f.run_main_loop(c.keys), 3) << c.keys;
    const shell::Program& p = m.f.program;
    // In these runs last_choice is 2 once a year has been accepted, also after a refused 2100, and
    // 0 when the year dialog is cancelled.
    EXPECT_EQ(p.last_choice, c.last_choice) << c.keys;
    EXPECT_EQ(p.main_menu.open_count(), c.open_windows) << c.keys;
    EXPECT_EQ(testing::observer_fields(p.model.observer), testing::observer_fields(m.start)) << c.keys;
    EXPECT_TRUE(dialog_area_clear(m.f.screen())) << c.keys;
  }
}

}  // namespace
}  // namespace velmo::dialogs
