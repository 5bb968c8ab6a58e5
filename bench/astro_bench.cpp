// Cost of the recomputation: with the planets (dialogs, time steps of the tables view and
// every 20th step of the sky map) and without (the other sky map steps, the sky calendar),
// keeping the days' positions as the model does.
#include <benchmark/benchmark.h>

#include "astro/calendar.h"
#include "astro/kept_positions.h"
#include "astro/observer.h"
#include "astro/sky.h"
#include "astro/time_base.h"
#include "astro/time_steps.h"

namespace {

using velmo::astro::Observer;
using velmo::astro::Sky;

Observer tartu() {
  Observer obs;
  obs.year = 1993;
  obs.month = 3;
  obs.day = 21;
  obs.hour = 22;
  obs.minute = 0;
  return obs;
}

void recompute(benchmark::State& state, bool with_planets) {
  Observer obs = tartu();
  Sky sky;
  velmo::astro::KeptPositions kept;
  for (auto _ : state) {
    velmo::astro::step_forward_20_minutes(obs);
    if (obs.year == 2099 && obs.month == 12) obs = tartu();  // stay clear of the last-year wrap
    velmo::astro::recompute_positions(obs, sky, with_planets, &kept);
    benchmark::DoNotOptimize(sky.ra_deg.data());
    benchmark::ClobberMemory();
  }
}

void BM_RecomputeWithPlanets(benchmark::State& state) { recompute(state, true); }
void BM_RecomputeWithoutPlanets(benchmark::State& state) { recompute(state, false); }

// One recomputation without planets for each day of a year, as the sky calendar does.
void BM_RecomputeEveryDayOfAYear(benchmark::State& state) {
  Observer obs = tartu();
  Sky sky;
  velmo::astro::KeptPositions kept;
  for (auto _ : state) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= velmo::astro::days_in_month(month, obs.year); ++day) {
        obs.month = month;
        obs.day = day;
        velmo::astro::recompute_positions(obs, sky, false, &kept);
        benchmark::DoNotOptimize(sky.ra_deg.data());
      }
    }
    benchmark::ClobberMemory();
  }
}

}  // namespace

BENCHMARK(BM_RecomputeWithPlanets);
BENCHMARK(BM_RecomputeWithoutPlanets);
BENCHMARK(BM_RecomputeEveryDayOfAYear)->Unit(benchmark::kMicrosecond);
