/*
 * Works out and stores a requested starting place, overwriting what start_up put into the
 * observer.
 */
#include "shell/start_place.h"

#include "dialogs/coordinates_rule.h"
#include "shell/startup.h"

namespace velmo::shell {

int zone_of_place(const StartPlace& place, int start_up_zone) {
  if (place.city) return place.city->zone;
  if (!place.lon) return start_up_zone;
  // The offer is made relative to a present place, so a scratch observer stands at the start-up
  // one.
  astro::Observer start;
  store_start_up_place(start);
  start.zone = start_up_zone;
  return dialogs::zone_offer(start, *place.lon).zone;
}

void apply_start_place(Program& p, const StartPlace& place) {
  astro::Observer& o = p.model.observer;
  if (place.city) store_city(p, *place.city);
  // Coordinates given together with a city win, being stored after it.
  if (place.lat && place.lon)
    dialogs::store_coordinates(o, *place.lat, *place.lon, place.zone);
  else if (place.zone)
    o.zone = *place.zone;
  if (place.moment) model::set_moment(o, *place.moment);
  p.model.recompute(true);
}

}  // namespace velmo::shell
