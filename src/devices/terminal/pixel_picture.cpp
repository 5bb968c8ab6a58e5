/*
 * Shows a frame as real pixels in a terminal, through sixel or Kitty graphics. place_pixel_picture
 * chooses a whole-number scale and a starting cell, and pixel_at goes the other way, from a cell
 * to a frame pixel. SixelWriter keeps the last frame and place and sends only the rows of cells
 * that changed, as slices made by sixel_image. kitty_image keeps no state and encodes the whole
 * frame at every call. Both enlarge by repeating pixels.
 */
#include "devices/terminal/pixel_picture.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <vector>

namespace velmo::platform::terminal {
namespace {

// Kitty graphics data goes in pieces of at most this many base64 characters.
constexpr std::size_t kKittyChunk = 4096;

// In monochrome any index but 0 becomes 15. The result stays below 16, which the per-colour arrays
// in sixel_image rely on.
std::uint8_t shown(const Frame& f, std::uint8_t index) { return f.monochrome ? (index ? 15 : 0) : index & 15; }

void append_number(std::string& out, int n) { out += std::to_string(n); }

// A run of one sixel character, repeated.
void append_run(std::string& out, char ch, int n) {
  // A repeat such as !4~ takes three characters, so it is shorter only from four on.
  if (n > 3) {
    out += '!';
    append_number(out, n);
    out += ch;
  } else {
    out.append(static_cast<std::size_t>(n), ch);
  }
}

std::string base64(const unsigned char* data, std::size_t n) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((n + 2) / 3 * 4);
  for (std::size_t i = 0; i < n; i += 3) {
    // Bytes past the end count as zero bits and their digits become '=': the single byte 0x4D
    // gives TQ==.
    const unsigned v = (unsigned{data[i]} << 16) | (i + 1 < n ? unsigned{data[i + 1]} << 8 : 0u) |
                       (i + 2 < n ? unsigned{data[i + 2]} : 0u);
    out += kDigits[(v >> 18) & 63];
    out += kDigits[(v >> 12) & 63];
    out += i + 1 < n ? kDigits[(v >> 6) & 63] : '=';
    out += i + 2 < n ? kDigits[v & 63] : '=';
  }
  return out;
}

}  // namespace

// The picture ends above the last row, hence rows - 1. A 640 by 350 frame on 200 by 50 cells of 8
// by 16 has 1600 by 784 pixels to use: scale 2, if the limits allow it, left 1 + 320 / 2 / 8 = 21
// and top 1 + 84 / 2 / 16 = 3.
PixelPlacement place_pixel_picture(int frame_width, int frame_height, int columns, int rows, int cell_width,
                                   int cell_height, int max_width, int max_height) {
  PixelPlacement p;
  p.cell_width = cell_width;
  p.cell_height = cell_height;
  if (frame_width <= 0 || frame_height <= 0 || cell_width <= 0 || cell_height <= 0 || columns < 1 || rows < 2) return p;
  const int width = columns * cell_width, height = (rows - 1) * cell_height;
  p.scale = std::min({width / frame_width, height / frame_height, kMaxPixelScale});
  // The limits count only when both are positive.
  if (max_width > 0 && max_height > 0)
    p.scale = std::min({p.scale, max_width / frame_width, max_height / frame_height});
  if (p.scale < 1) {
    // Keeps the scale usable as a divisor in pixel_at even when the picture does not fit.
    p.scale = 1;
    return p;
  }
  p.fits = true;
  p.left = 1 + (width - p.scale * frame_width) / 2 / cell_width;
  p.top = 1 + (height - p.scale * frame_height) / 2 / cell_height;
  return p;
}

// Takes the middle of the cell: with left 21, cells 8 wide and scale 2, column 23 gives (16 + 4) /
// 2 = 10. Cells outside the picture give the nearest edge pixel.
void PixelPlacement::pixel_at(int column, int row, int frame_width, int frame_height, int& x, int& y) const {
  const int px = (column - left) * cell_width + cell_width / 2;
  const int py = (row - top) * cell_height + cell_height / 2;
  x = std::clamp(px / scale, 0, frame_width - 1);
  y = std::clamp(py / scale, 0, frame_height - 1);
}

// from_y and to_y count enlarged rows, to_y excluded, and are clipped to the picture; an empty
// range gives an empty string. The palette is sent with every slice, so each stands alone.
std::string sixel_image(const Frame& frame, int scale, int from_y, int to_y) {
  const int width = frame.width * scale;
  from_y = std::max(from_y, 0);
  to_y = std::min(to_y, frame.height * scale);
  std::string out;
  if (to_y <= from_y || width <= 0) return out;
  // Pixels left unset stay as they are (P2 = 1); square pixels, the size given.
  out += "\x1bP0;1;0q\"1;1;";
  append_number(out, width);
  out += ';';
  append_number(out, to_y - from_y);
  for (int c = 0; c < 16; ++c) {
    const Rgb rgb = kPalette[static_cast<std::size_t>(c)];
    out += '#';
    append_number(out, c);
    out += ";2;";
    // Sixel colours are percentages, rounded here: 170 becomes 67.
    append_number(out, (rgb.r * 100 + 127) / 255);
    out += ';';
    append_number(out, (rgb.g * 100 + 127) / 255);
    out += ';';
    append_number(out, (rgb.b * 100 + 127) / 255);
  }
  // One band of six rows at a time: per colour, the six bits of each column.
  std::vector<std::array<std::uint8_t, 16>> bits(static_cast<std::size_t>(frame.width));
  std::vector<std::uint8_t> row_colours(static_cast<std::size_t>(frame.width));
  for (int band = from_y; band < to_y; band += 6) {
    for (auto& b : bits) b.fill(0);
    std::array<int, 16> last{};  // the last frame column + 1 where the colour is set
    for (int k = 0; k < 6 && band + k < to_y; ++k) {
      const int fy = (band + k) / scale;
      for (int x = 0; x < frame.width; ++x) {
        const std::uint8_t c = shown(frame, frame.at(x, fy));
        bits[static_cast<std::size_t>(x)][c] |= static_cast<std::uint8_t>(1u << k);
        last[c] = std::max(last[c], x + 1);
      }
    }
    bool first_colour = true;
    for (int c = 0; c < 16; ++c) {
      if (last[static_cast<std::size_t>(c)] == 0) continue;
      // Goes back to the start of the band, so that the next colour is laid over the same six
      // rows.
      if (!first_colour) out += '$';
      first_colour = false;
      out += '#';
      append_number(out, c);
      // No sixel character is 0, so the first column always starts a new run.
      char run_ch = 0;
      int run = 0;
      for (int x = 0; x < last[static_cast<std::size_t>(c)]; ++x) {
        // The top row is the lowest bit: '?' (63) sets no pixel and '~' (126) all six.
        const char ch = static_cast<char>(63 + bits[static_cast<std::size_t>(x)][static_cast<std::size_t>(c)]);
        if (ch == run_ch) {
          run += scale;
        } else {
          if (run) append_run(out, run_ch, run);
          run_ch = ch;
          run = scale;
        }
      }
      if (run) append_run(out, run_ch, run);
    }
    out += '-';
  }
  out += "\x1b\\";
  return out;
}

