/*
 * Matches adapter names exactly and case-sensitively; "none" is a valid mode, while an unknown or
 * empty name gives nullopt.
 */
#include "platform/graphics/mode.h"

namespace velmo::platform {

std::optional<GraphicsMode> parse_graphics_mode(std::string_view name) {
  if (name == "vga") return GraphicsMode::vga;
  if (name == "ega") return GraphicsMode::ega;
  if (name == "herc") return GraphicsMode::herc;
  if (name == "none") return GraphicsMode::none;
  return std::nullopt;
}

}  // namespace velmo::platform
