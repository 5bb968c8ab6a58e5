// The main menu as the user sees and drives it.
#include "shell/main_menu.h"

#include "astro/time_base.h"

#include <gtest/gtest.h>

#include <tuple>

#include "platform/cp437.h"
#include "shell/program_fixture.h"

namespace velmo::shell {
namespace {

using testing::attrs;
using testing::cells;
using testing::ProgramFixture;

std::string utf8(std::string_view cp437) { return platform::cp437_to_utf8(cp437); }

// The two status lines of an observer: 40 characters, the label, the text flush right.
void expect_status_lines(astro::Observer o) {
  astro::Sky sky;
  astro::recompute_positions(o, sky, false);
  const std::string date = date_status_line(sky), place = place_status_line(sky);
  ASSERT_EQ(date.size(), 40u) << date;
  ASSERT_EQ(place.size(), 40u) << place;
  // The label field takes 9 characters and the text is pushed to the right edge of the other 31. A
  // text of 28 characters gets three blanks in front, and the line is 40 long in all.
  EXPECT_EQ(date, "AEG:     " + std::string(31 - sky.date_line.size(), ' ') + sky.date_line);
  EXPECT_EQ(place, "KOHT:    " + std::string(31 - sky.place_line.size(), ' ') + sky.place_line);
}

TEST(MainMenu, StatusLinesAreFortyCharactersFlushRightForEveryDate) {
  const int last_day[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int year : {1900, 1993, 2099})
    for (int month = 1; month <= 12; ++month)
      for (int day : {1, 9, 10, last_day[month - 1]})
        for (int hour : {0, 9, 10, 23})
          for (int minute : {0, 9, 59}) {
            astro::Observer o;
            o.year = year, o.month = month, o.day = day, o.hour = hour, o.minute = minute;
            expect_status_lines(o);
            // An ASSERT inside the helper leaves only the helper. Without this check the loops
            // would run on and report the same mistake for the remaining combinations.
            if (::testing::Test::HasFatalFailure()) return;
          }
}

TEST(MainMenu, StatusLinesAreFortyCharactersFlushRightForEveryPlace) {
  struct Angle {
    int deg, min;
  };
  // The pair 0, -30 has its sign in the minutes alone, so code that looked only at the degrees
  // would lose it. The poles, 180 degrees and single-digit values bring in the shortest and
  // longest numbers.
  const Angle lats[] = {{0, 0}, {0, -30}, {9, 5}, {58, 23}, {-33, -52}, {89, 59}, {90, 0}, {-90, 0}};
  const Angle lons[] = {{0, 0}, {0, -30}, {26, 45}, {-71, 0}, {179, 59}, {-180, 0}, {180, 0}};
  for (const Angle& lat : lats)
    for (const Angle& lon : lons)
      for (int zone : {-12, -5, 0, 2, 12}) {
        astro::Observer o;
        o.lat_deg = lat.deg, o.lat_min = lat.min, o.lon_deg = lon.deg, o.lon_min = lon.min, o.zone = zone;
        expect_status_lines(o);
        if (::testing::Test::HasFatalFailure()) return;
      }
  astro::Observer start;
  start.zone = 2;
  astro::Sky sky;
  astro::recompute_positions(start, sky, false);
  // At the start place the place text has 28 characters: three spaces after the label.
  EXPECT_EQ(utf8(place_status_line(sky)), "KOHT:       58°23'pl  26°45'ip  (GMT+02)");
}

TEST(MainMenu, RootWindowOverTheMainScreen) {
  ProgramFixture f;
  // An empty script runs out at once, so the screen is the first drawing with no key handled.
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
  // The 40 characters of a line's text fill columns 36 to 75, with one blank on each side before
  // the frame in columns 34 and 77.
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
  // The texts are CP437, one byte for each cell, so their size is their width on the screen. A
  // text of another length would break the flush right edge when a switch or a status line is
  // rewritten.
  for (std::int32_t c : {15, 16, 17, 18, 19, 20, 21, 22, 11, 10, 9})
    EXPECT_EQ(f.program.main_menu.text_of(c).size(), 40u) << c;
}

TEST(MainMenu, ToggleTwiceRestoresTheSwitchAndItsText) {
  ProgramFixture f;
  const std::string before = f.program.main_menu.text_of(15);
  toggle_switch(f.program, 15);
  EXPECT_FALSE(f.program.model.options.show_planets);
  // The state always takes the last 13 characters: "mitte n\x84idata" fills them, and the shorter
  // "n\x84idata" gets six blanks in front, so no letters of the longer text remain after switching
  // back.
  EXPECT_EQ(f.program.main_menu.text_of(15), "PLANEEDID:                 mitte n\x84idata");
  toggle_switch(f.program, 15);
  EXPECT_TRUE(f.program.model.options.show_planets);
  EXPECT_EQ(f.program.main_menu.text_of(15), before);
  EXPECT_EQ(before, "PLANEEDID:                       n\x84idata");
}

TEST(MainMenu, EverySwitchCodeFlipsItsOwnOptionAndTwiceRestoresIt) {
  ProgramFixture f;
  model::DisplayOptions& o = f.program.model.options;
  for (std::int32_t c = 15; c <= 22; ++c) {
    // This copy keeps the options from before the toggle, while `o` refers to the live ones and
    // changes with it.
    model::DisplayOptions before = o;
    const std::string text = f.program.main_menu.text_of(c);
    const bool was = switch_for_code(o, c);
    toggle_switch(f.program, c);
    EXPECT_NE(switch_for_code(o, c), was) << c;
    const std::string toggled = f.program.main_menu.text_of(c);
    EXPECT_EQ(toggled.substr(0, 27), text.substr(0, 27)) << c;  // the label stays
    EXPECT_EQ(toggled.substr(27), std::string(was ? "mitte n\x84idata" : "      n\x84idata")) << c;
    // Catches two codes wired to one option, or a toggle that touches a neighbour. Checking only
    // the switch's own value would miss both.
    for (std::int32_t other = 15; other <= 22; ++other) {
      if (other == c) continue;
      EXPECT_EQ(switch_for_code(o, other), switch_for_code(before, other)) << c << " " << other;
    }
    toggle_switch(f.program, c);
    EXPECT_EQ(switch_for_code(o, c), was) << c;
    EXPECT_EQ(f.program.main_menu.text_of(c), text) << c;
  }
}

TEST(MainMenu, SwitchChosenFromTheOptionsWindowStaysCurrent) {
  ProgramFixture f;
  EXPECT_EQ(f.run_main_loop("u p"), 3);  // "p" picks the first P item, PLANEEDID
  EXPECT_FALSE(f.program.model.options.show_planets);
  EXPECT_EQ(cells(f.screen(), 11, 35, 76), " PLANEEDID:                 mitte näidata ");
  EXPECT_EQ(attrs(f.screen(), 11, 36, 36), "05");
}

// "t" opens the star-limit window from the options, and each case picks one of its three items: by
// first letter, by moving down, or by "m". The limit is 4 from the start, so the first case shows
// that choosing the present setting again keeps it.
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
    EXPECT_EQ(f.program.model.options.star_limit, c.limit) << c.keys;
    EXPECT_EQ(f.program.main_menu.text_of(11), std::string("T\x8E"
                                                           "HED:                    ") +
                                                   c.ending);
    // The star-limit window closed; the options window is current with item 11 current.
    EXPECT_EQ(cells(f.screen(), 10, 35, 76), " " + utf8(f.program.main_menu.text_of(11)) + " ");
    EXPECT_EQ(attrs(f.screen(), 10, 36, 36), "05") << c.keys;
  }
}

