#include "astro/day_events.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/text_helpers.h"

namespace velmo::astro {
namespace {

constexpr double kTwilightDepthDeg = 18.0;  // astronomical night: the Sun this far below

bool at_pole(double lat_deg) { return std::fabs(lat_deg) >= 90.0; }

}  // namespace

double meridian_offset(double lon_deg) { return 15.0 * static_cast<double>(round_to_int(lon_deg / 15.0)) - lon_deg; }

SunEvents classic_sun_events(double lat, double lon, double noon_sidereal_time_h, double sun_ra, double sun_dec) {
  SunEvents sun;
  double dec = sun_dec;
  if (!at_pole(lat)) {
    if (std::fabs(dec) == 90.0) dec = sign_of(dec) * 89.9;  // keeps tan and 1/cos finite
    const double k = tan_deg(lat) * tan_deg(dec);
    const double c = ((sin_deg(kTwilightDepthDeg) + sin_deg(dec) * sin_deg(lat)) / cos_deg(dec)) / cos_deg(lat);
    sun.solar_midnight = normalize_degrees(sun_ra - 15.0 * noon_sidereal_time_h + meridian_offset(lon) + 180.0);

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
    if (sign_of(lat) * dec < -kTwilightDepthDeg) {
      sun.dark_end = 360.0;
      sun.dark_start = 0.0;
    } else {
      sun.dark_end = sun.dark_start = 180.0;
    }
  }
  sun.declination = dec;
  return sun;
}

BodyEvents classic_body_events(double lat, double lon, double noon_sidereal_time_h, double ra, double dec) {
  BodyEvents day;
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
    day.rises_and_sets = false;
    return day;
  }

  const double k = tan_deg(lat) * tan_deg(dec);
  day.transit = normalize_degrees(ra - 15.0 * noon_sidereal_time_h + meridian_offset(lon));
  double h = 0.0;  // minus the half arc above the horizon
  if (std::fabs(k) < 1.0) {
    h = arccos_deg(k) - 180.0;
  } else {
    h = k > 1.0 ? 180.0 : 0.0;  // never sets: rise and set meet at the lower culmination
    day.rises_and_sets = false;
  }
  day.rise = normalize_degrees(day.transit + h);
  day.set = normalize_degrees(day.transit - h);
  return day;
}

}  // namespace velmo::astro
