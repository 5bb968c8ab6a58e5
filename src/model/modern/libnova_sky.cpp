#include "model/modern/libnova_sky.h"

#include <cmath>
#include <numbers>

#include <libnova/dynamical_time.h>
#include <libnova/earth.h>
#include <libnova/julian_day.h>
#include <libnova/jupiter.h>
#include <libnova/lunar.h>
#include <libnova/mars.h>
#include <libnova/mercury.h>
#include <libnova/nutation.h>
#include <libnova/precession.h>
#include <libnova/saturn.h>
#include <libnova/sidereal_time.h>
#include <libnova/venus.h>

namespace velmo::model::modern {
namespace {

constexpr double kRad = std::numbers::pi / 180.0;
constexpr double kJ2000 = 2451545.0;
constexpr double kJ1975 = kJ2000 - 25.0 * 365.25;
constexpr double kObliquityJ2000 = 23.4392911;    // degrees: VSOP87's ecliptic to the FK5 equator
constexpr double kLightDaysPerAu = 0.0057755183;  // days
constexpr double kKmPerAu = 149597870.7;

struct Vec {
  double x = 0.0, y = 0.0, z = 0.0;
  Vec operator-(const Vec& o) const { return {x - o.x, y - o.y, z - o.z}; }
  double length() const { return std::sqrt(x * x + y * y + z * z); }
};

Vec from_spherical(double lon_deg, double lat_deg, double r) {
  const double c = std::cos(lat_deg * kRad);
  return {r * c * std::cos(lon_deg * kRad), r * c * std::sin(lon_deg * kRad), r * std::sin(lat_deg * kRad)};
}

// About the x axis by a, about the z axis by a (degrees, counter-clockwise).
Vec turn_x(const Vec& v, double a) {
  const double c = std::cos(a * kRad), s = std::sin(a * kRad);
  return {v.x, c * v.y - s * v.z, s * v.y + c * v.z};
}
Vec turn_z(const Vec& v, double a) {
  const double c = std::cos(a * kRad), s = std::sin(a * kRad);
  return {c * v.x - s * v.y, s * v.x + c * v.y, v.z};
}

astro::SkyPoint ra_dec(const Vec& v) {
  double ra = std::atan2(v.y, v.x) / kRad;
  if (ra < 0.0) ra += 360.0;
  if (ra >= 360.0) ra -= 360.0;
  return {ra, std::atan2(v.z, std::hypot(v.x, v.y)) / kRad};
}

double terrestrial(double jd_ut) { return jd_ut + ln_get_dynamical_time_diff(jd_ut) / 86400.0; }

// Mean place of an epoch to the true equator and equinox of date: precession (Meeus'
// rigorous angles, libnova), then nutation as a turn of the ecliptic of date.
astro::SkyPoint precessed_and_nutated(const astro::SkyPoint& p, double from_jd, double jde) {
  ln_equ_posn mean{p.ra, p.dec}, of_date{};
  ln_get_equ_prec2(&mean, from_jd, jde, &of_date);
  ln_nutation n{};
  ln_get_nutation(jde, &n);
  Vec v = from_spherical(of_date.ra, of_date.dec, 1.0);
  v = turn_x(v, -n.ecliptic);
  v = turn_z(v, n.longitude);
  v = turn_x(v, n.ecliptic + n.obliquity);
  return ra_dec(v);
}

using HelioFn = void (*)(double, ln_helio_posn*);

Vec heliocentric(HelioFn f, double jde) {
  ln_helio_posn p{};
  f(jde, &p);
  return from_spherical(p.L, p.B, p.R);  // ecliptic and equinox J2000, AU
}

HelioFn planet_function(Body b) {
  switch (b) {
    case Body::mercury:
      return ln_get_mercury_helio_coords;
    case Body::venus:
      return ln_get_venus_helio_coords;
    case Body::mars:
      return ln_get_mars_helio_coords;
    case Body::jupiter:
      return ln_get_jupiter_helio_coords;
    default:
      return ln_get_saturn_helio_coords;
  }
}

// The Earth at jde, where the planets are seen from before the light-time: the five of a
// moment share it.
Vec earth_at(double jde) {
  thread_local double kept_jde = 0.0;
  thread_local Vec kept{};
  thread_local bool filled = false;
  if (!filled || kept_jde != jde) {
    kept = heliocentric(ln_get_earth_helio_coords, jde);
    kept_jde = jde;
    filled = true;
  }
  return kept;
}

// Geocentric, ecliptic J2000, seen at jde: light-time, and the annual aberration by
// taking the Earth at the same earlier moment (the light-time method of planetary
// aberration); kilometres.
Vec geocentric_ecliptic(Body b, double jde) {
  if (b == Body::moon) {
    ln_rect_posn m{};
    ln_get_lunar_geo_posn(jde, &m, 0.0);  // moves along with the Earth: no annual aberration
    return {m.X, m.Y, m.Z};
  }
  if (b == Body::sun) {
    const Vec earth = heliocentric(ln_get_earth_helio_coords, jde - kLightDaysPerAu);
    const Vec sun{-earth.x * kKmPerAu, -earth.y * kKmPerAu, -earth.z * kKmPerAu};
    return sun;
  }
  // One refinement of the light-time: the distance changes by under 0.02 AU a day, so the
  // second would move the planet by well under 0.1".
  const HelioFn planet = planet_function(b);
  const Vec geometric = heliocentric(planet, jde) - earth_at(jde);
  const double tau = geometric.length() * kLightDaysPerAu;
  const Vec g = heliocentric(planet, jde - tau) - heliocentric(ln_get_earth_helio_coords, jde - tau);
  return {g.x * kKmPerAu, g.y * kKmPerAu, g.z * kKmPerAu};
}

}  // namespace

double julian_day(int year, int month, int day) {
  ln_date d{};
  d.years = year;
  d.months = month;
  d.days = day;
  return ln_get_julian_day(&d);
}

Geocentric geocentric_j2000(Body body, double jd_ut) {
  const Vec v = geocentric_ecliptic(body, terrestrial(jd_ut));
  return {v.x, v.y, v.z};
}

Apparent apparent_of(const Geocentric& g, double jd_ut) {
  const double jde = terrestrial(jd_ut);
  const Vec ecliptic{g.x, g.y, g.z};
  const astro::SkyPoint j2000 = ra_dec(turn_x(ecliptic, kObliquityJ2000));
  const astro::SkyPoint p = precessed_and_nutated(j2000, kJ2000, jde);
  return {p.ra, p.dec, ecliptic.length()};
}

Apparent apparent_position(Body body, double jd_ut) { return apparent_of(geocentric_j2000(body, jd_ut), jd_ut); }

double apparent_sidereal_deg(double jd_ut) {
  double st = ln_get_apparent_sidereal_time(jd_ut) * 15.0;
  st = std::fmod(st, 360.0);
  return st < 0.0 ? st + 360.0 : st;
}

astro::SkyPoint of_date(const astro::SkyPoint& catalogue_1975, double jd_ut) {
  return precessed_and_nutated(catalogue_1975, kJ1975, terrestrial(jd_ut));
}

double moon_elongation_deg(double jd_ut) {
  const double jde = terrestrial(jd_ut);
  const Vec moon = geocentric_ecliptic(Body::moon, jde), sun = geocentric_ecliptic(Body::sun, jde);
  double e = (std::atan2(moon.y, moon.x) - std::atan2(sun.y, sun.x)) / kRad;
  e = std::fmod(e, 360.0);
  return e < 0.0 ? e + 360.0 : e;
}

}  // namespace velmo::model::modern
