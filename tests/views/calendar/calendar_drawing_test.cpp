// The sky calendar's drawing: the night rows, the Sun's curves, the body curves with
// their marks, and the hour scale.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "views/calendar/body_curves.h"
#include "views/calendar/calendar_fixture.h"
#include "views/calendar/calendar_frame.h"
#include "views/calendar/chart_scales.h"
#include "views/calendar/sun_curves.h"

namespace velmo::views {
namespace {

using platform::GraphicsMode;

LogicalScreen logical_screen(GraphicsMode mode) {
  const platform::ModeGeometry geo = platform::geometry_of(mode);
  LogicalScreen ls;
  ls.xscale = (geo.width - 1) / 640.0;
  ls.yscale = (geo.height - 1) / 480.0;
  ls.text_size = geo.height - 1 < 300 ? 2 : 0;
  return ls;
}

// A bare surface with the logical screen of its mode.
struct Surface {
  explicit Surface(GraphicsMode mode = GraphicsMode::vga) : g(mode), ls(logical_screen(mode)), c(g, ls) {}
  int count(int y, int colour) const {
    int n = 0;
    for (int x = c.dx(kChartLeft) + 1; x < c.dx(kChartRight); ++x) n += g.get_pixel(x, y) == colour;
    return n;
  }
  int row(int day_index) const { return c.dy(day_y(day_index)); }

