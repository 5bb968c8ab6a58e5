/*
 * Converts equatorial coordinates to altitude, azimuth and a map position. The constructor keeps
 * the sine and cosine of the latitude, so a picture pays for them once; project_to_map builds a
 * projection for a single point.
 */
#include "views/skymap/projection.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/text_helpers.h"

namespace velmo::views {

using namespace astro;

MapProjection::MapProjection(double lat, double local_sidereal)
    : lat_deg(lat), local_sidereal_deg(local_sidereal), sin_lat(sin_deg(lat)), cos_lat(cos_deg(lat)) {}

MapPoint project_to_map(double ra, double dec, double lat_deg, double local_sidereal_deg) {
  return MapProjection(lat_deg, local_sidereal_deg)(ra, dec);
}

MapPoint MapProjection::operator()(double ra, double dec) const {
  MapPoint p;
  const double h = normalize_degrees(local_sidereal_deg - ra);
  const double sin_dec = sin_deg(dec);
  double s = sin_lat * sin_dec + cos_lat * cos_deg(dec) * cos_deg(ra - local_sidereal_deg);
  if (std::fabs(s) > 1.0) s = sign_of(s);  // rounding past the zenith or nadir
  p.altitude = arcsin_deg(s);
  // Below the horizon the azimuth and position stay 0, so callers must test the altitude before
  // using them.
  if (p.altitude < 0) return p;

  if (s == 1.0) {  // the zenith: no azimuth, and no division by sqrt(1 - s^2) = 0
    p.x = kMapCentreX;
    p.y = kMapCentreY;
    return p;
  }
  double a = 0;
  // At a pole cos_lat is 0 and the division would fail, so the azimuth comes from the hour angle
  // instead.
  if (std::fabs(lat_deg) < 90.0) {
    double c = ((sin_dec - sin_lat * s) / cos_lat) / std::sqrt(1.0 - s * s);
    if (std::fabs(c) > 1.0) c = sign_of(c);
    a = arccos_deg(c);
    if (h > 0 && h < 180) a = 360.0 - a;  // west of the meridian
  } else if (lat_deg == -90.0) {
    a = normalize_degrees(180.0 - h);
  } else {
    a = normalize_degrees(180.0 + h);
  }
  p.azimuth = a;
  const double r = kHorizonRadius - p.altitude * kHorizonRadius / 90.0;
  // The turn by 90 degrees puts north at the top and east on the left: on the horizon, azimuth 0
  // gives (400, 20) and azimuth 90 gives (200, 220).
  p.x = kMapCentreX + r * cos_deg(a + 90.0);
  p.y = kMapCentreY - r * sin_deg(a + 90.0);
  return p;
}

void horizon_point(double azimuth, double& x, double& y) {
  x = kMapCentreX + kHorizonRadius * cos_deg(azimuth + 90.0);
  y = kMapCentreY - kHorizonRadius * sin_deg(azimuth + 90.0);
}

}  // namespace velmo::views
