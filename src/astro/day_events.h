#pragma once
// The events of one row of the year chart, in chart time, and the classic model's rules
// for them.
//
// Chart time is hour angle in degrees counted from noon of the mean solar time of the
// meridian nearest the place (15 per hour): 0 noon at the left edge, 180 midnight, 360
// the next noon at the right edge. Summer time and the observer's own zone play no part.

namespace velmo::astro {

// The Sun's events of a row. sunset <= sunrise (the night) and dark_start <= dark_end
// (the astronomical night, the Sun below -18 degrees); a morning value past the right edge
// is pinned to 360 and an evening value past the left edge to 0, so 0 / 360 mark a night
// over the whole row, and 180 / 180 a night that does not come.
struct SunEvents {
  double sunrise = 0.0;
  double sunset = 0.0;
  double dark_end = 0.0;
  double dark_start = 0.0;
  double solar_midnight = 0.0;  // the passage below the pole
  double declination = 0.0;     // the Sun's, degrees, as the computation used it
};

// A body's rising, setting and upper culmination of a row, each in [0, 360).
struct BodyEvents {
  double rise = 0.0;
  double set = 0.0;
  double transit = 0.0;
  double declination = 0.0;
  bool ordinary = true;        // neither the observer at a pole nor the body at a celestial pole
  bool rises_and_sets = true;  // false on a day it stays above or below the horizon
  // False where the rising (setting) does not happen within the row and rise (set) is
  // the nearest one, brought into the row's turn; the classic model always says true.
  bool rise_in_row = true, set_in_row = true;
};

// Chart time less the hour angle of the meridian: 15 round(lon / 15) - lon.
double meridian_offset(double lon_deg);

// The classic rules, from the positions at 0:00 of the row's date and the sidereal time
// at local mean noon of that date (hours). A body that never sets has rise = set at its
// lower culmination, one that never rises at its upper culmination.
SunEvents classic_sun_events(double lat_deg, double lon_deg, double noon_sidereal_time_h, double sun_ra_deg,
                             double sun_dec_deg);
BodyEvents classic_body_events(double lat_deg, double lon_deg, double noon_sidereal_time_h, double ra_deg,
                               double dec_deg);

}  // namespace velmo::astro
