#pragma once
// The command line.
#include <optional>
#include <string>
#include <vector>

#include "platform/dates.h"
#include "platform/graphics/mode.h"

namespace velmo::app {

enum class DeviceKind { automatic, window, terminal, headless };

struct CommandLine {
  DeviceKind device = DeviceKind::automatic;
  std::optional<platform::LocalDateTime> now;
  platform::GraphicsMode graphics = platform::GraphicsMode::vga;
  std::optional<std::string> keys;    // --keys TOKENS
  std::optional<std::string> script;  // --script FILE
  bool help = false;
  bool version = false;
};

struct ParseResult {
  CommandLine line;
  std::string error;  // empty when the arguments are good
};

ParseResult parse_command_line(const std::vector<std::string>& args);
std::optional<platform::LocalDateTime> parse_now(const std::string& text);
const char* usage_text();

}  // namespace velmo::app
