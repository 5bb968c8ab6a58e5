#include "shell/start_place.h"

namespace velmo::shell {
namespace {

constexpr dialogs::AngleEntry kStartLon{26, 45};  // the start-up place's longitude

}  // namespace

int zone_of_place(const StartPlace& place, int start_up_zone) {
  if (place.city) return place.city->zone;
  if (place.lon && *place.lon != kStartLon) return dialogs::proposed_zone(*place.lon);
  return start_up_zone;
}

void apply_start_place(Program& p, const StartPlace& place) {
  astro::Observer& o = p.model.observer;
  if (place.city) store_city(p, *place.city);
  if (place.lat && place.lon) {
    const dialogs::AngleEntry stored_lat{o.lat_deg, o.lat_min}, stored_lon{o.lon_deg, o.lon_min};
    if (*place.lon != stored_lon) o.zone = dialogs::proposed_zone(*place.lon);
    if (*place.lat != stored_lat || *place.lon != stored_lon) o.place_name.clear();
    o.lat_deg = place.lat->deg;
    o.lat_min = place.lat->min;
    o.lon_deg = place.lon->deg;
    o.lon_min = place.lon->min;
  }
  if (place.zone) o.zone = *place.zone;
  if (place.moment) model::set_moment(o, *place.moment);
  p.model.recompute(true);
}

}  // namespace velmo::shell
