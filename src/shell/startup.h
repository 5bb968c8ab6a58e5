#pragma once
#include "platform/dates.h"
#include "shell/state.h"

namespace velmo::shell {

// Zone at start-up: 3 from the last Sunday of March to the Saturday before the
// last Sunday of October, otherwise 2.
int start_up_zone(int year, int month, int day);

// The start-up place's zone for a clock reading: the rule above for the reading's date,
// which for an instant is its date in standard time (Greenwich + 2).
int start_up_zone_for(const platform::ClockReading& reading);

// The start-up place: TARTU's coordinates and name.
void store_start_up_place(astro::Observer& o);

// The start values of every record, then the first recomputation and the menus.
void start_up(Program& program);

}  // namespace velmo::shell
