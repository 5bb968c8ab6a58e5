#pragma once
// A start at another place, zone or moment than TARTU's and the clock's, as the command
// line asks for one: the city or the coordinates are stored as the city list and the
// coordinates dialog store them.
#include <optional>

#include "dialogs/entries.h"
#include "model/moment.h"
#include "shell/city_list.h"
#include "shell/state.h"

namespace velmo::shell {

struct StartPlace {
  const City* city = nullptr;
  std::optional<dialogs::AngleEntry> lat, lon;  // together
  std::optional<int> zone;                      // hours east of Greenwich
  std::optional<model::Moment> moment;          // the place's clock time
};

// The zone the place has of itself: the city's, the one the coordinates dialog offers
// for the longitude at the start-up place (dialogs/coordinates_rule.h), otherwise the
// start-up zone.
int zone_of_place(const StartPlace& place, int start_up_zone);

// After start_up: the place (coordinates by the coordinates rule), the zone and the
// moment, then the recomputation.
void apply_start_place(Program& program, const StartPlace& place);

}  // namespace velmo::shell
