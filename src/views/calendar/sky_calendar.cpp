#include "views/calendar/sky_calendar.h"

#include "dialogs/message_box.h"
#include "model/moment.h"
#include "platform/keys.h"
#include "views/calendar/calendar_description.h"
#include "views/calendar/calendar_frame.h"
#include "views/calendar/calendar_legend.h"
#include "views/calendar/chart_canvas.h"
#include "views/calendar/curve_pass.h"
#include "views/skymap/logical_screen.h"

namespace velmo::views {
namespace {

constexpr int kLastCalendarYear = 2099;

// An extended key reads as two keys here, so a scan code can stand for one of these.
constexpr std::uint8_t kYearKeys[] = {platform::key::enter, platform::key::space, platform::key::esc};
constexpr platform::KeyWait kYearWait{.extended = platform::ExtendedKey::two_keys, .accepted = kYearKeys};

// After a year is drawn: Enter, Space or a left click (true) or Esc or a right click (false).
bool wait_for_next_year(platform::Console& console) {
  dialogs::flush_keys(console);
  return platform::next_key_or_click(console, kYearWait).key != platform::key::esc;
}

// Draws year after year until the reader leaves; returns the year it was at. The
// words of each chart name the times of the day the screen was entered on.
int run_calendar_screen(platform::Console& console, model::Model& model, int year, const model::Moment& entered) {
  LogicalScreen ls;
  if (!start_calendar_screen(console, model, ls)) {
    console.close_graphics();
    return year;
  }
  ChartCanvas c(*console.graphics(), ls);
  // The previous-day values a pass starts from are never drawn (row 1 draws nothing),
  // so the record can live as long as the screen.
  CalendarState state;
  for (;;) {
    if (!draw_calendar_year(console, model, c, state, year)) break;
    if (console.describing()) console.graphics()->describe(describe_calendar(model, year, entered.month, entered.day));
    if (!wait_for_next_year(console)) break;
    if (year < kLastCalendarYear) year += 1;
  }
  console.close_graphics();
  return year;
}

}  // namespace

bool start_calendar_screen(platform::Console& console, model::Model& model, LogicalScreen& ls) {
  if (!start_graphics_screen(console, ls, model.body_colour)) return false;
  platform::GraphicsSurface& g = *console.graphics();
  g.set_background_colour(0);
  g.clear();
  set_header_style(g, ls);
  return true;
}

bool draw_calendar_year(platform::Console& console, model::Model& model, ChartCanvas& c, CalendarState& state,
                        int year) {
  draw_calendar_frame(model, c, state, year);
  draw_calendar_legend(model, c, state, year);
  if (!draw_curve_pass(console, model, c, state, year)) return false;
  if (!c.paper) draw_calendar_key_hints(c);
  return true;
}

int show_sky_calendar(platform::Console& console, model::Model& model, int year) {
  const model::Moment saved = model::moment_of(model.observer);
  const int last_year = run_calendar_screen(console, model, year, saved);
  model::set_moment(model.observer, saved);
  model.recompute(true);
  return last_year;
}

}  // namespace velmo::views
