#pragma once
// The sky map's projection: azimuthal and equidistant, the zenith at the centre
// of the map (400, 220) and the horizon on the circle of radius 200, north up
// and east on the left, as the sky is seen looking up.
namespace velmo::views {

inline constexpr double kMapCentreX = 400.0;
inline constexpr double kMapCentreY = 220.0;
inline constexpr double kHorizonRadius = 200.0;

struct MapPoint {
  double altitude = 0;  // degrees
  // Only computed when altitude >= 0; the zenith has no azimuth of its own (0).
  double azimuth = 0;   // degrees from north through east
  double x = 0, y = 0;  // logical units
  bool above_or_on_horizon() const { return altitude >= 0; }
  bool above_horizon() const { return altitude > 0; }
};

// The observer's side of the projection, worked out once for the many points of
// a picture. Latitude and local sidereal time in degrees.
struct MapProjection {
  MapProjection(double lat, double local_sidereal);
  MapPoint operator()(double ra, double dec) const;  // degrees

  double lat_deg, local_sidereal_deg;
  double sin_lat, cos_lat;
};

// ra, dec, latitude and local sidereal time in degrees.
MapPoint project_to_map(double ra, double dec, double lat_deg, double local_sidereal_deg);

// The point of the horizon circle at azimuth az.
void horizon_point(double azimuth, double& x, double& y);

}  // namespace velmo::views
