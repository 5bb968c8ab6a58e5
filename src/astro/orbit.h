#pragma once
// Unperturbed Keplerian orbits with a fixed obliquity, and the Sun from the Earth's orbit.
// No precession, nutation, aberration or light-time: the coordinates are referred to the
// equinox implied by the fixed elements.
#include "astro/sky.h"

namespace velmo::astro {

inline constexpr double kGaussMeanMotionDegPerDay = 0.98560767;  // massless body at 1 AU
inline constexpr double kSunToEarthMassRatio = 331000.0;
inline constexpr double kObliquityDeg = 23.45;

struct OrbitalElements {
  double node = 0.0;             // longitude of the ascending node, degrees
  double perihelion = 0.0;       // longitude of the perihelion, degrees
  double inclination = 0.0;      // degrees
  double semi_major_axis = 0.0;  // astronomical units
  double eccentricity = 0.0;
  double mean_longitude = 0.0;  // degrees, at day_count 0
  double mass = 0.0;            // Earth masses
};

struct Vec3 {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

struct RaDec {
  double ra = 0.0;   // degrees, [0, 360)
  double dec = 0.0;  // degrees
};

// The Earth's elements, used for the Sun.
const OrbitalElements& earth_elements();

// Mean motion in degrees per day: ((k / a) / sqrt(a)) * sqrt(1 + mass / 331000).
double mean_motion(const OrbitalElements& elements);

// Mean anomaly in degrees, normalised to one turn, at day_count t.
double mean_anomaly_deg(const OrbitalElements& elements, double t);

// Eccentric anomaly after exactly two Newton steps from E0 = M (radians in, radians out).
struct KeplerSteps {
  double first = 0.0;              // E1
  double eccentric_anomaly = 0.0;  // E
};
KeplerSteps solve_kepler(double mean_anomaly_rad, double eccentricity);

// Every stage of one orbit solution, so that each can be checked on its own.
struct OrbitSolution {
  double argument_of_perihelion = 0.0;  // omega, degrees
  double mean_motion = 0.0;             // degrees per day
  double mean_anomaly = 0.0;            // degrees, one turn
  KeplerSteps kepler;                   // radians
  double x_orbit = 0.0;                 // AU, in the orbit's plane toward the perihelion
  double y_orbit = 0.0;                 // AU
  Vec3 position;                        // heliocentric equatorial, AU
};
OrbitSolution solve_orbit(const OrbitalElements& elements, double t);

// Heliocentric equatorial position, astronomical units, at day_count t.
Vec3 orbit_position(const OrbitalElements& elements, double t);

// Right ascension and declination of a geocentric equatorial vector. Where the
// formula's quotients are undefined the limits are taken: X = 0 gives 90 or 270 by the
// sign of Y (0 when Y is 0 too), and a vector along the axis gives +-90 declination.
RaDec ra_dec_of(double x, double y, double z);

// Reads sky.day_count; writes sun_x, sun_y, sun_z, ra[0] and dec[0].
void compute_sun(Sky& sky);

}  // namespace velmo::astro