TEST(MainMenu, EscClosesOnlyTheOptionsWindowAndAtTheRootChangesNothing) {
  ProgramFixture f, root_at_item_5;
  EXPECT_EQ(f.run_main_loop("u Esc"), 3);
  // Four steps down from the first item reach the fifth, the one "u" picks. Both programs should
  // therefore end with the same root window, and the attributes are compared as well because a
  // leftover colour would not show in the text.
  EXPECT_EQ(root_at_item_5.run_main_loop("Down Down Down Down"), 3);
  EXPECT_EQ(f.program.main_menu.open_count(), 1);
  // The options window is gone without a trace; the root shows UUED LÄHTEANDMED current.
  EXPECT_EQ(f.screen().to_utf8(), root_at_item_5.screen().to_utf8());
  EXPECT_EQ(f.screen().attributes_hex(), root_at_item_5.screen().attributes_hex());

  ProgramFixture before, after;
  EXPECT_EQ(before.run_main_loop("Down"), 3);
  // With only the root open, neither Esc nor a right click has a window to close. The current item
  // must stay on the second line and no choice may be recorded.
  EXPECT_EQ(after.run_main_loop("Down Esc Esc RightClick"), 3);
  EXPECT_EQ(after.program.last_choice, 0);
  EXPECT_EQ(after.screen().to_utf8(), before.screen().to_utf8());
  EXPECT_EQ(after.screen().attributes_hex(), before.screen().attributes_hex());
  EXPECT_EQ(after.program.main_menu.current_code(), 2);
  const astro::Observer& a = after.program.model.observer;
  const astro::Observer& b = before.program.model.observer;
  EXPECT_EQ(std::make_tuple(a.year, a.month, a.day, a.hour, a.minute, a.zone, a.place_name),
            std::make_tuple(b.year, b.month, b.day, b.hour, b.minute, b.zone, b.place_name));
}

