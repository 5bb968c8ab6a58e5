// The tables view's work for one day: the recomputation with planets, then the six body
// rows and the eight star rows.
#include <benchmark/benchmark.h>

#include "astro/time_base.h"
#include "astro/time_steps.h"
#include "views/tables/tables_view.h"

namespace {

velmo::astro::Observer tartu_equinox() {
  velmo::astro::Observer o;
  o.year = 1993, o.month = 3, o.day = 21, o.hour = 12, o.minute = 0, o.zone = 2;
  o.lat_deg = 58, o.lat_min = 23, o.lon_deg = 26, o.lon_min = 45;
  return o;
}

void BM_TablesRows(benchmark::State& state) {
  velmo::astro::Observer o = tartu_equinox();
  velmo::astro::Sky sky;
  velmo::astro::recompute_positions(o, sky, true);
  for (auto _ : state) {
    for (int k = 0; k < velmo::astro::kBodyCount; ++k)
      benchmark::DoNotOptimize(velmo::views::tables_body_row(o, sky, k));
    for (int j = 1; j <= 8; ++j) benchmark::DoNotOptimize(velmo::views::tables_star_row(o, sky, j));
  }
}
BENCHMARK(BM_TablesRows);

// What one Space costs before the redraw: 72 steps of 20 minutes, the recomputation, the rows.
void BM_TablesDayStep(benchmark::State& state) {
  velmo::astro::Observer o = tartu_equinox();
  velmo::astro::Sky sky;
  for (auto _ : state) {
    for (int i = 0; i < 72; ++i) velmo::astro::step_forward_20_minutes(o);
    if (o.year >= 2099) o.year = 1993;
    velmo::astro::recompute_positions(o, sky, true);
    for (int k = 0; k < velmo::astro::kBodyCount; ++k)
      benchmark::DoNotOptimize(velmo::views::tables_body_row(o, sky, k));
    for (int j = 1; j <= 8; ++j) benchmark::DoNotOptimize(velmo::views::tables_star_row(o, sky, j));
  }
}
BENCHMARK(BM_TablesDayStep);

}  // namespace
