#pragma once
// A finished picture in palette indices: what crosses from the graphics surface
// and the text rasteriser to the devices and to PNG output.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velmo::platform {

struct Rgb {
  std::uint8_t r, g, b;
};

// The standard 16-colour palette.
inline constexpr std::array<Rgb, 16> kPalette = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

// A text as the graphics surface drew it: devices that show characters (the
// terminal's cell graphics) write these words as real text over the picture.
struct FrameText {
  int left = 0, top = 0, right = 0, bottom = 0;  // its text frame on the device, pixels, inclusive;
                                                 // marks and descenders may reach a little beyond
  std::uint8_t colour = 15;
  bool upward = false;   // reads from bottom to top
  bool stroked = false;  // the stroked font, else the 8x8 bitmap font
  int size = 0;
  std::string text;  // CP437
  bool operator==(const FrameText&) const = default;
};

struct Frame {
  int width = 0;
  int height = 0;
  bool monochrome = false;               // shown as black (0) and white (any other index)
  std::vector<std::uint8_t> pixels;      // width * height palette indices, row by row
  std::vector<FrameText> texts;          // the texts drawn since the last clear, in order
  std::vector<std::string> description;  // the picture in words for a screen reader, UTF-8
                                         // lines; set by the view that drew it, emptied by a clear

  Frame() = default;
  Frame(int w, int h, bool mono = false)
      : width(w), height(h), monochrome(mono), pixels(static_cast<std::size_t>(w) * h, 0) {}

  std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::uint8_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }

  // The colour a viewer sees for an index.
  Rgb colour_of(std::uint8_t index) const {
    if (monochrome) return index ? Rgb{0xFF, 0xFF, 0xFF} : Rgb{0, 0, 0};
    return kPalette[index & 15];
  }
};

}  // namespace velmo::platform