TEST(MainMenu, PlaceAndStarLimitWindowsOverTheOptions) {
  ProgramFixture f;
  EXPECT_EQ(f.run_main_loop("u k"), 3);
  const auto& s = f.screen();
  EXPECT_EQ(cells(s, 9, 43, 74), " ╔════════KOHA VALIK:════════╗  ");
  EXPECT_EQ(cells(s, 10, 44, 73), "║ Koordinaatide järgi       ║█");
  EXPECT_EQ(cells(s, 11, 44, 73), "║ Etteantud linnade hulgast ║█");
  EXPECT_EQ(cells(s, 12, 44, 73), "╚═══════════════════════════╝█");
  // The shadow row starts one column right of the window, in column 45, so the V in column 44 and
  // the t in column 74 are letters of the options line beneath, still visible.
  EXPECT_EQ(cells(s, 13, 44, 74), "V▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀t");
  EXPECT_EQ(attrs(s, 9, 44, 53), "33 33 33 33 33 33 33 33 33 3F");
  EXPECT_EQ(attrs(s, 10, 44, 46), "33 0B 0B");
  EXPECT_EQ(attrs(s, 11, 71, 73), "3F 33 00");
  EXPECT_EQ(attrs(s, 8, 36, 36), "05");  // the place line stays current under it
  EXPECT_EQ(cells(s, 1, 1, 80), utf8(f.program.title_line));

  ProgramFixture g;
  EXPECT_EQ(g.run_main_loop("u t"), 3);
  const auto& t = g.screen();
  EXPECT_EQ(cells(t, 11, 46, 73), "╔════TÄHED VELMORAATIL:════╗");
  EXPECT_EQ(cells(t, 12, 46, 74), "║  näidata heleduseni 3.5  ║█");
  EXPECT_EQ(cells(t, 13, 46, 74), "║  näidata heleduseni 1.5  ║█");
  EXPECT_EQ(cells(t, 14, 46, 74), "║  mitte näidata           ║█");
  EXPECT_EQ(cells(t, 15, 46, 74), "╚══════════════════════════╝█");
  // The D in column 45 ends "MõTTELISED" on the options line beneath, and the a in column 75 ends
  // its "näidata". Both lie outside the shadow and must survive it.
  EXPECT_EQ(cells(t, 16, 45, 75), "D ▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀a");  // columns 47-74
  EXPECT_EQ(attrs(t, 12, 46, 48), "33 0B 0B");
  EXPECT_EQ(attrs(t, 13, 46, 48), "33 3F 3F");
  EXPECT_EQ(attrs(t, 10, 36, 36), "05");  // the star-limit line current under it
}

