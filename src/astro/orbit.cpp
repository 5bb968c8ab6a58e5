/*
 * Computes positions on Kepler ellipses from fixed elements and a day count. solve_orbit goes from
 * mean anomaly through Kepler's equation to a place in the orbit's plane, then turns it into
 * equatorial axes. compute_sun reverses the Earth's vector and passes it to ra_dec_of, filling
 * element 0 of the sky's arrays.
 */
#include "astro/orbit.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/text_helpers.h"

namespace velmo::astro {

namespace {

constexpr OrbitalElements kEarth{
    .node = 50.0,
    .perihelion = 102.51,
    .inclination = 0.0,
    .semi_major_axis = 1.0,
    .eccentricity = 0.01672,
    .mean_longitude = 99.534,
    .mass = 1.0,
};

// Ecliptic to equatorial: a rotation about the x axis by the obliquity.
Vec3 to_equatorial(const Vec3& v, double cos_eps, double sin_eps) {
  return {v.x, cos_eps * v.y - sin_eps * v.z, cos_eps * v.z + sin_eps * v.y};
}

}  // namespace

const OrbitalElements& earth_elements() { return kEarth; }

double mean_motion(const OrbitalElements& elements) {
  const double a = elements.semi_major_axis;
  const double mass_ratio = elements.mass / kSunToEarthMassRatio;
  // Kepler's third law: dividing by a and then by its root gives a to the power -1.5, and the last
  // factor adds the planet's own mass.
  return ((kGaussMeanMotionDegPerDay / a) / std::sqrt(a)) * std::sqrt(1.0 + mass_ratio);
}

double mean_anomaly_deg(const OrbitalElements& elements, double t) {
  return normalize_degrees((elements.mean_longitude - elements.perihelion) + mean_motion(elements) * t);
}

KeplerSteps solve_kepler(double mean_anomaly_rad, double eccentricity) {
  const double m = mean_anomaly_rad;
  const double e = eccentricity;
  KeplerSteps steps;
  // Two Newton steps on E - e sin E = M, the first starting from E = M, with no convergence test.
  // For M = pi/2 and e = 0.01672 the first gives about 1.58752 and the second changes it by only
  // some 0.000002, so the result suits small eccentricities.
  steps.first = (e * std::sin(m)) / (1.0 - e * std::cos(m)) + m;
  const double e1 = steps.first;
  steps.eccentric_anomaly = e1 - ((e1 - e * std::sin(e1)) - m) / (1.0 - e * std::cos(e1));
  return steps;
}

OrbitSolution solve_orbit(const OrbitalElements& elements, double t) {
  OrbitSolution s;
  const double node = elements.node;
  const double incl = elements.inclination;
  const double a = elements.semi_major_axis;
  const double e = elements.eccentricity;
  // The perihelion is given as a longitude, so the node is taken off: 102.51 - 50 = 52.51 for the
  // Earth. With zero inclination the node then cancels out of the axes below.
  s.argument_of_perihelion = normalize_degrees(elements.perihelion - node);
  s.mean_motion = mean_motion(elements);
  s.mean_anomaly = normalize_degrees((elements.mean_longitude - elements.perihelion) + s.mean_motion * t);
  s.kepler = solve_kepler(deg_to_rad(s.mean_anomaly), e);
  const double ecc_anomaly = s.kepler.eccentric_anomaly;

  // Measured from the focus, with x towards perihelion and y a quarter turn ahead in the direction
  // of motion.
  s.x_orbit = (std::cos(ecc_anomaly) - e) * a;
  s.y_orbit = (std::sqrt(1.0 - e * e) * a) * std::sin(ecc_anomaly);

  const double omega = s.argument_of_perihelion;
  const double cw = cos_deg(omega);
  const double sw = sin_deg(omega);
  const double cn = cos_deg(node);
  const double sn = sin_deg(node);
  const double ci = cos_deg(incl);
  const double si = sin_deg(incl);
  // Unit vectors of those two orbit axes in ecliptic coordinates; both must be turned by the
  // obliquity before they are combined.
  const Vec3 p_ecl{cw * cn - sw * sn * ci, cw * sn + sw * cn * ci, sw * si};
  const Vec3 q_ecl{-cw * sn * ci - sw * cn, cw * cn * ci - sw * sn, cw * si};

  const double cos_eps = cos_deg(kObliquityDeg);
  const double sin_eps = sin_deg(kObliquityDeg);
  const Vec3 p = to_equatorial(p_ecl, cos_eps, sin_eps);
  const Vec3 q = to_equatorial(q_ecl, cos_eps, sin_eps);

  s.position = {s.x_orbit * p.x + s.y_orbit * q.x, s.x_orbit * p.y + s.y_orbit * q.y,
                s.x_orbit * p.z + s.y_orbit * q.z};
  return s;
}

Vec3 orbit_position(const OrbitalElements& elements, double t) { return solve_orbit(elements, t).position; }

RaDec ra_dec_of(double x, double y, double z) {
  RaDec r;
  const double rho = std::sqrt(x * x + y * y);
  // On the polar axis the division would fail, so the declination comes from the sign of z.
  if (rho == 0.0) {
    r.dec = 90.0 * static_cast<double>(sign_of(z));
  } else {
    r.dec = arctan_deg(z / rho);
  }
  if (x == 0.0) {
    r.ra = y > 0.0 ? 90.0 : (y < 0.0 ? 270.0 : 0.0);
    return r;
  }
  double ra = arctan_deg(y / x);
  // The arctangent covers only half a turn: x = -1, y = -1 gives 45, corrected to 225, while x =
  // 1, y = -1 gives -45, which the next step brings to 315.
  if (x < 0.0) ra += 180.0;
  r.ra = degrees_in_turn(ra);
  return r;
}

void compute_sun(Sky& sky) {
  const Vec3 earth_pos = orbit_position(kEarth, sky.day_count);
  // The Sun seen from the Earth lies opposite to the Earth seen from the Sun, at the same
  // distance.
  sky.sun_x = -earth_pos.x;
  sky.sun_y = -earth_pos.y;
  sky.sun_z = -earth_pos.z;
  const RaDec sun = ra_dec_of(sky.sun_x, sky.sun_y, sky.sun_z);
  sky.ra_deg[0] = sun.ra;
  sky.dec_deg[0] = sun.dec;
}

}  // namespace velmo::astro