std::string SixelWriter::update(const Frame& frame, const PixelPlacement& place) {
  std::string out;
  const auto cursor_to = [&](int row) {
    out += "\x1b[";
    append_number(out, row);
    out += ';';
    append_number(out, place.left);
    out += 'H';
  };
  const int height = frame.height * place.scale;
  // Any difference in place, size or monochrome makes the old pixels useless for comparing, so the
  // whole picture is sent.
  const bool same = valid_ && place == place_ && shown_.width == frame.width && shown_.height == frame.height &&
                    shown_.monochrome == frame.monochrome;
  if (!same) {
    cursor_to(place.top);
    out += sixel_image(frame, place.scale, 0, height);
  } else {
    // Rows of cells in which any pixel changed, sent in runs.
    const int cell_rows = (height + place.cell_height - 1) / place.cell_height;
    std::vector<bool> changed(static_cast<std::size_t>(cell_rows), false);
    for (int y = 0; y < frame.height; ++y) {
      const auto* a = &frame.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width)];
      const auto* b = &shown_.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width)];
      if (std::equal(a, a + frame.width, b)) continue;
      // One frame row can touch two rows of cells: at scale 3 with cells 16 high, row 5 covers
      // pixels 15 to 17 and marks cell rows 0 and 1.
      const int first = y * place.scale / place.cell_height;
      const int last = ((y + 1) * place.scale - 1) / place.cell_height;
      for (int r = first; r <= last && r < cell_rows; ++r) changed[static_cast<std::size_t>(r)] = true;
    }
    for (int r = 0; r < cell_rows;) {
      if (!changed[static_cast<std::size_t>(r)]) {
        ++r;
        continue;
      }
      int end = r;
      while (end < cell_rows && changed[static_cast<std::size_t>(end)]) ++end;
      // Slices start on a cell boundary because the cursor, which sets where a sixel image begins,
      // can only address cells.
      cursor_to(place.top + r);
      out += sixel_image(frame, place.scale, r * place.cell_height, end * place.cell_height);
      r = end;
    }
  }
  shown_.width = frame.width;
  shown_.height = frame.height;
  shown_.monochrome = frame.monochrome;
  // Kept for the next comparison, which assumes the returned bytes were sent.
  shown_.pixels = frame.pixels;
  place_ = place;
  valid_ = true;
  return out;
}

std::string kitty_image(const Frame& frame, int scale) {
  const int width = frame.width * scale, height = frame.height * scale;
  std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  std::size_t at = 0;
  for (int y = 0; y < height; ++y) {
    const int fy = y / scale;
    for (int x = 0; x < width; ++x) {
      const Rgb c = frame.colour_of(frame.at(x / scale, fy));
      rgb[at++] = c.r;
      rgb[at++] = c.g;
      rgb[at++] = c.b;
    }
  }
  // First the worst-case size for the buffer; compress2 then replaces it with the size really
  // used.
  uLongf packed_size = compressBound(static_cast<uLong>(rgb.size()));
  std::vector<unsigned char> packed(packed_size);
  if (compress2(packed.data(), &packed_size, rgb.data(), static_cast<uLong>(rgb.size()), 1) != Z_OK) return {};
  const std::string data = base64(packed.data(), packed_size);
  // Quiet (q=2: no answers), the cursor left where it is (C=1); image 1 replaced.
  std::string out = "\x1b_Ga=d,d=I,i=1,q=2\x1b\\";
  // Only the first piece carries the format and size; m=1 announces another piece and m=0 ends the
  // image. 10000 characters go as 4096, 4096 and 1808. The piece size is a multiple of 4, so no
  // base64 group is split.
  for (std::size_t i = 0; i < data.size() || i == 0; i += kKittyChunk) {
    const bool more = i + kKittyChunk < data.size();
    out += "\x1b_G";
    if (i == 0) {
      out += "a=T,f=24,o=z,i=1,q=2,C=1,s=";
      append_number(out, width);
      out += ",v=";
      append_number(out, height);
      out += ',';
    }
    out += more ? "m=1;" : "m=0;";
    out.append(data, i, kKittyChunk);
    out += "\x1b\\";
  }
  return out;
}

std::string kitty_delete_all() { return "\x1b_Ga=d,d=A,q=2\x1b\\"; }

}  // namespace velmo::platform::terminal
