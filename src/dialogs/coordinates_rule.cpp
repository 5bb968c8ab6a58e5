/*
 * Picks the zone for a typed longitude and writes accepted coordinates into the observer,
 * comparing both with what is still stored there.
 */
#include "dialogs/coordinates_rule.h"

#include "astro/text_helpers.h"

namespace velmo::dialogs {
namespace {

AngleEntry stored_latitude(const astro::Observer& o) { return {o.lat_deg, o.lat_min}; }
AngleEntry stored_longitude(const astro::Observer& o) { return {o.lon_deg, o.lon_min}; }

}  // namespace

ZoneOffer zone_offer(const astro::Observer& stored, const AngleEntry& longitude) {
  if (longitude == stored_longitude(stored)) return {astro::sign_char(stored.zone), stored.zone};
  // The sign follows the degrees, as longitude -5° rounds to zone 0.
  return {astro::sign_char(longitude.deg), proposed_zone(longitude)};
}

void store_coordinates(astro::Observer& o, const AngleEntry& latitude, const AngleEntry& longitude,
                       std::optional<int> zone) {
  // Must come before the longitude is assigned: zone_offer compares against the one in o, and
  // afterwards it would match and return the old zone.
  const int stored_zone = zone ? *zone : zone_offer(o, longitude).zone;
  if (latitude != stored_latitude(o) || longitude != stored_longitude(o)) o.place_name.clear();
  o.lat_deg = latitude.deg;
  o.lat_min = latitude.min;
  o.lon_deg = longitude.deg;
  o.lon_min = longitude.min;
  o.zone = stored_zone;
}

}  // namespace velmo::dialogs
