#include "views/calendar/year_events.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/catalogue.h"
#include "astro/text_helpers.h"

namespace velmo::views {
namespace {

using astro::arccos_deg;
using astro::normalize_degrees;
using astro::sin_deg;
using astro::tan_deg;

constexpr double kTwilightDepthDeg = 18.0;  // astronomical night: the Sun this far below
constexpr int kSirius = 1;                  // its star catalogue entry

// Chart time runs on the mean time of the nearest zone meridian: 15 round(lon / 15) - lon.
double meridian_offset(double lon_deg) {
  return 15.0 * static_cast<double>(astro::round_to_int(lon_deg / 15.0)) - lon_deg;
}

bool at_pole(double lat_deg) { return std::fabs(lat_deg) >= 90.0; }

}  // namespace

double culmination_chart_time(double ra_deg, const astro::Observer& obs, const astro::Sky& sky) {
  return normalize_degrees(ra_deg - 15.0 * sky.noon_sidereal_time + meridian_offset(obs.lon_decimal));
}

void start_calendar_pass(CalendarState& state, astro::Observer& obs, int calendar_year) {
  obs.month = 1;
  state.month_length = 31;
  obs.day = 1;
  obs.year = calendar_year;
  obs.hour = 0;
  obs.minute = 0;
  state.day_index = 1;
}

void next_calendar_row(CalendarState& state, astro::Observer& obs) {
  if (state.month_length + 1 != obs.day) return;
  obs.day = 1;
  obs.month += 1;
  if (obs.month == 13) {
    obs.year += 1;
    obs.month = 1;
  }
  state.month_length = astro::days_in_month(obs.month, obs.year);
}

void end_calendar_row(CalendarState& state, astro::Observer& obs) {
  obs.day += 1;
  state.day_index += 1;
}

void compute_sun_day(SunDay& sun, const astro::Observer& obs, const astro::Sky& sky) {
  sun.prev_sunrise = sun.sunrise;
  sun.prev_sunset = sun.sunset;
  sun.prev_dark_end = sun.dark_end;
  sun.prev_dark_start = sun.dark_start;
  sun.prev_solar_midnight = sun.solar_midnight;

  const double lat = obs.lat_decimal;
  double dec = sky.dec[0];
  if (!at_pole(lat)) {
    if (std::fabs(dec) == 90.0) dec = astro::sign_of(dec) * 89.9;  // keeps tan and 1/cos finite
    const double k = tan_deg(lat) * tan_deg(dec);
    const double c =
        ((sin_deg(kTwilightDepthDeg) + sin_deg(dec) * sin_deg(lat)) / astro::cos_deg(dec)) / astro::cos_deg(lat);
    sun.solar_midnight =
        normalize_degrees(sky.ra[0] - 15.0 * sky.noon_sidereal_time + meridian_offset(obs.lon_decimal) + 180.0);

    if (std::fabs(k) <= 1.0) {
      const double half_night = arccos_deg(k);
      sun.sunrise = normalize_degrees(sun.solar_midnight + half_night);
      sun.sunset = normalize_degrees(sun.solar_midnight - half_night);
    } else if (k < -1.0) {  // the Sun stays down all day
      sun.sunrise = 360.0;
      sun.sunset = 0.0;
    } else {  // the Sun stays up
      sun.sunrise = sun.sunset = 180.0;
    }

    if (std::fabs(c) <= 1.0) {
      const double half_dark = arccos_deg(c);
      sun.dark_end = normalize_degrees(sun.solar_midnight + half_dark);
      sun.dark_start = normalize_degrees(sun.solar_midnight - half_dark);
    } else if (c < -1.0) {  // the Sun stays below -18 degrees
      sun.dark_end = 360.0;
      sun.dark_start = 0.0;
    } else {  // it never sinks that low
      sun.dark_end = sun.dark_start = 180.0;
    }

    // A morning time that wrapped past the right edge, or an evening time past the left.
    if (sun.sunrise < 90.0) sun.sunrise = 360.0;
    if (sun.sunset > 270.0) sun.sunset = 0.0;
    if (sun.dark_end < 90.0) sun.dark_end = 360.0;
    if (sun.dark_start > 270.0) sun.dark_start = 0.0;
  } else {
    if (lat * dec < 0.0) {
      sun.sunrise = 360.0;
      sun.sunset = 0.0;
    } else {
      sun.sunrise = sun.sunset = 180.0;
    }
    sun.solar_midnight = 180.0;
    if (astro::sign_of(lat) * dec < -kTwilightDepthDeg) {
      sun.dark_end = 360.0;
      sun.dark_start = 0.0;
    } else {
      sun.dark_end = sun.dark_start = 180.0;
    }
  }
  sun.declination = dec;
}

BodyPosition calendar_body_position(int b, const astro::Sky& sky) {
  if (b == 0) {
    const astro::SkyPoint star = astro::catalogue_entry(kSirius);
    return {star.ra, star.dec};
  }
  const auto i = static_cast<std::size_t>(b);
  return {sky.ra[i], sky.dec[i]};
}

void compute_body_day(CalendarState& state, int b, const BodyPosition& position, const astro::Observer& obs,
                      const astro::Sky& sky) {
  BodyDay& day = state.body;
  BodyTrack& track = state.tracks[static_cast<std::size_t>(b)];
  const double lat = obs.lat_decimal;
  const double dec = position.dec;
  day.declination = dec;
  day.ordinary = !at_pole(lat) && std::fabs(dec) < 90.0;
  if (!day.ordinary) {
    if (lat * dec < 0.0) {
      day.rise = 360.0;
      day.set = 0.0;
    } else {
      day.rise = day.set = 180.0;
    }
    day.transit = 180.0;
    return;
  }

  const double k = tan_deg(lat) * tan_deg(dec);
  day.transit = culmination_chart_time(position.ra, obs, sky);
  double h = 0.0;  // minus the half arc above the horizon
  if (std::fabs(k) < 1.0) {
    h = arccos_deg(k) - 180.0;
  } else {
    h = k > 1.0 ? 180.0 : 0.0;  // never sets: rise and set meet at the lower culmination
    track.rise_run = 0;
    track.set_run = 0;
  }
  day.rise = normalize_degrees(day.transit + h);
  day.set = normalize_degrees(day.transit - h);
  track.rise_run += 1;
  track.set_run += 1;
}

}  // namespace velmo::views
