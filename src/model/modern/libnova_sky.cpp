#include "model/modern/libnova_sky.h"

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <system_error>
#include <thread>
#include <vector>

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

// The Sun seen from the Earth taken a light-time earlier, kilometres.
Vec sun_seen(const Vec& earth_earlier) {
  return {-earth_earlier.x * kKmPerAu, -earth_earlier.y * kKmPerAu, -earth_earlier.z * kKmPerAu};
}

// One refinement of the light-time: the distance changes by under 0.02 AU a day, so the
// second would move the planet by well under 0.1".
double light_time(const Vec& planet, const Vec& earth) { return (planet - earth).length() * kLightDaysPerAu; }

// A planet less the Earth, both a light-time earlier, kilometres.
Vec planet_seen(const Vec& planet_earlier, const Vec& earth_earlier) {
  const Vec g = planet_earlier - earth_earlier;
  return {g.x * kKmPerAu, g.y * kKmPerAu, g.z * kKmPerAu};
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
  if (b == Body::sun) return sun_seen(heliocentric(ln_get_earth_helio_coords, jde - kLightDaysPerAu));
  const HelioFn planet = planet_function(b);
  const double tau = light_time(heliocentric(planet, jde), earth_at(jde));
  return planet_seen(heliocentric(planet, jde - tau), heliocentric(ln_get_earth_helio_coords, jde - tau));
}

// Runs the jobs at once, each on a thread of its own (the first on the caller's), and
// returns when all are done; one by one where no thread can be started.
void run_together(const std::vector<std::function<void()>>& jobs) {
  std::vector<std::thread> threads;
  std::size_t inline_from = jobs.size();
  for (std::size_t i = 1; i < jobs.size(); ++i) {
    try {
      threads.emplace_back(jobs[i]);
    } catch (const std::system_error&) {
      inline_from = i;
      break;
    }
  }
  if (!jobs.empty()) jobs[0]();
  for (std::size_t i = inline_from; i < jobs.size(); ++i) jobs[i]();
  for (std::thread& t : threads) t.join();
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

SunAndPlanets sun_and_planets_j2000(const std::vector<double>& jd_ut) {
  const std::size_t n = jd_ut.size();
  constexpr std::size_t kPlanets = kSunAndPlanets - 1;
  std::vector<double> jde(n);
  for (std::size_t i = 0; i < n; ++i) jde[i] = terrestrial(jd_ut[i]);
  std::vector<Vec> earth(n), earth_for_sun(n);
  std::array<std::vector<Vec>, kPlanets> planet, planet_earlier, earth_earlier;
  std::array<std::vector<double>, kPlanets> tau;
  const auto helio = [](std::size_t p) { return planet_function(static_cast<Body>(p + 1)); };

  // The places at the moments themselves; the Earth's thread takes the Sun's as well.
  std::vector<std::function<void()>> jobs{[&] {
    for (std::size_t i = 0; i < n; ++i) {
      earth[i] = heliocentric(ln_get_earth_helio_coords, jde[i]);
      earth_for_sun[i] = heliocentric(ln_get_earth_helio_coords, jde[i] - kLightDaysPerAu);
    }
  }};
  for (std::size_t p = 0; p < kPlanets; ++p)
    jobs.emplace_back([&, p] {
      planet[p].resize(n);
      for (std::size_t i = 0; i < n; ++i) planet[p][i] = heliocentric(helio(p), jde[i]);
    });
  run_together(jobs);

  // Then each planet and the Earth a light-time earlier.
  for (std::size_t p = 0; p < kPlanets; ++p) {
    tau[p].resize(n);
    for (std::size_t i = 0; i < n; ++i) tau[p][i] = light_time(planet[p][i], earth[i]);
  }
  jobs.assign(1, [&] {
    for (std::size_t p = 0; p < kPlanets; ++p) {
      earth_earlier[p].resize(n);
      for (std::size_t i = 0; i < n; ++i)
        earth_earlier[p][i] = heliocentric(ln_get_earth_helio_coords, jde[i] - tau[p][i]);
    }
  });
  for (std::size_t p = 0; p < kPlanets; ++p)
    jobs.emplace_back([&, p] {
      planet_earlier[p].resize(n);
      for (std::size_t i = 0; i < n; ++i) planet_earlier[p][i] = heliocentric(helio(p), jde[i] - tau[p][i]);
    });
  run_together(jobs);

  SunAndPlanets out;
  for (std::vector<Geocentric>& places : out) places.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Vec sun = sun_seen(earth_for_sun[i]);
    out[0][i] = {sun.x, sun.y, sun.z};
    for (std::size_t p = 0; p < kPlanets; ++p) {
      const Vec g = planet_seen(planet_earlier[p][i], earth_earlier[p][i]);
      out[p + 1][i] = {g.x, g.y, g.z};
    }
  }
  return out;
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
