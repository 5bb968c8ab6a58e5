#pragma once
// The five naked-eye planets on the orbit model, shifted to the Earth by the Sun's vector.
#include "astro/orbit.h"
#include "astro/sky.h"

namespace velmo::astro {

inline constexpr int kPlanetCount = 5;  // 1 Mercury, 2 Venus, 3 Mars, 4 Jupiter, 5 Saturn

// Mean elements of planet i (1..5); mean longitudes at day_count 0.
const OrbitalElements& planet_elements(int i);

// Reads day_count and the Sun's vector (compute_sun first); writes ra[i] and dec[i].
void compute_planet(int i, Sky& sky);

}  // namespace velmo::astro
