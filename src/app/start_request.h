#pragma once
// Where and when a run starts, from what the command line gives: the place, its zone (whole
// hours, or a zone name turned into its offset at that moment) and the place's clock time
// of the moment typed or of the system clock.
#include <optional>
#include <string>

#include "app/option_values.h"
#include "platform/dates.h"
#include "platform/result.h"
#include "shell/start_place.h"

namespace velmo::app {

struct StartRequest {
  const shell::City* city = nullptr;
  std::optional<AngleEntry> lat, lon;
  std::optional<ZoneChoice> zone;
  std::string zone_typed;                  // for messages
  std::optional<std::string> clock_typed;  // --at or --now as typed; none: the system clock
  // The start-up place keeps its standard zone (+2) rather than the start-up rule's, so
  // that a file does not depend on the day it is made.
  bool standard_start_zone = false;
  // A year chart: its year (none: the moment's) and, for a zone name, its standard offset.
  bool chart = false;
  std::optional<int> chart_year;
};

struct ResolvedStart {
  shell::StartPlace place;  // zone and moment always set
  std::string zone_name;    // the zone name given, if any
  int chart_year = 0;       // for a chart
};

// The start, or why it cannot be made (UTF-8).
platform::Result<ResolvedStart> resolve_start(const StartRequest& request, const platform::ClockReading& clock);

}  // namespace velmo::app
