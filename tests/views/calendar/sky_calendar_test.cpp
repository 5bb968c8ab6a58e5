// The MURSELOKANTIV screen: its passes, the keys and clicks during and after them, the
// options it follows, and the moment the main loop puts back afterwards.
#include "views/calendar/sky_calendar.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "shell/program_fixture.h"
#include "support/harness.h"
#include "views/calendar/calendar_fixture.h"
#include "views/calendar/chart_canvas.h"

namespace velmo::testing {
namespace {

using platform::Frame;

// Pixels of any of the colours inside the chart (logical x 160..595, rows first..last).
int chart_pixels(const Frame& f, std::initializer_list<int> colours, int first_row = 1, int last_row = 365) {
  // Same scale as the logical screen: the largest device coordinate over the logical size, so a
  // 640 pixel wide frame gives 639/640, not 1.
  const double xs = (f.width - 1) / 640.0, ys = (f.height - 1) / 480.0;
  int n = 0;
  // The row bounds are rounded as the screen's own coordinates are, and both ends are included.
  // Columns start one unit right of the chart's left edge and stop before 595. A colour listed
  // twice would be counted twice.
  for (int y = int(std::lround(views::day_y(first_row) * ys)); y <= int(std::lround(views::day_y(last_row) * ys)); ++y)
    for (int x = int(161 * xs); x < int(595 * xs); ++x)
      for (const int c : colours) n += f.at(x, y) == c;
  return n;
}

// Counts over the whole frame, so a colour in the legend or the hints is found as well as one in
// the chart.
int frame_pixels(const Frame& f, int colour) {
  int n = 0;
  for (const std::uint8_t p : f.pixels) n += p == colour;
  return n;
}

// The key hints' light red under the explanation.
int hint_pixels(const Frame& f) {
  int n = 0;
  // The band starts at logical row 465, scaled in integers: row 465 of a 480 row frame, row 337 of
  // a 348 row one. Colour 12 is also that of Mars, so the band is what tells hints from curves.
  for (int y = f.height * 465 / 480; y < f.height; ++y)
    for (int x = 0; x < f.width; ++x) n += f.at(x, y) == 12;
  return n;
}

// The colours of bodies 1 to 5 on a colour device, then the white of the Sun curves. Mars shares
// 12 with the key hints, and Saturn's 3 is also what all five planets get in monochrome.
constexpr int mercury = 13, venus = 9, mars = 12, jupiter = 11, saturn = 3, white = 15;

TEST(SkyCalendarScreen, DrawsTheYearThenWaitsAndLeavesWithEsc) {
  CalendarFixture f;
  f.set_place(tartu);
  EXPECT_EQ(f.run(1993, "Esc"), -1);
  EXPECT_EQ(f.console.graphics(), nullptr);
  // The device keeps one idle frame for each wait for input, so a size of 1 means that the year
  // was drawn and waited on once. It is asserted because the checks below read that frame.
  ASSERT_EQ(f.device.idle_frames.size(), 1u);
  const Frame& chart = f.chart();
  EXPECT_GT(chart_pixels(chart, {mercury}), 100);
  EXPECT_GT(chart_pixels(chart, {venus}), 100);
  EXPECT_GT(hint_pixels(chart), 50);
  EXPECT_EQ(f.last_year, 1993);
  // The passes walk the date through the year; leaving puts the moment of entry back.
  const astro::Observer& o = f.program.model.observer;
  // The date, the time and the formatted date line are checked separately: the line is stored
  // text, and would keep the last row's date if only the observer were put back.
  EXPECT_EQ((std::tuple{o.year, o.month, o.day, o.hour, o.minute}), (std::tuple{1993, 3, 21, 22, 0}));
  EXPECT_EQ(platform::cp437_to_utf8(f.program.model.sky.date_line), "21. M\u00e4rts 1993   kell 22.00");
}

// Esc is already queued when the run starts, so the script can stay empty: no wait is ever
// reached. With no idle frame to look at, the test reads the last graphics frame. White is there
// and the planet colours are not, which places the exit between the two passes.
TEST(SkyCalendarScreen, EscTypedDuringTheFramePassLeavesAtTheFirstCurveRow) {
  CalendarFixture f;
  f.set_place(tartu);
  f.console.input().push_char(27);
  EXPECT_EQ(f.run(1993, ""), -1);
  EXPECT_TRUE(f.device.idle_frames.empty());
  ASSERT_TRUE(f.device.last_graphics);
  const Frame& shown = *f.device.last_graphics;
  EXPECT_GT(frame_pixels(shown, white), 1000);  // the frame, legend and Sun curves
  EXPECT_EQ(chart_pixels(shown, {mercury, venus, jupiter, saturn}), 0);
  EXPECT_EQ(hint_pixels(shown), 0);
}

// Space and Enter would each step the year if they were still queued at the wait. One idle frame
// and a last year of 1993 show that the passes took them out of the queue and ignored them.
TEST(SkyCalendarScreen, OtherKeysTypedDuringThePassesAreLost) {
  CalendarFixture f;
  f.set_place(tartu);
  f.console.input().push_char(' ');
  f.console.input().push_char('\r');
  f.console.input().push_extended(platform::scan::down);
  EXPECT_EQ(f.run(1993, "Esc"), -1);
  EXPECT_EQ(f.device.idle_frames.size(), 1u);
  EXPECT_EQ(f.last_year, 1993);
}

// The left click is queued before the run and would mean a step to 1994 if it lasted until the
// wait. The right click has to arrive while the curves are being drawn, so it is pushed from the
// present callback.
TEST(SkyCalendarScreen, RightClickDuringTheCurvesLeavesAtOnceALeftClickIsDropped) {
  CalendarFixture left;
  left.set_place(tartu);
  left.console.input().push_mouse({platform::kMouseLeft});
  EXPECT_EQ(left.run(1993, "Esc"), -1);
  EXPECT_EQ(left.device.idle_frames.size(), 1u);
  EXPECT_EQ(left.last_year, 1993);

  // A right click some 40 rows into the curve pass: the midnight curve stops there.
  CalendarFixture right;
  right.set_place(tartu);
  int curve_presents = 0;
  right.device.on_present = [&](int) {
    // Presents count only while graphics are open, which leaves out those of the text screen.
    // Comparing with == pushes the click once, at the 40th present, and not again at later ones.
    if (right.console.graphics() && ++curve_presents == 40) right.console.input().push_mouse({platform::kMouseRight});
  };
  EXPECT_EQ(right.run(1993, ""), -1);
  EXPECT_TRUE(right.device.idle_frames.empty());
  ASSERT_TRUE(right.device.last_graphics);
  const Frame& shown = *right.device.last_graphics;
  // Counts white in a narrow strip of device columns where the midnight curve runs, away from the
  // white Sun curves of the first pass. The factor 479/480 is the row scale of a 480 row device,
  // so the helper fits that mode only.
  const auto midnight = [&](int first, int last) {
    int n = 0;
    for (int i = first; i <= last; ++i) {
      const int y = int(std::lround(views::day_y(i) * 479.0 / 480.0));
      for (int x = 360; x < 395; ++x) n += shown.at(x, y) == white;
    }
    return n;
  };
  // Rows 2 to 20 come before the click and must hold part of the curve. Rows 200 to 360 lie far
  // beyond it and must hold none.
  EXPECT_GT(midnight(2, 20), 10);
  EXPECT_EQ(midnight(200, 360), 0);
}

TEST(SkyCalendarScreen, SpaceEnterAndLeftClickStepTheYearUpTo2099) {
  struct Case {
    int year;
    const char* keys;
    // The number of waits equals the number of keys and clicks in the script, since each wait
    // takes one of them, whether it steps the year, leaves or does nothing.
    int waits, year_after;
  };
  // From 2098 the first Space gives 2099 and the next two stay there, yet each is followed by a
  // new wait: three Spaces and Esc make 4. In the last case x, Up, Tab and both buttons together
  // neither step nor leave, so the year is still 1993 at the fifth wait.
  for (const Case& c : {Case{1993, "Space Esc", 2, 1994}, Case{1993, "Enter Space RightClick", 3, 1995},
                        Case{1993, "LeftClick Esc", 2, 1994}, Case{2098, "Space Space Space Esc", 4, 2099},
                        Case{1993, "x Up Tab BothClick Esc", 5, 1993}}) {
    SCOPED_TRACE(c.keys);
    CalendarFixture f;
    f.set_place(tartu);
    EXPECT_EQ(f.run(c.year, c.keys), -1);
    EXPECT_EQ(int(f.device.idle_frames.size()), c.waits);
    EXPECT_EQ(f.last_year, c.year_after);
  }
}

// The wait after a year reads an extended key's 0 and then its scan code as a key of its
// own, and a key read with a click replaces it.
TEST(SkyCalendarScreen, AScanCodeReadsAsAKeyAndAKeyWithAClickWins) {
  using testing::click, testing::keys, testing::together;
  // A burst is input that becomes available together at one wait. Most bursts leave the screen
  // open, and then the scripted Esc ends the run. Where left_at_once is set, the burst itself ends
  // it and that Esc stays unused.
  struct Case {
    const char* what;
    testing::Burst burst;
    bool left_at_once;
    int year_after;
  } cases[] = {
      {"scan code 32", keys({0, 32}), false, 1994},
      {"scan code 13", keys({0, 13}), false, 1994},
      {"scan code 27", keys({0, 27}), true, 1993},
      {"scan code 72", keys({0, 72}), false, 1993},
      {"right click and Space", together(click(platform::kMouseRight), keys({32})), false, 1994},
      {"left click and Esc", together(click(platform::kMouseLeft), keys({27})), true, 1993},
      {"left click and x", together(click(platform::kMouseLeft), keys({'x'})), false, 1993},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CalendarFixture f;
    f.set_place(tartu);
    // The first burst is handed out at the wait after the first year.
    f.device.bursts.push_back(c.burst);
    EXPECT_EQ(f.run(1993, "Esc"), -1);
    // An unplayed Esc is the only sign that tells leaving on the burst from leaving on the script,
    // because run returns -1 either way.
    EXPECT_EQ(f.device.script_done(), !c.left_at_once);
    EXPECT_EQ(f.last_year, c.year_after);
  }
}

// Reaching 1994 by a step from 1993 must give the same pixels as opening 1994 directly. Anything
// left over from the 1993 chart would show as a difference.
TEST(SkyCalendarScreen, EveryYearIsDrawnFromAClearedDevice) {
  CalendarFixture stepped;
  stepped.set_place(tartu);
  ASSERT_EQ(stepped.run(1993, "Space Esc"), -1);
  CalendarFixture direct;
  direct.set_place(tartu);
  ASSERT_EQ(direct.run(1994, "Esc"), -1);
  EXPECT_EQ(stepped.device.idle_frames.at(1).pixels, direct.chart().pixels);
  // Guards the comparison above: if the charts of 1993 and 1994 looked alike, equal frames would
  // prove nothing.
  EXPECT_NE(stepped.device.idle_frames.at(0).pixels, direct.chart().pixels);

  // 2099 is the last year, so Space keeps it, and the frame at the second wait must match the
  // first.
  CalendarFixture last;
  last.set_place(tartu);
  ASSERT_EQ(last.run(2099, "Space Esc"), -1);
  EXPECT_EQ(last.device.idle_frames.at(0).pixels, last.device.idle_frames.at(1).pixels);
}

TEST(SkyCalendarScreen, WithoutPlanetsOnlyTheSunIsComputedAndNoPlanetIsDrawn) {
  CalendarFixture f;
  f.set_place(tartu);
  f.program.model.options.show_planets = false;
  // Index 3 is Mars. Its right ascension is noted before the run, because a pass that computed the
  // planets would overwrite it with values for other dates.
  const double mars_ra = f.program.model.sky.ra_deg[3];
  ASSERT_EQ(f.run(1993, "Esc"), -1);
  EXPECT_EQ(f.program.model.sky.ra_deg[3], mars_ra);
  // These four are counted over the whole frame, which covers the legend too. Mars is counted
  // inside the chart only, since the key hints below use the same colour 12.
  EXPECT_EQ(frame_pixels(f.chart(), mercury), 0);
  EXPECT_EQ(frame_pixels(f.chart(), venus), 0);
  EXPECT_EQ(frame_pixels(f.chart(), jupiter), 0);
  EXPECT_EQ(frame_pixels(f.chart(), saturn), 0);
  EXPECT_EQ(chart_pixels(f.chart(), {mars}), 0);
  // Sirius stays, in the legend and on the chart.
  EXPECT_EQ(f.chart().at(27, 296), 7);
}

TEST(SkyCalendarScreen, WithoutStarsSiriusIsAbsentFromLegendAndChart) {
  CalendarFixture with;
  with.set_place(tartu);
  // Planets are off in both fixtures, so the star limit is the only setting that differs and any
  // differing pixel is due to it.
  with.program.model.options.show_planets = false;
  ASSERT_EQ(with.run(1993, "Esc"), -1);
  CalendarFixture without;
  without.set_place(tartu);
  without.program.model.options.show_planets = false;
  without.program.model.options.star_limit = 0;
  ASSERT_EQ(without.run(1993, "Esc"), -1);
  EXPECT_EQ(with.chart().at(27, 296), 7);
  EXPECT_NE(without.chart().at(27, 296), 7);
  // What Sirius drew: pixels that differ between the two charts, inside the chart.
  int differing = 0;
  for (std::size_t i = 0; i < with.chart().pixels.size(); ++i)
    differing += with.chart().pixels[i] != without.chart().pixels[i];
  EXPECT_GT(differing, 300);
}

TEST(SkyCalendarScreen, MonochromeDrawsEveryPlanetInColourThree) {
  // Monochrome reduces the planets' colours to 3, while Sirius, body 0, keeps 7.
  CalendarFixture f(platform::GraphicsMode::herc);
  f.set_place(tartu);
  ASSERT_EQ(f.run(1993, "Esc"), -1);
  for (int b = 1; b <= 5; ++b) EXPECT_EQ(f.program.model.body_colour.of_body(b), 3) << b;
  EXPECT_EQ(f.program.model.body_colour.of_body(0), 7);
  EXPECT_TRUE(f.chart().monochrome);
}

// The date must be untouched as well: a pass would first set it to 1 January, so an unchanged day
// and month show that none was started.
TEST(SkyCalendarScreen, WithoutGraphicsItReturnsAtOnce) {
  CalendarFixture f(platform::GraphicsMode::none);
  f.set_place(tartu);
  const astro::Observer before = f.program.model.observer;
  EXPECT_EQ(f.run(1993, ""), -1);
  EXPECT_EQ(f.console.graphics(), nullptr);
  EXPECT_EQ(f.device.presents, 0);
  EXPECT_EQ(f.program.model.observer.day, before.day);
  EXPECT_EQ(f.program.model.observer.month, before.month);
}

// Through the main menu: the year dialog, the chart, Esc, and the moment put back.
TEST(SkyCalendarScreen, LeavingRestoresTheMomentFromBeforeTheYearDialog) {
  // The minute is 5 on purpose. The rows of a pass are computed at 0:00, so a moment left over
  // from the chart cannot be mistaken for 22.05.
  ProgramFixture p({1993, 3, 21, 22, 5});
  // After the chart, the options window shows the status lines.
  EXPECT_EQ(p.run_main_loop("Down Enter \"1996\" Enter Space Esc Down Down Down Enter"), 3);
  const astro::Observer& o = p.program.model.observer;
  EXPECT_EQ(o.year, 1993);
  EXPECT_EQ(o.month, 3);
  EXPECT_EQ(o.day, 21);
  EXPECT_EQ(o.hour, 22);
  EXPECT_EQ(o.minute, 5);
  EXPECT_EQ(p.harness.console.graphics(), nullptr);
  // The rows are joined into one string so that the status line is found wherever the window puts
  // it, and a failure prints the whole screen.
  std::string screen;
  for (int row = 1; row <= 25; ++row) screen += row_utf8(p.screen(), row) + "\n";
  EXPECT_NE(screen.find("AEG:         21. M\u00e4rts 1993   kell 22.05"), std::string::npos) << screen;
  EXPECT_EQ(platform::cp437_to_utf8(p.program.model.sky.date_line), "21. M\u00e4rts 1993   kell 22.05");
}

}  // namespace
}  // namespace velmo::testing
