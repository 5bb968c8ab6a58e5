#include "astro/rise_set.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/text_helpers.h"

namespace velmo::astro {

RiseSet classic_rise_set(const RiseSetPlace& place, double ra_deg, double dec_deg, int zone_h) {
  const double lat = place.lat_deg;
  if (std::fabs(lat) >= 90.0 || std::fabs(dec_deg) >= 90.0)
    return {sign_char(dec_deg) == sign_char(lat) ? RiseSet::Kind::never_sets : RiseSet::Kind::never_rises};

  const double x = tan_deg(lat) * tan_deg(dec_deg);
  // Transit, in degrees of clock time.
  const double transit = normalize_degrees(
      ((ra_deg - 15.0 * place.noon_sidereal_time_h) + 15.0 * static_cast<double>(zone_h)) - place.lon_deg + 180.0);
  if (std::fabs(x) < 1.0) {
    const double half_arc = arccos_deg(x) - 180.0;  // negative semi-diurnal arc
    return {RiseSet::Kind::rises_and_sets, transit + half_arc, transit - half_arc};
  }
  // x = 1 exactly touches the horizon at lower culmination: it never sets.
  return {x >= 1.0 ? RiseSet::Kind::never_sets : RiseSet::Kind::never_rises};
}

}  // namespace velmo::astro
