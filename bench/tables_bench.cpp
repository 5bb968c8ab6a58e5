// The tables view's work for one day: the recomputation with planets, then the six body
// rows and the eight star rows.
#include <benchmark/benchmark.h>

#include "astro/time_steps.h"
#include "model/model.h"
#include "views/tables/tables_view.h"

namespace {

velmo::astro::Observer tartu_equinox() {
  velmo::astro::Observer o;
  o.year = 1993, o.month = 3, o.day = 21, o.hour = 12, o.minute = 0, o.zone = 2;
  o.lat_deg = 58, o.lat_min = 23, o.lon_deg = 26, o.lon_min = 45;
  return o;
}

// A model at the equinox in Tartu with the given ephemeris; false when the build has none.
bool set_up(velmo::model::Model& m, velmo::model::EphemerisKind kind, benchmark::State& state) {
  m.ephemeris = velmo::model::make_ephemeris(kind);
  if (!m.ephemeris) state.SkipWithError("not in this build");
  m.observer = tartu_equinox();
  return m.ephemeris != nullptr;
}

void BM_TablesRows(benchmark::State& state, velmo::model::EphemerisKind kind) {
  velmo::model::Model m;
  if (!set_up(m, kind, state)) return;
  m.recompute(true);
  for (auto _ : state) {
    for (int k = 0; k < velmo::astro::kBodyCount; ++k) benchmark::DoNotOptimize(velmo::views::tables_body_row(m, k));
    for (int j = 1; j <= 8; ++j) benchmark::DoNotOptimize(velmo::views::tables_star_row(m, j));
  }
}
BENCHMARK_CAPTURE(BM_TablesRows, Classic, velmo::model::EphemerisKind::classic);
BENCHMARK_CAPTURE(BM_TablesRows, Modern, velmo::model::EphemerisKind::modern);

// What one Space costs before the redraw: 72 steps of 20 minutes, the recomputation, the rows.
void BM_TablesDayStep(benchmark::State& state, velmo::model::EphemerisKind kind) {
  velmo::model::Model m;
  if (!set_up(m, kind, state)) return;
  for (auto _ : state) {
    for (int i = 0; i < 72; ++i) velmo::astro::step_forward_20_minutes(m.observer);
    if (m.observer.year >= 2099) m.observer.year = 1993;
    m.recompute(true);
    for (int k = 0; k < velmo::astro::kBodyCount; ++k) benchmark::DoNotOptimize(velmo::views::tables_body_row(m, k));
    for (int j = 1; j <= 8; ++j) benchmark::DoNotOptimize(velmo::views::tables_star_row(m, j));
  }
}
BENCHMARK_CAPTURE(BM_TablesDayStep, Classic, velmo::model::EphemerisKind::classic);
BENCHMARK_CAPTURE(BM_TablesDayStep, Modern, velmo::model::EphemerisKind::modern);

}  // namespace
