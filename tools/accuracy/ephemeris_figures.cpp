// Prints what both ephemerides give for a grid of places and dates, as JSON lines for
// compare.mjs: the year chart's events of each row as Universal Time (Julian days), the
// Sun's and planets' places at 0:00 UT and the Moon's age.
//   ephemeris_figures STEP_DAYS [FIRST_YEAR LAST_YEAR]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/time_base.h"
#include "model/ephemeris.h"

namespace {

using namespace velmo;

// Prints the figures of two ephemerides side by side so that they can be compared line by line.
// The main loop walks the calendar in steps of some days; at a date it prints a line of events per
// place and ephemeris, then a line of positions per ephemeris. Both printing functions start from
// a fresh observer and sky and must call recompute before reading events, positions or the decimal
// longitude. Events come as chart degrees and leave as Julian days, and an event that does not
// occur is left out of its line.
struct Place {
  const char* name;
  // South and west are negative, in the minutes as well as the degrees: -21, -56 is 21°56' west.
  int lat_deg, lat_min, lon_deg, lon_min;
};

// From the equator to 65 degrees north and south, on several meridians.
constexpr Place kPlaces[] = {
    {"equator", 0, 0, 32, 35}, {"20N", 20, 0, -100, 0},        {"40N", 40, 0, 116, 24},
    {"Tartu", 58, 23, 26, 45}, {"Reykjavik", 64, 8, -21, -56}, {"65N", 65, 0, 147, 43},
    {"20S", -20, 0, 57, 30},   {"40S", -40, 0, -73, 0},        {"65S", -65, 0, 140, 0},
};

// The position of a name is the index handed to body_events, so the order matters.
constexpr const char* kBodies[] = {"sirius", "mercury", "venus", "mars", "jupiter", "saturn"};

// Chart time of the row of a date to a Julian day of UT: the row starts at noon of the
// mean time of the meridian nearest the place.
double ut_of(double chart_deg, double date_jd, double lon_deg) {
  // For Tartu 26.75 / 15 rounds to 2, so the row starts at 10:00 UT; a chart value of 90 degrees
  // is six hours later, 16:00 UT.
  return date_jd + 0.5 - astro::round_to_int(lon_deg / 15.0) / 24.0 + chart_deg / 360.0;
}

// Julian day of 0:00 UT, Gregorian.
double julian_day(int y, int m, int d) {
  // January and February count as months 13 and 14 of the year before, which puts the leap day at
  // the end of the counted year.
  if (m <= 2) y -= 1, m += 12;
  const int a = y / 100, b = 2 - a + a / 4;
  // For 1 January 2000, y is 1999, m is 13 and b is -13: 2452653 + 428 + 1 - 13 - 1524.5 =
  // 2451544.5.
  return std::floor(365.25 * (y + 4716)) + std::floor(30.6001 * (m + 1)) + d + b - 1524.5;
}

struct Line {
  std::string text;
  bool first = true;
  void add(const char* key, double jd) {
    char buf[64];
    // Six decimals of a day are about 0.09 seconds. The comma goes before an entry unless it is
    // the first, so leaving events out keeps the JSON valid.
    std::snprintf(buf, sizeof buf, "%s\"%s\":%.6f", first ? "" : ",", key, jd);
    text += buf;
    first = false;
  }
};

void print_row(const model::Ephemeris& e, const char* kind, const Place& p, int y, int m, int d) {
  astro::Observer o;
  o.lat_deg = p.lat_deg, o.lat_min = p.lat_min, o.lon_deg = p.lon_deg, o.lon_min = p.lon_min;
  // The hour of the nearest meridian, matching the rounding in ut_of: Tartu gets 2.
  o.zone = astro::round_to_int(astro::dms_to_decimal(p.lon_deg, p.lon_min, 0) / 15.0);
  o.year = y, o.month = m, o.day = d, o.hour = 0, o.minute = 0;
  astro::Sky sky;
  e.recompute(o, sky, true, false);
  const double jd = julian_day(y, m, d), lon = o.lon_decimal;
  Line ev;
  const astro::SunEvents s = e.sun_events(o, sky);
  // Both values at 180 stand for a pair without events. Otherwise a morning value of 360 or an
  // evening value of 0, the ends of the row, drops just that one event.
  if (!(s.sunrise == 180.0 && s.sunset == 180.0)) {
    if (s.sunrise != 360.0) ev.add("sunrise", ut_of(s.sunrise, jd, lon));
    if (s.sunset != 0.0) ev.add("sunset", ut_of(s.sunset, jd, lon));
  }
  if (!(s.dark_end == 180.0 && s.dark_start == 180.0)) {
    if (s.dark_end != 360.0) ev.add("dark_end", ut_of(s.dark_end, jd, lon));
    if (s.dark_start != 0.0) ev.add("dark_start", ut_of(s.dark_start, jd, lon));
  }
  // Written without a condition, so the event object has at least this entry.
  ev.add("midnight", ut_of(s.solar_midnight, jd, lon));
  for (int b = 0; b < 6; ++b) {
    const astro::BodyEvents be = e.body_events(b, o, sky);
    if (!be.ordinary || !be.rises_and_sets) continue;
    // Rising and setting are tested apart, since a row may hold one without the other.
    if (be.rise_in_row) ev.add((std::string(kBodies[b]) + "_rise").c_str(), ut_of(be.rise, jd, lon));
    if (be.set_in_row) ev.add((std::string(kBodies[b]) + "_set").c_str(), ut_of(be.set, jd, lon));
  }
  // An ephemeris may give no extras; its line then simply lacks the twilight and Moon keys.
  if (const std::optional<model::AlmanacExtras> x = e.almanac_extras(o, sky)) {
    if (!(x->civil_dawn == 180.0 && x->civil_dusk == 180.0)) {
      if (x->civil_dawn != 360.0) ev.add("civil_dawn", ut_of(x->civil_dawn, jd, lon));
      if (x->civil_dusk != 0.0) ev.add("civil_dusk", ut_of(x->civil_dusk, jd, lon));
    }
    if (!(x->nautical_dawn == 180.0 && x->nautical_dusk == 180.0)) {
      if (x->nautical_dawn != 360.0) ev.add("nautical_dawn", ut_of(x->nautical_dawn, jd, lon));
      if (x->nautical_dusk != 0.0) ev.add("nautical_dusk", ut_of(x->nautical_dusk, jd, lon));
    }
    if (x->moonrise) ev.add("moonrise", ut_of(*x->moonrise, jd, lon));
    if (x->moonset) ev.add("moonset", ut_of(*x->moonset, jd, lon));
  }
  std::printf("{\"eph\":\"%s\",\"place\":\"%s\",\"lat\":%.6f,\"lon\":%.6f,\"row\":%.1f,\"ev\":{%s}}\n", kind, p.name,
              o.lat_decimal, lon, jd, ev.text.c_str());
}

void print_positions(const model::Ephemeris& e, const char* kind, int y, int m, int d) {
  astro::Observer o;
  // Zone 0 and hour 0 make the moment 0:00 UT, the same as the Julian day printed with it.
  o.zone = 0, o.year = y, o.month = m, o.day = d, o.hour = 0, o.minute = 0;
  astro::Sky sky;
  e.recompute(o, sky, true, false);
  std::string ra, dec;
  for (int i = 0; i < astro::kBodyCount; ++i) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%s%.6f", i ? "," : "", sky.ra_deg[static_cast<std::size_t>(i)]);
    ra += buf;
    std::snprintf(buf, sizeof buf, "%s%.6f", i ? "," : "", sky.dec_deg[static_cast<std::size_t>(i)]);
    dec += buf;
  }
  std::printf("{\"eph\":\"%s\",\"jd\":%.6f,\"ra\":[%s],\"dec\":[%s],\"moon_age\":%.6f}\n", kind, julian_day(y, m, d),
              ra.c_str(), dec.c_str(), e.moon_age(o));
}

}  // namespace

