#pragma once
// The rise and set curves of Sirius and the planets on the sky calendar, with their
// "T" (rise) and "L" (set) marks.
#include <array>

#include "views/calendar/chart_canvas.h"
#include "views/calendar/year_events.h"

namespace velmo::views {

struct ChartLine {
  double x1, y1, x2, y2;  // logical
};
struct ChartMark {
  double x, y;  // logical, the mark's top left
  char letter;  // 'T' or 'L'
};

// What one body draws on one row.
struct BodyStrokes {
  std::array<ChartLine, 4> lines{};
  int line_count = 0;
  std::array<ChartMark, 2> marks{};
  int mark_count = 0;

  void add_line(double x1, double y1, double x2, double y2) {
    lines[static_cast<std::size_t>(line_count++)] = {x1, y1, x2, y2};
  }
  void add_mark(double x, double y, char letter) { marks[static_cast<std::size_t>(mark_count++)] = {x, y, letter}; }
};

// The strokes of a body's day (state.body, just computed) on row day_index, against its
// track of the day before. Unless by_day, the curves are kept within the night and a
// counter restarts on a day its time falls outside the night. Updates only the counters.
BodyStrokes body_day_strokes(int day_index, const BodyDay& day, BodyTrack& track, const SunDay& sun, bool by_day,
                             const LogicalScreen& ls);

// Draws body b's strokes in its colour (label style and solid lines already set) and
// stores the day into its track.
void draw_body_day(ChartCanvas& c, CalendarState& state, int b, bool by_day, int colour);

}  // namespace velmo::views