TEST(MainMenu, AfterAViewTheMainScreenIsDrawnAnewWithTheChosenItemCurrent) {
  ProgramFixture f;
  // "t" picks the third root item, whose view Esc leaves. Two steps down in a fresh program reach
  // the same item without any view, so a difference between the screens would be something the
  // view left behind.
  EXPECT_EQ(f.run_main_loop("t Esc"), 3);
  ProgramFixture fresh;
  EXPECT_EQ(fresh.run_main_loop("Down Down"), 3);
  EXPECT_EQ(f.screen().to_utf8(), fresh.screen().to_utf8());
  EXPECT_EQ(f.screen().attributes_hex(), fresh.screen().attributes_hex());
}

TEST(MainMenu, AllOkClosesTheOptionsAndTheNextOpeningStartsAtTheDateLine) {
  ProgramFixture f;
  // End jumps to the closing line of the options and Enter accepts it. The background pattern in
  // row 7 then shows that the window is gone.
  EXPECT_EQ(f.run_main_loop("u Down Down Down End Enter"), 3);
  EXPECT_EQ(cells(f.screen(), 7, 34, 40), "░░░░░░░");
  EXPECT_EQ(attrs(f.screen(), 9, 7, 7), "0D");  // "UUED LÄHTEANDMED" current
  ProgramFixture g;
  // The second Enter falls on the root item that is still current and opens the options again. Had
  // the window kept its old position, the closing line would be current instead of the date line.
  EXPECT_EQ(g.run_main_loop("u End Enter Enter"), 3);
  EXPECT_EQ(attrs(g.screen(), 7, 36, 36), "05");  // date line current again
}

TEST(MainMenu, QuitEndsWithStatusZeroAndAClearedScreen) {
  ProgramFixture f;
  EXPECT_EQ(f.run_main_loop("End Enter"), 0);
  for (int r = 1; r <= 25; ++r) {
    EXPECT_EQ(cells(f.screen(), r, 1, 80), std::string(80, ' ')) << r;
    EXPECT_EQ(attrs(f.screen(), r, 1, 80).find_first_not_of("07 "), std::string::npos) << r;
  }
  EXPECT_EQ(f.screen().attribute(), 0x07);
}

TEST(MainMenu, NoOtherKeyOrClickEndsTheProgram) {
  ProgramFixture f;
  // Row 10 holds VÄLJA, the item that does end the program. The clicks in that row hit the left
  // frame in column 6 and column 27, past the right frame in column 25, so they must not count as
  // choosing it.
  EXPECT_EQ(f.run_main_loop("Esc RightClick BothClick F1 F2 F10 Tab Space Backspace Ins Del PgUp PgDn x 6 "
                            "Left Right Esc Esc LeftClick@1,1 LeftClick@6,10 LeftClick@27,10 Ctrl+C Ctrl+A "
                            "Ctrl+Y Ctrl+Q Ctrl+Q Esc Esc"),
            3);
}

TEST(MainMenu, MouseLeftClickChoosesAnItemAndRightClickActsAsEsc) {
  ProgramFixture f;
  // Clicks are given as column, row: row 9 is the fifth root item, and column 10 lies inside its
  // text.
  EXPECT_EQ(f.run_main_loop("LeftClick@10,9"), 3);  // "UUED LÄHTEANDMED" opens the options
  EXPECT_EQ(cells(f.screen(), 7, 36, 39), "AEG:");
  ProgramFixture g;
  EXPECT_EQ(g.run_main_loop("LeftClick@10,9 RightClick"), 3);
  EXPECT_EQ(cells(g.screen(), 7, 34, 40), "░░░░░░░");
}

}  // namespace
}  // namespace velmo::shell
