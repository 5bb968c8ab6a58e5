#pragma once
// The render command's arguments checked into what to draw and where to write it.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/cli.h"
#include "app/option_values.h"
#include "model/moment.h"
#include "shell/city_list.h"

namespace velmo::app {

struct RenderJob {
  RenderView view = RenderView::skymap;
  std::optional<model::Moment> at;  // none: the system clock
  std::optional<int> year;          // the calendar's; none: this year
  const shell::City* city = nullptr;
  std::optional<AngleEntry> lat, lon;
  std::optional<int> zone;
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

struct JobCheck {
  std::optional<RenderJob> job;
  std::string error;  // UTF-8, when job is empty
};

JobCheck check_render_arguments(const RenderArguments& arguments);

// The layer names of --show and --hide with their display switch codes.
struct LayerName {
  const char* name;
  std::int32_t code;
};
const std::vector<LayerName>& layer_names();

}  // namespace velmo::app
