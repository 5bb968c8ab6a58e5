/*
 * Finds where a planet stands in the Earth's sky from its mean elements and the day count. The
 * orbit model gives a heliocentric position, and adding the Sun's geocentric vector moves the
 * origin to the Earth before the direction is taken. The sky record must therefore already hold
 * the Sun's vector for the same day count.
 */
#include "astro/planets.h"

#include <array>

namespace velmo::astro {

namespace {

// node, perihelion, inclination, semi-major axis, eccentricity, mean longitude, mass.
constexpr std::array<OrbitalElements, kPlanetCount> kElements{{
    {48.035, 77.066, 7.0043, 0.3871, 0.20563, 320.663, 0.055},    // Mercury
    {76.445, 131.219, 3.3944, 0.72333, 0.00676, 310.975, 0.815},  // Venus
    {49.365, 335.599, 1.8498, 1.52369, 0.09338, 249.629, 0.108},  // Mars
    {100.196, 13.92, 1.3045, 5.2028, 0.04846, 355.214, 318.0},    // Jupiter
    {113.438, 92.558, 2.893, 9.53884, 0.05563, 104.173, 95.1},    // Saturn
}};

}  // namespace

// Planets count from 1 and the table from 0; at() throws for an i outside 1..5.
const OrbitalElements& planet_elements(int i) { return kElements.at(static_cast<std::size_t>(i - 1)); }

void compute_planet(int i, Sky& sky) {
  const Vec3 helio = orbit_position(planet_elements(i), sky.day_count);
  const RaDec pos = ra_dec_of(helio.x + sky.sun_x, helio.y + sky.sun_y, helio.z + sky.sun_z);
  const auto slot = static_cast<std::size_t>(i);
  sky.ra_deg.at(slot) = pos.ra;
  sky.dec_deg.at(slot) = pos.dec;
}

}  // namespace velmo::astro
