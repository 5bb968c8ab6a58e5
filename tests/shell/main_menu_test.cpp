// The main menu as the user sees and drives it.
#include "shell/main_menu.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "shell/program_fixture.h"

namespace velmo::shell {
namespace {

using testing::attrs;
using testing::cells;
using testing::ProgramFixture;

std::string utf8(std::string_view cp437) { return platform::cp437_to_utf8(cp437); }

TEST(MainMenu, StatusLinesAreFortyCharactersFlushRight) {
  struct Case {
    int y, m, d, h, n, zone, lat_d, lat_m, lon_d, lon_m;
  } cases[] = {
      {1993, 3, 21, 12, 0, 2, 58, 23, 26, 45},    {2099, 12, 31, 23, 59, -12, -90, 0, -180, 0},
      {1900, 1, 1, 0, 0, 12, 0, -30, 0, -30},     {1996, 9, 9, 9, 5, 0, -33, -52, -71, 0},
      {1999, 11, 30, 10, 10, -5, 89, 59, 179, 59}, {2000, 5, 1, 1, 1, 3, 90, 0, 180, 0},
  };
  for (const Case& c : cases) {
    astro::Observer o;
    o.year = c.y, o.month = c.m, o.day = c.d, o.hour = c.h, o.minute = c.n, o.zone = c.zone;
    o.lat_deg = c.lat_d, o.lat_min = c.lat_m, o.lon_deg = c.lon_d, o.lon_min = c.lon_m;
    astro::Sky sky;
    astro::recompute_positions(o, sky, false);
    const std::string date = date_status_line(sky), place = place_status_line(sky);
    EXPECT_EQ(date.size(), 40u) << date;
    EXPECT_EQ(place.size(), 40u) << place;
    EXPECT_EQ(date.substr(0, 9), "AEG:     ");
    EXPECT_EQ(place.substr(0, 9), "KOHT:    ");
    EXPECT_EQ(date.substr(40 - sky.date_line.size()), sky.date_line);
    EXPECT_EQ(place.substr(40 - sky.place_line.size()), sky.place_line);
  }
  astro::Observer start;
  start.zone = 2;
  astro::Sky sky;
  astro::recompute_positions(start, sky, false);
  EXPECT_EQ(utf8(place_status_line(sky)), "KOHT:       58°23'pl  26°45'ip  (GMT+02)");
}

TEST(MainMenu, RootWindowOverTheMainScreen) {
  ProgramFixture f;
  EXPECT_EQ(f.run_main_loop(""), 3);
  const auto& s = f.screen();
  EXPECT_EQ(cells(s, 1, 1, 80), utf8(f.program.title_line));
  EXPECT_EQ(attrs(s, 1, 1, 2), "70 70");
  EXPECT_EQ(cells(s, 4, 6, 25), "╔══════════════════╗");
  EXPECT_EQ(cells(s, 5, 6, 25), "║ VELMORAATI       ║");
  EXPECT_EQ(cells(s, 9, 6, 25), "║ UUED LÄHTEANDMED ║");
  EXPECT_EQ(cells(s, 10, 6, 25), "║ VÄLJA            ║");
  EXPECT_EQ(attrs(s, 5, 7, 8), "0D 0D");  // current item
  EXPECT_EQ(attrs(s, 6, 7, 8), "5F 5F");
  EXPECT_EQ(attrs(s, 4, 6, 6), "55");
  EXPECT_EQ(cells(s, 11, 6, 6), "╚");
  EXPECT_EQ(cells(s, 11, 25, 25), "╝");
  EXPECT_EQ(cells(s, 24, 1, 3), "░░░");
  EXPECT_EQ(attrs(s, 25, 1, 1), "70");
}

TEST(MainMenu, OptionsWindowShowsStatusLinesAndSwitches) {
  ProgramFixture f;
  EXPECT_EQ(f.run_main_loop("u"), 3);
  const auto& s = f.screen();
  EXPECT_EQ(cells(s, 7, 34, 77), "║ AEG:         21. Märts 1993   kell 12.00 ║");
  EXPECT_EQ(cells(s, 8, 34, 77), "║ KOHT:       58°23'pl  26°45'ip  (GMT+02) ║");
  EXPECT_EQ(cells(s, 9, 35, 76), std::string(42, ' '));
  EXPECT_EQ(cells(s, 10, 35, 76), " TÄHED:                    heleduseni 3.5 ");
  EXPECT_EQ(cells(s, 11, 35, 76), " PLANEEDID:                       näidata ");
  EXPECT_EQ(cells(s, 15, 35, 76), " TÄHTKUJUDE NIMED:          mitte näidata ");
  EXPECT_EQ(cells(s, 16, 35, 76), " MõTTELISED JOONED:               näidata ");
  EXPECT_EQ(cells(s, 17, 35, 76), " PLANEEDID PÄEVAL:          mitte näidata ");
  EXPECT_EQ(cells(s, 18, 35, 76), " TÄHED PÄEVAL:              mitte näidata ");
  EXPECT_EQ(cells(s, 19, 35, 76), "                  KõIK OK                 ");
  EXPECT_EQ(cells(s, 20, 34, 34), "╚");
  EXPECT_EQ(cells(s, 20, 77, 77), "╝");
  EXPECT_EQ(attrs(s, 7, 36, 37), "05 05");  // the date line is current
  EXPECT_EQ(attrs(s, 8, 36, 37), "07 07");
  EXPECT_EQ(attrs(s, 6, 34, 35), "00 00");  // frame colour
  for (std::int32_t c : {15, 16, 17, 18, 19, 20, 21, 22, 11, 10, 9})
    EXPECT_EQ(f.program.main_menu.text_of(c).size(), 40u) << c;
}

TEST(MainMenu, ToggleTwiceRestoresTheSwitchAndItsText) {
  ProgramFixture f;
  const std::string before = f.program.main_menu.text_of(15);
  toggle_switch(f.program, 15);
  EXPECT_FALSE(f.program.options.show_planets);
  EXPECT_EQ(f.program.main_menu.text_of(15), "PLANEEDID:                 mitte n\x84idata");
  toggle_switch(f.program, 15);
  EXPECT_TRUE(f.program.options.show_planets);
  EXPECT_EQ(f.program.main_menu.text_of(15), before);
  EXPECT_EQ(before, "PLANEEDID:                       n\x84idata");
}

TEST(MainMenu, EverySwitchCodeFlipsItsOwnOption) {
  ProgramFixture f;
  for (std::int32_t c = 15; c <= 22; ++c) {
    const bool was = switch_for_code(f.program.options, c);
    toggle_switch(f.program, c);
    EXPECT_NE(switch_for_code(f.program.options, c), was) << c;
  }
  // Every switch flipped exactly once.
  const DisplayOptions& o = f.program.options;
  EXPECT_FALSE(o.show_planets || o.show_milky_way || o.show_other_bodies || o.show_body_names || o.show_sky_lines);
  EXPECT_TRUE(o.show_constellation_names && o.show_stars_by_day && o.show_planets_by_day);
}

TEST(MainMenu, SwitchChosenFromTheOptionsWindowStaysCurrent) {
  ProgramFixture f;
  EXPECT_EQ(f.run_main_loop("u p"), 3);  // "p" picks the first P item, PLANEEDID
  EXPECT_FALSE(f.program.options.show_planets);
  EXPECT_EQ(cells(f.screen(), 11, 35, 76), " PLANEEDID:                 mitte näidata ");
  EXPECT_EQ(attrs(f.screen(), 11, 36, 36), "05");
}

TEST(MainMenu, StarLimitItems) {
  struct Case {
    const char* keys;
    int limit;
    const char* ending;
  } cases[] = {
      {"u t n", 4, "heleduseni 3.5"},
      {"u t Down Enter", 2, "heleduseni 1.5"},
      {"u t m", 0, " mitte n\x84idata"},
  };
  for (const Case& c : cases) {
    ProgramFixture f;
    EXPECT_EQ(f.run_main_loop(c.keys), 3) << c.keys;
    EXPECT_EQ(f.program.options.star_limit, c.limit) << c.keys;
    EXPECT_EQ(f.program.options.star_limit_text, c.ending);
    EXPECT_EQ(f.program.main_menu.text_of(11), std::string("T\x8E" "HED:                    ") + c.ending);
    // The star-limit window closed; the options window is current with item 11 current.
    EXPECT_EQ(cells(f.screen(), 10, 35, 76), " " + utf8(f.program.main_menu.text_of(11)) + " ");
    EXPECT_EQ(attrs(f.screen(), 10, 36, 36), "05") << c.keys;
  }
}

TEST(MainMenu, EscClosesOnlyTheOptionsWindowAndAtTheRootChangesNothing) {
  ProgramFixture f;
  EXPECT_EQ(f.run_main_loop("u Esc"), 3);
  EXPECT_EQ(cells(f.screen(), 7, 34, 40), "░░░░░░░");  // options window gone
  EXPECT_EQ(attrs(f.screen(), 9, 7, 7), "0D");        // root with UUED LÄHTEANDMED current
  const std::string before = f.screen().to_utf8();
  const astro::Observer observer = f.program.observer;
  ProgramFixture g;
  EXPECT_EQ(g.run_main_loop("Esc Esc"), 3);
  EXPECT_EQ(g.program.last_choice, 0);
  EXPECT_EQ(g.program.observer.day, observer.day);
  EXPECT_EQ(attrs(g.screen(), 5, 7, 7), "0D");
}

TEST(MainMenu, AllOkClosesTheOptionsAndTheNextOpeningStartsAtTheDateLine) {
  ProgramFixture f;
  EXPECT_EQ(f.run_main_loop("u Down Down Down End Enter"), 3);
  EXPECT_EQ(cells(f.screen(), 7, 34, 40), "░░░░░░░");
  EXPECT_EQ(attrs(f.screen(), 9, 7, 7), "0D");  // "UUED LÄHTEANDMED" current
  ProgramFixture g;
  EXPECT_EQ(g.run_main_loop("u End Enter Enter"), 3);
  EXPECT_EQ(attrs(g.screen(), 7, 36, 36), "05");  // date line current again
}

TEST(MainMenu, QuitEndsWithStatusZeroAndAClearedScreen) {
  ProgramFixture f;
  EXPECT_EQ(f.run_main_loop("End Enter"), 0);
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(cells(f.screen(), r, 1, 80), std::string(80, ' ')) << r;
  EXPECT_EQ(f.screen().attribute(), 0x07);
}

TEST(MainMenu, NoOtherKeyOrClickEndsTheProgram) {
  ProgramFixture f;
  EXPECT_EQ(f.run_main_loop("Esc RightClick BothClick F1 Tab x Left Right Esc Esc LeftClick@1,1 Ctrl+C"), 3);
}

TEST(MainMenu, MouseLeftClickChoosesAnItemAndRightClickActsAsEsc) {
  ProgramFixture f;
  EXPECT_EQ(f.run_main_loop("LeftClick@10,9"), 3);  // "UUED LÄHTEANDMED" opens the options
  EXPECT_EQ(cells(f.screen(), 7, 36, 39), "AEG:");
  ProgramFixture g;
  EXPECT_EQ(g.run_main_loop("LeftClick@10,9 RightClick"), 3);
  EXPECT_EQ(cells(g.screen(), 7, 34, 40), "░░░░░░░");
}

}  // namespace
}  // namespace velmo::shell