int main(int argc, char** argv) {
  const int step = argc > 1 ? std::atoi(argv[1]) : 61;
  const int first = argc > 2 ? std::atoi(argv[2]) : 1900, last = argc > 3 ? std::atoi(argv[3]) : 2099;
  // atoi gives 0 for text that is not a number, and 0 fails these limits too.
  if (step < 1 || first < 1900 || last > 2099 || first > last) {
    std::fprintf(stderr, "usage: ephemeris_figures STEP_DAYS [FIRST_YEAR LAST_YEAR] (1900-2099)\n");
    return 2;
  }
  const auto classic = model::make_ephemeris(model::EphemerisKind::classic);
  const auto modern = model::make_ephemeris(model::EphemerisKind::modern);
  if (!modern) {
    std::fprintf(stderr, "this build has no modern ephemeris\n");
    return 1;
  }
  // Every step-th day of the Gregorian calendar; the dates the program can hold.
  int y = first, m = 1, d = 1;
  const auto gregorian_length = [](int year, int month) {
    // February is settled here by the full Gregorian rule: 1900 has 28 days, 2000 has 29.
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    return month == 2 ? (leap ? 29 : 28) : astro::month_lengths(month);
  };
  while (y <= last) {
    for (const Place& p : kPlaces) {
      print_row(*classic, "classic", p, y, m, d);
      print_row(*modern, "modern", p, y, m, d);
    }
    print_positions(*classic, "classic", y, m, d);
    print_positions(*modern, "modern", y, m, d);
    // Moves on one day at a time so that month ends need no arithmetic: 61 days after 1 January
    // 1900 is 3 March. The year may pass the last one within a step, which ends the outer loop.
    for (int i = 0; i < step; ++i)
      if (++d > gregorian_length(y, m)) {
        d = 1;
        if (++m > 12) m = 1, ++y;
      }
  }
  return 0;
}
