#pragma once
// Rising and setting about the day's transit, as the tables show them, and the classic
// model's rule for them: from right ascension and declination at the observer's moment,
// the horizon at altitude 0, one clock hour per 15 degrees of hour angle.

namespace velmo::astro {

// The observer's place (decimal degrees, north and east positive) and the sidereal time
// at local mean noon of the date (hours).
struct RiseSetPlace {
  double lat_deg = 0.0;
  double lon_deg = 0.0;
  double noon_sidereal_time_h = 0.0;
};

// The rising before the transit of the date and the setting after it, in degrees of the
// clock time of a whole-hour zone (15 an hour); any turn, so a setting after midnight can
// read earlier than the rising.
struct RiseSet {
  enum class Kind { rises_and_sets, never_sets, never_rises };
  Kind kind = Kind::rises_and_sets;
  double rise_deg = 0.0;
  double set_deg = 0.0;
};

// The classic rule: transit at N(ra - 15 S + 15 zone - lon + 180), the semi-diurnal arc
// from tan(lat) tan(dec); at a pole, or for a body at a celestial pole, the signs decide.
RiseSet classic_rise_set(const RiseSetPlace& place, double ra_deg, double dec_deg, int zone_h);

}  // namespace velmo::astro
