#pragma once
// The graphics adapters the program can find.
#include <optional>
#include <string_view>

namespace velmo::platform {

enum class GraphicsMode {
  vga,   // 640x480, 16 colours
  ega,   // 640x350, 16 colours
  herc,  // 720x348, monochrome
  none,  // no graphics adapter: opening graphics fails
};

struct ModeGeometry {
  int width;
  int height;
  int max_colour;  // largest colour number
};

constexpr ModeGeometry geometry_of(GraphicsMode mode) {
  switch (mode) {
    case GraphicsMode::vga:
      return {640, 480, 15};
    case GraphicsMode::ega:
      return {640, 350, 15};
    case GraphicsMode::herc:
      return {720, 348, 1};
    case GraphicsMode::none:
      break;
  }
  return {0, 0, 0};
}

std::optional<GraphicsMode> parse_graphics_mode(std::string_view name);

}  // namespace velmo::platform
