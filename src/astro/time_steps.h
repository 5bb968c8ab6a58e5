#pragma once
// The 20-minute steps of the sky map and the tables view. They change the observer's date
// and clock in place and do not recompute. The year is held within 1900..2099 by
// repeating the edge year: past 31 December 2099 the step lands on 1 January 2099, and
// before 1 January 1900 on 31 December 1900; the callers keep away from those wraps.
#include "astro/observer.h"

namespace velmo::astro {

void step_forward_20_minutes(Observer& obs);
void step_back_20_minutes(Observer& obs);

}  // namespace velmo::astro
