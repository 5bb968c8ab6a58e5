#pragma once
// The render command's arguments checked into what to draw and where to write it.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/cli.h"
#include "app/option_values.h"
#include "app/start_request.h"
#include "platform/dates.h"
#include "platform/result.h"

namespace velmo::app {

struct RenderJob {
  RenderView view = RenderView::skymap;
  ResolvedStart start;                                  // the place, its zone and clock time; the calendar's year
  std::optional<int> star_limit;                        // 4, 2 or 0
  std::vector<std::pair<std::int32_t, bool>> switches;  // display switch code, shown
  platform::GraphicsMode graphics = platform::GraphicsMode::vga;
  model::EphemerisKind ephemeris = model::EphemerisKind::classic;
  bool paper = false;
  bool text = false;
  int scale = 1;
  std::optional<std::string> output;  // -o
  std::optional<std::string> csv;     // "-" for standard output
};

// The job the arguments ask for, or why they are refused (UTF-8). now: the clock for a
// job without --at or --year.
platform::Result<RenderJob> check_render_arguments(const RenderArguments& arguments, const platform::ClockReading& now);

// Whether the job writes a PNG to standard output (-o -), which a terminal cannot show.
bool writes_picture_to_standard_output(const RenderJob& job);

// The message for a --city that names no place of the list: the nearest names, and where
// the list is.
std::string unknown_city(const std::string& typed);

// The layer names of --show and --hide with their display switch codes.
struct LayerName {
  const char* name;
  std::int32_t code;
};
const std::vector<LayerName>& layer_names();

}  // namespace velmo::app
