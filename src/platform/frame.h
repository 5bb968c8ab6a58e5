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
// Nothing noted here changes a pixel.
struct FrameText {
  int left = 0, top = 0, right = 0, bottom = 0;  // its text frame on the device, pixels, inclusive;
                                                 // marks and descenders may reach a little beyond
  std::uint8_t colour = 15;
  bool upward = false;   // reads from bottom to top
  bool stroked = false;  // the stroked font, else the 8x8 bitmap font
  int size = 0;
  std::string text;  // CP437
  // Texts drawn as one block: a paragraph's words (one text to be wrapped
  // again), a legend's lines (each on a line of its own, in the order drawn).
  enum class Block : std::uint8_t { none, paragraph, legend };
  Block block = Block::none;
  int block_id = 0;  // which paragraph or legend, from 1
  bool operator==(const FrameText&) const = default;
};

// An object the graphics surface drew, noted beside its pixels for devices
// that show characters: the terminal's cells draw a glyph of its kind and
// colour at its place, and its label beside it.
struct FrameMark {
  enum class Kind : std::uint8_t { star, planet, sun, moon, cluster, galaxy, pole, line, dotted_line, wavy_line };
  Kind kind = Kind::star;
  int x = 0, y = 0;    // its centre on the device, pixels; a line's left end
  int x2 = 0, y2 = 0;  // a line's right end
  std::uint8_t colour = 15;
  int star_class = 0;  // a star's brightness class, 0 the brightest
  int label = -1;      // the index in Frame::texts of its label; -1 none
  bool operator==(const FrameMark&) const = default;
};

// A line of a curve (the year chart's times of rising and setting), which a
// device showing characters draws as an unbroken line in its colour.
struct FrameStroke {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::uint8_t colour = 15;
  bool operator==(const FrameStroke&) const = default;
};

struct Frame {
  int width = 0;
  int height = 0;
  bool monochrome = false;               // shown as black (0) and white (any other index)
  std::vector<std::uint8_t> pixels;      // width * height palette indices, row by row
  std::vector<FrameText> texts;          // the texts drawn since the last clear, in order
  std::vector<FrameMark> marks;          // the objects, likewise
  std::vector<FrameStroke> strokes;      // the lines of curves, likewise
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