  platform::GraphicsSurface g;
  LogicalScreen ls;
  ChartCanvas c;
};

// The frame pass of a year at a place, drawn on its own surface.
struct FramePass : Surface {
  FramePass(const testing::Place& place, int year) {
    fixture.set_place(place);
    draw_calendar_frame(fixture.program.model, c, state, year);
  }
  testing::CalendarFixture fixture;
  CalendarState state;
};

constexpr int black = 0, day_grey = 8, scale_grey = 7, white = 15;

TEST(CalendarFrame, FirstRowStaysGreyAndTwilightIsHatched) {
  const FramePass f(testing::tartu, 1993);
  EXPECT_EQ(f.count(f.row(1), black), 0);
  EXPECT_GT(f.count(f.row(1), day_grey), 400);
  // 1993-06-10 .. 06-30: the astronomical night never comes, so odd rows have at most
  // the single point at midnight, even rows the whole night from sunset to sunrise.
  for (int i = 161; i <= 181; ++i) {
    SCOPED_TRACE(i);
    if (i % 2 == 1)
      EXPECT_LE(f.count(f.row(i), black), 1);
    else
      EXPECT_GT(f.count(f.row(i), black), 90);
  }
  // In December the astronomical night is black on both parities.
  EXPECT_GT(f.count(f.row(355), black), 150);
  EXPECT_GT(f.count(f.row(356), black), 150);
}

TEST(CalendarFrame, MarginsAreDottedOutsideTheOuterRectangleOnly) {
  const FramePass f(testing::tartu, 1993);
  int dotted = 0, other = 0;
  for (int y = 30; y < 38; ++y)
    for (int x = 40; x < 48; ++x) (f.g.get_pixel(x, y) == day_grey ? dotted : other) += 1;
  EXPECT_GT(dotted, 0);
  EXPECT_GT(other, dotted);
  // Inside the outer rectangle, beside the chart: black, with a black outline.
  for (int y = f.c.dy(200); y < f.c.dy(210); ++y) EXPECT_EQ(f.g.get_pixel(f.c.dx(140), y), black);
  EXPECT_EQ(f.g.get_pixel(f.c.dx(125), f.c.dy(200)), black);
  EXPECT_EQ(f.g.get_pixel(f.c.dx(300), f.c.dy(10)), black);
  // The chart's own outline and inside are grey.
  EXPECT_EQ(f.g.get_pixel(f.c.dx(160), f.c.dy(200)), day_grey);
}

TEST(CalendarFrame, DottedLinesUnderEveryMonthButDecember) {
  const FramePass f(testing::tartu, 1995);
  for (const int last_day : {31, 59, 90, 334}) EXPECT_GT(f.count(f.row(last_day), scale_grey), 150) << last_day;
  EXPECT_LT(f.count(f.row(365), scale_grey), 40);  // 31 December: only the hour lines cross it
  EXPECT_LT(f.count(f.row(32), scale_grey), 40);
}

TEST(CalendarFrame, PolarNightIsBlackOnEveryRowAndItsFirstDayMeetsTheEdges) {
  // At 88 north the Sun stays below -18 degrees around midwinter.
  const FramePass deep({"N88", 88, 0, 0, 0, 0}, 1993);
  for (const int i : {350, 351, 355, 356}) {
    EXPECT_EQ(deep.count(deep.row(i), day_grey), 0) << i;
    EXPECT_GT(deep.count(deep.row(i), black), 400) << i;
  }

  // At 70 north: the first day of polar night, found by running the pass's computation.
  testing::CalendarFixture probe;
  probe.set_place({"N70", 70, 0, 25, 0, 2});
  CalendarState s;
  start_calendar_pass(s, probe.program.model.observer, 1993);
  int first = 0;
  for (int i = 1; i <= kCalendarRows && !first; ++i) {
    next_calendar_row(s, probe.program.model.observer);
    probe.program.model.recompute(false);
    compute_sun_day(s.sun, *probe.program.model.ephemeris, probe.program.model.observer, probe.program.model.sky);
    if (i > 180 && s.sun.sunrise == 360.0 && s.sun.prev_sunrise < 360.0) first = i;
    end_calendar_row(s, probe.program.model.observer);
  }
  ASSERT_GT(first, 300);
  const FramePass f({"N70", 70, 0, 25, 0, 2}, 1993);
  EXPECT_EQ(f.g.get_pixel(f.c.dx(kChartRight), f.row(first)), white);
  EXPECT_EQ(f.g.get_pixel(f.c.dx(kChartLeft), f.row(first)), white);
  const int next_even = (first + 1) % 2 == 0 ? first + 1 : first + 2;
  EXPECT_EQ(f.count(f.row(next_even), day_grey), 0);
}

TEST(SunCurves, MidnightSegmentOnlyWhileTheSunIsDownAtItsLowerCulmination) {
  struct Case {
    double lat, dec;
    bool drawn;
  };
  const Case cases[] = {
      {58.4, 10.0, true},  {70.0, 23.0, false},  {-70.0, -23.0, false}, {-34.0, -23.0, true},
      {88.0, -23.0, true}, {90.0, -23.0, false}, {-90.0, 10.0, false},  {0.0, 0.0, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.lat << " " << k.dec);
    Surface s;
    SunDay sun;
    sun.declination = k.dec, sun.solar_midnight = 182.0, sun.prev_solar_midnight = 181.0;
    draw_midnight_curve(s.c, sun, 100, k.lat);
    EXPECT_EQ(s.count(s.row(100), white) > 0, k.drawn);
    Surface first_row;
    draw_midnight_curve(first_row.c, sun, 1, k.lat);
    EXPECT_EQ(first_row.count(first_row.row(1), white), 0);
  }
}

TEST(SunCurves, MidnightSunLeavesTheRowUntouched) {
  Surface s;
  SunDay sun;
  sun.sunrise = sun.sunset = sun.prev_sunrise = sun.prev_sunset = 180.0;
  sun.dark_end = sun.dark_start = 180.0;
  const std::uint64_t before = s.g.generation();
  draw_night_row(s.c, sun, 170);
  draw_sun_curves(s.c, sun, 170);
  EXPECT_EQ(s.g.generation(), before);
}

// The Sun's night from 120 to 240 on both rows.
SunDay night_120_to_240() {
  SunDay sun;
  sun.sunset = sun.prev_sunset = 120.0;
  sun.sunrise = sun.prev_sunrise = 240.0;
  return sun;
}

BodyDay ordinary(double rise, double set, double transit) { return {rise, set, transit, 0.0, true}; }

BodyTrack track(double rise, double set, double transit, int run = 10) { return {rise, set, transit, run, run}; }

TEST(BodyCurves, DaylightPlanetIsClampedOntoTheNightOrNotDrawnAtAll) {
  const LogicalScreen ls = logical_screen(GraphicsMode::vga);
  const SunDay sun = night_120_to_240();
  // Up only in the morning, after sunrise: both ends on the sunrise edge, nothing drawn.
  BodyTrack morning = track(251.0, 349.0, 300.0);
  BodyStrokes none = body_day_strokes(50, ordinary(250.0, 350.0, 300.0), morning, sun, false, ls);
  EXPECT_EQ(none.line_count, 0);
  EXPECT_EQ(none.mark_count, 0);
  EXPECT_EQ(morning.rise_run, 0);
  EXPECT_EQ(morning.set_run, 0);

  // Up from the afternoon into the night: the rise curve lies on the sunset edge.
  BodyTrack evening = track(31.0, 151.0, 91.0);
  const BodyStrokes on_edge = body_day_strokes(50, ordinary(30.0, 150.0, 90.0), evening, sun, false, ls);
  ASSERT_EQ(on_edge.line_count, 2);
  EXPECT_DOUBLE_EQ(on_edge.lines[0].x1, chart_x(120.0));
  EXPECT_DOUBLE_EQ(on_edge.lines[0].x2, chart_x(120.0));
  EXPECT_DOUBLE_EQ(on_edge.lines[1].x1, chart_x(150.0));
  EXPECT_DOUBLE_EQ(on_edge.lines[1].x2, chart_x(151.0));
  EXPECT_DOUBLE_EQ(on_edge.lines[1].y1, day_y(50));
  EXPECT_DOUBLE_EQ(on_edge.lines[1].y2, day_y(49));
  EXPECT_EQ(evening.rise_run, 0);
  EXPECT_EQ(evening.set_run, 10);

  // By day nothing is clamped.
  BodyTrack by_day = track(31.0, 151.0, 91.0);
  const BodyStrokes raw = body_day_strokes(50, ordinary(30.0, 150.0, 90.0), by_day, sun, true, ls);
  ASSERT_EQ(raw.line_count, 2);
  EXPECT_DOUBLE_EQ(raw.lines[0].x1, chart_x(30.0));
  EXPECT_DOUBLE_EQ(raw.lines[0].x2, chart_x(31.0));
  EXPECT_EQ(by_day.rise_run, 10);
}

TEST(BodyCurves, NothingStartsOnTheFirstRow) {
  const LogicalScreen ls = logical_screen(GraphicsMode::vga);
  BodyTrack t = track(140.0, 200.0, 170.0, 4);
  const BodyStrokes s = body_day_strokes(1, ordinary(150.0, 210.0, 180.0), t, night_120_to_240(), true, ls);
  EXPECT_EQ(s.line_count, 0);
  EXPECT_EQ(s.mark_count, 0);
}

// Rows on which a body's rise curve gets its "T", counting from a reset to 0 before row 1.
std::vector<int> rise_mark_rows(bool by_day, double rise_at_row(int)) {
  const LogicalScreen ls = logical_screen(GraphicsMode::vga);
  const SunDay sun = night_120_to_240();
  CalendarState state;
  BodyTrack& t = state.tracks[1];
  t.rise_run = t.set_run = 0;
  std::vector<int> rows;
  for (int i = 1; i <= kCalendarRows; ++i) {
    const double rise = rise_at_row(i);
    state.body = ordinary(rise, rise + 60.0, rise + 30.0);
    t.rise_run += 1, t.set_run += 1;  // as compute_body_day counts an ordinary day
    const BodyStrokes s = body_day_strokes(i, state.body, t, sun, by_day, ls);
    for (int m = 0; m < s.mark_count; ++m)
      if (s.marks[static_cast<std::size_t>(m)].letter == 'T') rows.push_back(i);
    t.prev_rise = state.body.rise, t.prev_set = state.body.set, t.prev_transit = state.body.transit;
  }
  return rows;
}

TEST(BodyCurves, MarksFiveDaysIntoViewAndEveryEightyDaysAfter) {
  // By day the counter runs from the reset whatever the Sun does.
  EXPECT_EQ(rise_mark_rows(true, [](int i) { return 300.0 - 0.5 * i; }), (std::vector<int>{5, 85, 165, 245, 325}));
  // Unless by day, a rise in daylight restarts the count: it enters the night on row 41.
  EXPECT_EQ(rise_mark_rows(false, [](int i) { return 260.0 - 0.5 * i; }), (std::vector<int>{45, 125, 205}));
}

TEST(BodyCurves, MarkStandsAtYesterdaysTime) {
  const LogicalScreen ls = logical_screen(GraphicsMode::vga);
  BodyTrack t = track(150.0, 200.0, 175.0, 5);
  const BodyStrokes s = body_day_strokes(90, ordinary(152.0, 202.0, 177.0), t, night_120_to_240(), false, ls);
  ASSERT_EQ(s.mark_count, 2);
  EXPECT_EQ(s.marks[0].letter, 'T');
  EXPECT_DOUBLE_EQ(s.marks[0].x, chart_x(150.0));
  EXPECT_DOUBLE_EQ(s.marks[0].y, day_y(90));
  EXPECT_EQ(s.marks[1].letter, 'L');
  EXPECT_DOUBLE_EQ(s.marks[1].x, chart_x(200.0));
}

TEST(BodyCurves, CurveOverAnEdgeIsDrawnAsTwoPiecesTowardTheEdges) {
  const LogicalScreen ls = logical_screen(GraphicsMode::vga);
  SunDay polar_night;  // the whole row is night
  polar_night.sunset = polar_night.prev_sunset = 0.0;
  polar_night.sunrise = polar_night.prev_sunrise = 360.0;
  // The rise moves from 355 yesterday over the right edge to 5 today.
  const BodyDay today = ordinary(5.0, 185.0, 95.0);
  BodyTrack by_day = track(355.0, 175.0, 85.0);
  const BodyStrokes s = body_day_strokes(60, today, by_day, polar_night, true, ls);
  ASSERT_EQ(s.line_count, 3);
  EXPECT_DOUBLE_EQ(s.lines[0].x1, chart_x(5.0));
  EXPECT_DOUBLE_EQ(s.lines[0].x2, kChartLeft);
  EXPECT_DOUBLE_EQ(s.lines[0].y1, day_y(60));
  EXPECT_DOUBLE_EQ(s.lines[0].y2, day_y(60));
  EXPECT_DOUBLE_EQ(s.lines[1].x1, chart_x(355.0));
  EXPECT_DOUBLE_EQ(s.lines[1].x2, kChartRight);
  EXPECT_DOUBLE_EQ(s.lines[1].y1, day_y(59));
  // The set curve has not wrapped: one ordinary segment.
  EXPECT_DOUBLE_EQ(s.lines[2].x1, chart_x(185.0));
  EXPECT_DOUBLE_EQ(s.lines[2].x2, chart_x(175.0));

  // Kept within the night, the pieces run to the sunset and yesterday's sunrise.
  BodyTrack in_night = track(355.0, 175.0, 85.0);
  const BodyStrokes n = body_day_strokes(60, today, in_night, polar_night, false, ls);
  ASSERT_EQ(n.line_count, 3);
  EXPECT_DOUBLE_EQ(n.lines[0].x2, chart_x(0.0));
  EXPECT_DOUBLE_EQ(n.lines[1].x2, chart_x(360.0));

  // Over the left edge: the set moves from 5 yesterday back to 355 today.
  BodyTrack back = track(185.0, 5.0, 275.0);
  const BodyStrokes l = body_day_strokes(60, ordinary(175.0, 355.0, 265.0), back, polar_night, true, ls);
  ASSERT_EQ(l.line_count, 3);
  EXPECT_DOUBLE_EQ(l.lines[1].x1, chart_x(355.0));
  EXPECT_DOUBLE_EQ(l.lines[1].x2, kChartRight);
  EXPECT_DOUBLE_EQ(l.lines[2].x1, chart_x(5.0));
  EXPECT_DOUBLE_EQ(l.lines[2].x2, kChartLeft);
}

bool has_line(const BodyStrokes& s, double x1, double y1, double x2, double y2) {
  for (int i = 0; i < s.line_count; ++i) {
    const ChartLine& l = s.lines[static_cast<std::size_t>(i)];
    if (l.x1 == x1 && l.y1 == y1 && l.x2 == x2 && l.y2 == y2) return true;
  }
  return false;
}

// Each side of the transit test, by day and within a night that reaches almost to both
// edges (sunset 2, sunrise 358; the day before 1 and 357), so the two kinds of pieces
// end at different places.
TEST(BodyCurves, EveryEdgeCrossingEndsAtTheChartEdgesByDayAndAtTheNightsOtherwise) {
  struct Case {
    const char* what;
    BodyDay today;
    BodyTrack yesterday;
    double t_today, t_yesterday;  // the crossing curve's raw times
    bool right;                   // over the right edge (else the left)
  };
  const Case cases[] = {
      {"rise, transits before midnight", ordinary(5, 185, 95), track(355, 175, 85), 5, 355, true},
      {"set, transits after midnight", ordinary(185, 5, 275), track(175, 355, 265), 5, 355, true},
      {"rise, transits before midnight", ordinary(355, 175, 85), track(5, 185, 95), 355, 5, false},
      {"set, transits after midnight", ordinary(175, 355, 265), track(185, 5, 275), 355, 5, false},
  };
  const LogicalScreen ls = logical_screen(GraphicsMode::vga);
  SunDay sun;
  sun.sunset = 2.0, sun.sunrise = 358.0, sun.prev_sunset = 1.0, sun.prev_sunrise = 357.0;
  const double y = day_y(60), py = day_y(59);
  for (const Case& c : cases) {
    for (const bool by_day : {true, false}) {
      SCOPED_TRACE(::testing::Message() << c.what << (c.right ? " over the right edge" : " over the left edge")
                                        << (by_day ? ", by day" : ", in the night"));
      BodyTrack t = c.yesterday;
      const BodyStrokes s = body_day_strokes(60, c.today, t, sun, by_day, ls);
      EXPECT_EQ(s.line_count, 3);  // two pieces, and the other curve's one segment
      const double today_end =
          by_day ? (c.right ? kChartLeft : kChartRight) : chart_x(c.right ? sun.sunset : sun.sunrise);
      const double yesterday_end =
          by_day ? (c.right ? kChartRight : kChartLeft) : chart_x(c.right ? sun.prev_sunrise : sun.prev_sunset);
      EXPECT_TRUE(has_line(s, chart_x(c.t_today), y, today_end, y));
      EXPECT_TRUE(has_line(s, chart_x(c.t_yesterday), py, yesterday_end, py));
    }
  }
}

TEST(BodyCurves, AtAPoleTheDayABodyComesUpOrGoesDownIsALineAcross) {
  const LogicalScreen ls = logical_screen(GraphicsMode::vga);
  SunDay dark;
  dark.sunrise = 360.0, dark.sunset = 0.0;
  const BodyDay up{180.0, 180.0, 180.0, 30.0, false};
  const BodyDay down{360.0, 0.0, 180.0, -30.0, false};

  BodyTrack was_down = track(360.0, 0.0, 180.0);
  const BodyStrokes rises = body_day_strokes(80, up, was_down, dark, false, ls);
  ASSERT_EQ(rises.line_count, 1);
  EXPECT_DOUBLE_EQ(rises.lines[0].x1, kChartLeft);
  EXPECT_DOUBLE_EQ(rises.lines[0].x2, kChartRight);
  ASSERT_EQ(rises.mark_count, 1);
  EXPECT_EQ(rises.marks[0].letter, 'T');
  EXPECT_DOUBLE_EQ(rises.marks[0].x, 377.5);

  BodyTrack was_up = track(180.0, 180.0, 180.0);
  const BodyStrokes sets = body_day_strokes(80, down, was_up, dark, false, ls);
  ASSERT_EQ(sets.mark_count, 1);
  EXPECT_EQ(sets.marks[0].letter, 'L');

  BodyTrack same = track(180.0, 180.0, 180.0);
  EXPECT_EQ(body_day_strokes(80, up, same, dark, true, ls).line_count, 0);
  // In daylight only when drawn by day.
  SunDay light;
  light.sunrise = light.sunset = 180.0;
  BodyTrack t1 = track(360.0, 0.0, 180.0), t2 = t1;
  EXPECT_EQ(body_day_strokes(80, up, t1, light, false, ls).line_count, 0);
  EXPECT_EQ(body_day_strokes(80, up, t2, light, true, ls).line_count, 1);
  EXPECT_EQ(t1.rise_run, 10);  // the pole leaves the counters alone
}

TEST(BodyCurves, DrawingStoresTheDayIntoTheTrack) {
  Surface s;
  CalendarState state;
  state.day_index = 30;
  state.sun = night_120_to_240();
  state.tracks[2] = track(150.0, 200.0, 175.0);
  state.body = ordinary(151.0, 201.0, 176.0);
  draw_body_day(s.c, state, 2, false, 9);
  EXPECT_EQ(state.tracks[2].prev_rise, 151.0);
  EXPECT_EQ(state.tracks[2].prev_set, 201.0);
  EXPECT_EQ(state.tracks[2].prev_transit, 176.0);
  EXPECT_GT(s.count(s.row(30), 9), 0);
}

TEST(HourScale, LabelsFollowTheObserversZoneAgainstTheNearestMeridian) {
  const auto labels = [](int zone, double lon) {
    std::string all;
    for (int h = 0; h <= 24; ++h) all += hour_label(h, zone, lon) + " ";
    return all;
  };
  const std::string usual = "12 13 14 15 16 17 18 19 20 21 22 23 24 1 2 3 4 5 6 7 8 9 10 11 12 ";
  EXPECT_EQ(labels(2, 26.75), usual);
  EXPECT_EQ(labels(-4, -58.45), usual);
  EXPECT_EQ(labels(3, 26.75), "13 14 15 16 17 18 19 20 21 22 23 24 1 2 3 4 5 6 7 8 9 10 11 12 13 ");
  EXPECT_EQ(labels(-3, -58.45), "13 14 15 16 17 18 19 20 21 22 23 24 1 2 3 4 5 6 7 8 9 10 11 12 13 ");
  EXPECT_EQ(hour_label(12, 2, 26.75), "24");  // midnight, never "0"
  // Only n = 0 itself reads "0": a zone twelve hours behind the nearest meridian.
  EXPECT_EQ(hour_label(0, -12, 0.0), "0");
  EXPECT_EQ(hour_label(24, -12, 0.0), "24");
  EXPECT_EQ(hour_label(1, -12, 0.0), "1");
  // 7.5 degrees rounds away from zero to the meridian at 15.
  EXPECT_EQ(hour_label(0, 1, 7.5), "12");
  EXPECT_EQ(hour_label(0, -1, -7.5), "12");
}

TEST(HourScale, LabelsStayCentredOnTheirLinesOnAWideDevice) {
  for (const GraphicsMode mode : {GraphicsMode::vga, GraphicsMode::herc}) {
    Surface s(mode);
    draw_hour_scale(s.c, 2, 26.75);
    const int top = s.c.dy(13.0);
    for (int h = 0; h <= 24; ++h) {
      SCOPED_TRACE(::testing::Message() << "mode " << int(mode) << " h " << h);
      const int centre = s.c.dx(chart_x(15.0 * h));
      // The ink of the label within half the spacing of the lines.
      int left = 10000, right = -1;
      for (int y = top; y < top + 10; ++y)
        for (int x = centre - 9; x <= centre + 9; ++x)
          if (s.g.get_pixel(x, y) != 0) left = std::min(left, x), right = std::max(right, x);
      ASSERT_GE(right, left);
      EXPECT_NEAR((left + right) / 2.0, centre, 2.0);
    }
  }
}

}  // namespace
}  // namespace velmo::views
