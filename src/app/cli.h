#pragma once
// The command line: the interactive program's options and the render command's.
#include <optional>
#include <string>
#include <vector>

#include "app/start_request.h"
#include "model/ephemeris.h"
#include "platform/dates.h"
#include "platform/graphics/mode.h"
#include "platform/result.h"

namespace velmo::app {

enum class DeviceKind { automatic, window, terminal, headless };
enum class RenderView { skymap, calendar, tables };

// `velmoraati render VIEW ...` as typed; render_job checks the values.
struct RenderArguments {
  RenderView view = RenderView::skymap;
  std::optional<std::string> at, year, city, lat, lon, zone, stars, show, hide, output, csv;
  std::optional<std::string> graphics, ephemeris;
  bool paper = false;
  bool text = false;
  std::optional<std::string> scale;
};

struct CommandLine {
  DeviceKind device = DeviceKind::automatic;
  std::optional<platform::ClockReading> now;  // --now
  // --city, --lat, --lon, --zone or --now: the start asked for.
  std::optional<StartRequest> place;
  platform::GraphicsMode graphics = platform::GraphicsMode::vga;
  model::EphemerisKind ephemeris = model::EphemerisKind::classic;
  std::optional<std::string> keys;    // --keys TOKENS
  std::optional<std::string> script;  // --script FILE
  bool version = false;
  bool list_cities = false;  // velmoraati cities
  std::optional<RenderArguments> render;
};

struct ParsedLine {
  CommandLine line;
  std::string help;  // the help asked for with --help, to print and end with status 0
};

// The command line's options, or why they are refused.
platform::Result<ParsedLine> parse_command_line(const std::vector<std::string>& args);

// One option of the command line as a shell's completion offers it, from the parser's
// own table.
struct OptionInfo {
  std::string command;               // "" for the program's options, else its command ("render")
  std::vector<std::string> names;    // "-o", "--output"; empty for the render command's VIEW
  std::string value;                 // the value's name in the help ("FILE", "NAME"); empty for a flag
  std::vector<std::string> choices;  // the values it takes, when they are a closed set
  std::string description;
};
std::vector<OptionInfo> command_line_options();
// The short usage printed after a bad argument.
const char* usage_text();

// The --ephemeris value, or a message when it is unknown or not in this build.
platform::Result<model::EphemerisKind> check_ephemeris(const std::string& value);

}  // namespace velmo::app
