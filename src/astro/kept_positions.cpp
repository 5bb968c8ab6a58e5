/*
 * Keeps computed positions in a two-way cache whose slot comes from the whole day and whose match
 * needs the exact day count.
 */
#include "astro/kept_positions.h"

#include <cmath>

#include "astro/orbit.h"
#include "astro/planets.h"

namespace velmo::astro {

std::size_t KeptPositions::slot_of(double day_count) {
  const auto day = static_cast<std::int64_t>(std::floor(day_count));
  // The second modulo keeps the slot non-negative: day -1 gives 2047.
  return static_cast<std::size_t>(((day % kDays) + kDays) % kDays);
}

void KeptPositions::compute(Sky& sky, bool with_planets) {
  if (slots_.empty()) slots_.resize(static_cast<std::size_t>(kDays));
  Slot& slot = slots_[slot_of(sky.day_count)];
  int way = 0;
  while (way < 2 && !(slot.ways[way].filled && slot.ways[way].day_count == sky.day_count)) ++way;
  if (way == 2) {
    // Replaces the entry not used last.
    way = 1 - slot.last;
    compute_sun(sky);
    // Only the Sun is fresh here; the false flag marks the copied planet values as not yet valid.
    slot.ways[way] = Entry{true, false, sky.day_count, sky.sun_x, sky.sun_y, sky.sun_z, sky.ra_deg, sky.dec_deg};
  }
  slot.last = way;
  Entry& e = slot.ways[way];
  sky.sun_x = e.sun_x;
  sky.sun_y = e.sun_y;
  sky.sun_z = e.sun_z;
  sky.ra_deg[0] = e.ra[0];
  sky.dec_deg[0] = e.dec[0];
  if (!with_planets) return;
  if (!e.with_planets) {
    for (int i = 1; i <= kPlanetCount; ++i) compute_planet(i, sky);
    e.ra = sky.ra_deg;
    e.dec = sky.dec_deg;
    e.with_planets = true;
  }
  sky.ra_deg = e.ra;
  sky.dec_deg = e.dec;
}

}  // namespace velmo::astro
