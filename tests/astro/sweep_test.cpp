// Every day of 1900..2099 at the poles, the equator and both hemispheres.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/calendar.h"
#include "astro/observer.h"
#include "astro/sky.h"
#include "astro/time_base.h"

namespace velmo::astro {
namespace {

// Minutes carry the same sign as their degrees, so 33 degrees 52 minutes south is written -33,
// -52.
struct Place {
  const char* name;
  int lat_deg, lat_min, lon_deg, lon_min, zone;
};

TEST(Sweep, EveryDayOf1900To2099StaysFiniteAndInRange) {
  const Place places[] = {
      {"north pole", 90, 0, 0, 0, 0}, {"south pole", -90, 0, -180, 0, -12}, {"equator", 0, 0, 179, 59, 12},
      {"Tartu", 58, 23, 26, 45, 2},   {"Sydney", -33, -52, 151, 13, 10},    {"Santiago", -33, -27, -70, -40, -4},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.name);
    // One Observer and one Sky serve the whole sweep of a place, so values left from the day
    // before are part of what is tested.
    Observer obs;
    obs.lat_deg = p.lat_deg;
    obs.lat_min = p.lat_min;
    obs.lon_deg = p.lon_deg;
    obs.lon_min = p.lon_min;
    obs.zone = p.zone;
    Sky sky;
    int failures = 0;
    double previous_day_count = 0.0;
    bool first = true;
    // The limit is looked at between years only; a year once begun is swept to its end.
    for (int year = 1900; year <= 2099 && failures < 5; ++year) {
      for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= days_in_month(month, year); ++day) {
          obs.year = year;
          obs.month = month;
          obs.day = day;
          obs.hour = day % 24;  // every clock hour turns up in each month
          obs.minute = (day * 7) % 60;
          recompute_positions(obs, sky, true);
          bool ok = std::isfinite(sky.day_count) && std::isfinite(sky.noon_sidereal_time_h) &&
                    sky.local_sidereal_time_deg >= 0.0 && sky.local_sidereal_time_deg < 360.0 &&
                    std::isfinite(sky.sun_x) && std::isfinite(sky.sun_y) && std::isfinite(sky.sun_z);
          for (std::size_t b = 0; b < kBodyCount; ++b) {
            // A NaN fails every comparison, so the range test also covers finiteness for these
            // angles.
            ok = ok && sky.ra_deg[b] >= 0.0 && sky.ra_deg[b] < 360.0 && sky.dec_deg[b] > -90.0 && sky.dec_deg[b] < 90.0;
          }
          // One calendar day apart, whatever the year (1900 is a leap year here).
          const double midnight = sky.day_count - (obs.hour / 24.0 + obs.minute / 1440.0);
          // Taking the clock time off leaves midnight: on the 5th it is 5:35, a fraction of
          // 0.243056. The previous midnight is kept across months and years, so their boundaries
          // are checked too. The very first day has nothing before it to compare with.
          if (!first) ok = ok && std::abs(midnight - previous_day_count - 1.0) < 1e-9;
          previous_day_count = midnight;
          first = false;
          if (!ok) {
            ++failures;
            ADD_FAILURE() << day << "." << month << "." << year << ": lst " << sky.local_sidereal_time_deg << " t "
                          << sky.day_count << " ra0 " << sky.ra_deg[0] << " dec1 " << sky.dec_deg[1];
          }
        }
      }
    }
    // The count starts again for each place, so the trace names the place that failed.
    EXPECT_EQ(failures, 0);
  }
}

}  // namespace
}  // namespace velmo::astro
