/*
 * Fits a 640 x 480 drawing area to the device that was opened. start_graphics_screen fills the
 * LogicalScreen once, and the coordinate, style and paragraph functions then read it, so it must
 * succeed before any of them is used.
 */
#include "views/skymap/logical_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace velmo::views {
namespace {

int to_int16(double v) {
  const double r = std::round(v);  // halves away from zero
  // The clamp comes before the cast, so a far-off point stops at -32768 or 32767 and does not wrap
  // to the other side.
  return static_cast<int>(std::clamp(r, double(std::numeric_limits<std::int16_t>::min()),
                                     double(std::numeric_limits<std::int16_t>::max())));
}

}  // namespace

int LogicalScreen::screen_x(double x) const { return to_int16(x * xscale); }
int LogicalScreen::screen_y(double y) const { return to_int16(y * yscale); }

bool start_graphics_screen(platform::Console& console, LogicalScreen& ls, BodyColours& body_colour) {
  platform::GraphicsSurface* surface = console.open_graphics();
  // On failure the screen state and the body colours are left untouched.
  if (!surface) return false;
  // line_colour is only read by the sky map; setting it here for both views is
  // the same as the sky map setting it in its own set-up.
  ls.monochrome = false;
  ls.mono_shift = 0;
  ls.line_colour = 4;
  if (surface->max_colour() < 4) {
    ls.monochrome = true;
    ls.mono_shift = 7;
    ls.line_colour = 3;
    body_colour.set_planets(3);
  }
  ls.text_size = surface->max_y() < 300 ? 2 : 0;
  // max_x is the last column, so on a device with columns 0 to 639 logical 640 lands on 639 and
  // stays visible.
  ls.xscale = surface->max_x() / 640.0;
  ls.yscale = surface->max_y() / 480.0;
  return true;
}

void set_header_style(platform::GraphicsSurface& surface, const LogicalScreen& ls) {
  using platform::Font;
  surface.set_text_style(ls.text_size == 0 ? Font::bitmap : Font::stroked, platform::TextDirection::horizontal,
                         ls.text_size);
}

void set_label_style(platform::GraphicsSurface& surface, const LogicalScreen& ls) {
  surface.set_text_style(platform::Font::stroked, platform::TextDirection::horizontal, ls.text_size == 0 ? 4 : 2);
}

void write_paragraph(platform::GraphicsSurface& surface, const LogicalScreen& ls, int x, int y, int width,
                     std::string_view t1, std::string_view t2, std::string_view t3) {
  std::int32_t lx = 0, ly = 0;
  std::string word;
  surface.begin_block(platform::FrameText::Block::paragraph);
  for (const std::string_view text : {t1, t2, t3}) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      word += text[i];
      // A word is written only at its space or at the end of its text; until then letters are
      // collected.
      if (text[i] != ' ' && i + 1 != text.size()) continue;
      const std::int32_t w = surface.text_width(word);
      // With width 600, lx 560 and a word of 48 the sum is 608, so the word starts a new line. The
      // measured width includes the trailing space. lx is kept between the texts, so the next one
      // continues on the same line.
      if (std::int32_t{width} < lx + w) {
        lx = 0;
        ly += surface.text_height(word) + 2;
      }
      surface.out_text_xy(ls.screen_x(double(x) + lx), ls.screen_y(double(y) + ly), word);
      lx += w;
      word.clear();
    }
  }
  surface.end_block();
}

}  // namespace velmo::views
