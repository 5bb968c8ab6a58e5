// The sky calendar's whole year: the two passes of 365 recomputations with the day values,
// and the same with the drawing of the frame, the legend and the curves. The positions of
// a day are kept once computed: the same year again (as these run) finds them; a year
// not shown for a while (NewYear, another each time: a Space on the chart) computes them.
// The year's table, as the CSV is written, the same way.
#include <benchmark/benchmark.h>

#include "devices/headless/headless_device.h"
#include "model/model.h"
#include "views/calendar/calendar_frame.h"
#include "views/calendar/calendar_legend.h"
#include "views/calendar/curve_pass.h"
#include "views/calendar/year_events.h"
#include "views/calendar/year_table.h"
#include "views/skymap/logical_screen.h"

namespace {

using namespace velmo;

astro::Observer tartu() {
  astro::Observer o;
  o.zone = 2, o.lat_deg = 58, o.lat_min = 23, o.lon_deg = 26, o.lon_min = 45;
  return o;
}

// Computation only: the frame pass's Sun, then the curve pass's Sun, Sirius and planets.
void BM_CalendarYearComputation(benchmark::State& state, model::EphemerisKind kind, bool new_year) {
  const std::shared_ptr<const model::Ephemeris> ephemeris = model::make_ephemeris(kind);
  if (!ephemeris) {
    state.SkipWithError("not in this build");
    return;
  }
  astro::Observer o = tartu();
  astro::Sky sky;
  views::CalendarState cal;
  int year = 1993;
  for (auto _ : state) {
    if (new_year) year = year == 2099 ? 1900 : year + 1;
    for (const bool curves : {false, true}) {
      views::start_calendar_pass(cal, o, year);
      for (int i = 1; i <= views::kCalendarRows; ++i) {
        views::next_calendar_row(cal, o);
        ephemeris->recompute(o, sky, curves, false);
        views::compute_sun_day(cal.sun, *ephemeris, o, sky);
        if (curves)
          for (int b = 0; b < views::kCalendarBodyCount; ++b) views::compute_body_day(cal, b, *ephemeris, o, sky);
        views::end_calendar_row(cal, o);
      }
    }
    benchmark::DoNotOptimize(cal.sun.sunrise);
  }
}
BENCHMARK_CAPTURE(BM_CalendarYearComputation, Classic, model::EphemerisKind::classic, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CalendarYearComputation, ClassicNewYear, model::EphemerisKind::classic, true)
    ->Unit(benchmark::kMillisecond);
// The modern ephemeris sums the series of a run of days on threads: wall time, and the
// CPU time of them all.
BENCHMARK_CAPTURE(BM_CalendarYearComputation, Modern, model::EphemerisKind::modern, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_CalendarYearComputation, ModernNewYear, model::EphemerisKind::modern, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

void BM_CalendarYearTable(benchmark::State& state, model::EphemerisKind kind) {
  const std::shared_ptr<const model::Ephemeris> ephemeris = model::make_ephemeris(kind);
  if (!ephemeris) {
    state.SkipWithError("not in this build");
    return;
  }
  const astro::Observer o = tartu();
  int year = 1993;
  for (auto _ : state) {
    year = year == 2099 ? 1900 : year + 1;
    benchmark::DoNotOptimize(views::compute_year_table(*ephemeris, o, year));
  }
}
BENCHMARK_CAPTURE(BM_CalendarYearTable, ClassicNewYear, model::EphemerisKind::classic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CalendarYearTable, ModernNewYear, model::EphemerisKind::modern)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// One year as the screen draws it on a 640 x 480 device, every curve shown.
void BM_CalendarYearDrawn(benchmark::State& state) {
  platform::HeadlessDevice device;
  platform::Console console(device);
  model::Model model;
  model.observer = tartu();
  model.recompute(true);
  views::LogicalScreen ls;
  if (!views::start_graphics_screen(console, ls, model.body_colour)) {
    state.SkipWithError("no graphics");
    return;
  }
  views::ChartCanvas canvas(*console.graphics(), ls);
  views::CalendarState cal;
  for (auto _ : state) {
    views::draw_calendar_frame(model, canvas, cal, 1993);
    views::draw_calendar_legend(model, canvas, cal, 1993);
    benchmark::DoNotOptimize(views::draw_curve_pass(console, model, canvas, cal, 1993));
  }
  console.close_graphics();
}
BENCHMARK(BM_CalendarYearDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
