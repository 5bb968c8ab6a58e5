// Helper of the window display scripts, run under Xvfb.
//
//   window_shot compare SHOT.xwd EXPECTED.png [--view X,Y,W,H] [--cursor] [--by-palette] [--sharp] [--diff OUT.png]
//     Scales the screenshot back onto the headless PNG and compares every pixel:
//     output pixel (x, y) of the view must show frame pixel
//     (floor((x - X) * fw / W), floor((y - Y) * fh / H)), and the window outside
//     the view must be black. The view defaults to the whole screenshot. With
//     --cursor the text cursor may differ: one cell's bottom two rows in a single
//     colour. --by-palette takes each screenshot pixel as the palette colour
//     nearest to it (for terminals given colours in coarser steps). --diff writes the expected picture with the wrong
//     pixels in light magenta, --actual what the window shows scaled back (colours outside the palette as light
//     magenta), both when the pictures differ. Exit 0 when they match, 1 when not, 2 on bad input.
//     --sharp: the picture is between whole scales, in sharp bilinear: an output pixel
//     that lies inside one frame pixel shows it exactly, one on the edge between frame
//     pixels a colour between theirs, so every frame pixel is as large as the next to
//     within one output pixel (the cursor's edges may then blend into the next row).
//   window_shot close WINDOW_ID
//     Asks the window to close as a window manager's close button does
//     (WM_DELETE_WINDOW).
//   window_shot icon WINDOW_ID SIZE
//     Compares the window's _NET_WM_ICON with the program's icon drawn at SIZE,
//     pixel for pixel. Exit 0 when they match, 1 when not, 2 on bad input.
//   window_shot x11-errors
//     With the window device's X error handler: a message sent to a window that is
//     gone passes; any other error (a map of that window) still ends the process
//     through Xlib's own handler, with status 1.
//   window_shot tone RAW RATE
//     Reads signed 16-bit mono samples and prints the tone's frequency from its
//     rising edges, its amplitude, how long it sounds and the silence around it.
//   window_shot wm
//     Exit 0 when a window manager runs on the display (a client has selected the
//     root window's substructure redirection), 1 when none does, 2 without a display.
#include <X11/Xlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <X11/Xatom.h>

#include "devices/window/x11_errors.h"
#include "platform/frame.h"
#include "platform/graphics/program_icon.h"
#include "platform/png_writer.h"

namespace {

using velmo::platform::Frame;
using velmo::platform::Rgb;

struct Image {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;
  const Rgb& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

bool same(const Rgb& a, const Rgb& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

Rgb nearest_palette_colour(const Rgb& c) {
  Rgb best = velmo::platform::kPalette[0];
  long best_d = -1;
  for (const Rgb& p : velmo::platform::kPalette) {
    const long d = (c.r - p.r) * (c.r - p.r) + (c.g - p.g) * (c.g - p.g) + (c.b - p.b) * (c.b - p.b);
    if (best_d < 0 || d < best_d) {
      best = p;
      best_d = d;
    }
  }
  return best;
}

std::uint32_t be32(const std::vector<unsigned char>& d, std::size_t at) {
  return std::uint32_t{d[at]} << 24 | std::uint32_t{d[at + 1]} << 16 | std::uint32_t{d[at + 2]} << 8 | d[at + 3];
}

// The channel of a pixel value under mask, scaled to 8 bits.
std::uint8_t channel(std::uint32_t value, std::uint32_t mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (!((mask >> shift) & 1)) ++shift;
  const std::uint32_t max = mask >> shift;
  return static_cast<std::uint8_t>(((value & mask) >> shift) * 255 / max);
}

// A ZPixmap XWD file of a TrueColor window, as xwd writes it.
std::optional<Image> read_xwd(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (d.size() < 100) {
    error = path + ": not an XWD file";
    return std::nullopt;
  }
  const auto field = [&](int i) { return be32(d, static_cast<std::size_t>(i) * 4); };
  const std::uint32_t header_size = field(0), format = field(2), width = field(4), height = field(5);
  const std::uint32_t byte_order = field(7), bits_per_pixel = field(11), bytes_per_line = field(12);
  const std::uint32_t red = field(14), green = field(15), blue = field(16), ncolors = field(19);
  if (field(1) != 7 || format != 2 || (bits_per_pixel != 32 && bits_per_pixel != 24 && bits_per_pixel != 16)) {
    error = path + ": only version 7 ZPixmap XWD files of 16, 24 or 32 bits per pixel are read";
    return std::nullopt;
  }
  const std::size_t data = header_size + std::size_t{ncolors} * 12;
  if (d.size() < data + std::size_t{bytes_per_line} * height) {
    error = path + ": truncated";
    return std::nullopt;
  }
  Image img;
  img.width = static_cast<int>(width);
  img.height = static_cast<int>(height);
  img.pixels.resize(std::size_t{width} * height);
  const std::uint32_t bytes = bits_per_pixel / 8;
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) {
      const unsigned char* p = &d[data + std::size_t{y} * bytes_per_line + std::size_t{x} * bytes];
      std::uint32_t v = 0;
      for (std::uint32_t b = 0; b < bytes; ++b) {
        const std::uint32_t byte = byte_order == 0 ? p[b] : p[bytes - 1 - b];  // 0: least significant first
        v |= byte << (8 * b);
      }
      img.pixels[std::size_t{y} * width + x] = {channel(v, red), channel(v, green), channel(v, blue)};
    }
  }
  return img;
}

struct View {
  int x = 0, y = 0, w = 0, h = 0;
};

int usage() {
  std::fprintf(stderr,
               "usage: window_shot compare SHOT.xwd EXPECTED.png [--view X,Y,W,H] [--cursor] [--by-palette] [--sharp]\n"
               "                          [--diff OUT.png]\n"
               "                          [--actual OUT.png]\n"
               "       window_shot close WINDOW_ID\n"
               "       window_shot keysyms KEYSYM...\n"
               "       window_shot icon WINDOW_ID SIZE\n"
               "       window_shot x11-errors\n"
               "       window_shot tone RAW RATE\n"
               "       window_shot wm\n");
  return 2;
}

// Every channel of got lies between those of the frame pixels (fx0..fx1, fy0..fy1), or a
// step beyond for the blend's rounding.
bool between(const Rgb& got, const Frame& f, int fx0, int fy0, int fx1, int fy1) {
  for (int channel = 0; channel < 3; ++channel) {
    int lo = 255, hi = 0;
    for (int y = fy0; y <= fy1; ++y)
      for (int x = fx0; x <= fx1; ++x) {
        const Rgb c = f.colour_of(f.at(x, y));
        const int v = channel == 0 ? c.r : channel == 1 ? c.g : c.b;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
      }
    const int v = channel == 0 ? got.r : channel == 1 ? got.g : got.b;
    if (v < lo - 2 || v > hi + 2) return false;
  }
  return true;
}

int compare(int argc, char** argv) {
  if (argc < 4) return usage();
  std::string error;
  const auto shot = read_xwd(argv[2], error);
  auto read = shot ? velmo::platform::read_png(argv[3]) : velmo::platform::fail(error);
  if (!read) {
    std::fprintf(stderr, "window_shot: %s\n", read.error().c_str());
    return 2;
  }
  const Frame expected = std::move(read).value();
  View view{0, 0, shot->width, shot->height};
  bool cursor_allowed = false, by_palette = false, sharp = false;
  std::string diff_path, actual_path;
  for (int i = 4; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--view" && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%d,%d,%d,%d", &view.x, &view.y, &view.w, &view.h) != 4) return usage();
    } else if (a == "--cursor") {
      cursor_allowed = true;
    } else if (a == "--by-palette") {
      by_palette = true;
    } else if (a == "--sharp") {
      sharp = true;
    } else if (a == "--diff" && i + 1 < argc) {
      diff_path = argv[++i];
    } else if (a == "--actual" && i + 1 < argc) {
      actual_path = argv[++i];
    } else {
      return usage();
    }
  }
  if (view.w <= 0 || view.h <= 0 || view.x < 0 || view.y < 0 || view.x + view.w > shot->width ||
      view.y + view.h > shot->height) {
    std::fprintf(stderr, "window_shot: the view does not lie in the %dx%d screenshot\n", shot->width, shot->height);
    return 2;
  }

  long bar_mismatches = 0;
  long edges = 0, blended = 0;          // --sharp: output pixels on an edge of two colours, and those blending them
  std::set<std::pair<int, int>> wrong;  // frame pixels shown in a colour other than their own
  std::optional<Rgb> wrong_colour;
  bool wrong_colours_agree = true;
  for (int y = 0; y < shot->height; ++y) {
    for (int x = 0; x < shot->width; ++x) {
      const Rgb got = by_palette ? nearest_palette_colour(shot->at(x, y)) : shot->at(x, y);
      if (x < view.x || y < view.y || x >= view.x + view.w || y >= view.y + view.h) {
        if (!same(got, Rgb{0, 0, 0})) ++bar_mismatches;
        continue;
      }
      const int fx = static_cast<int>(static_cast<long long>(x - view.x) * expected.width / view.w);
      const int fy = static_cast<int>(static_cast<long long>(y - view.y) * expected.height / view.h);
      if (sharp) {
        // The frame pixels the output pixel covers: one, or two or four on an edge.
        const int fx1 =
            std::min(expected.width - 1,
                     static_cast<int>(((static_cast<long long>(x - view.x) + 1) * expected.width - 1) / view.w));
        const int fy1 =
            std::min(expected.height - 1,
                     static_cast<int>(((static_cast<long long>(y - view.y) + 1) * expected.height - 1) / view.h));
        if (fx1 != fx || fy1 != fy) {
          const Rgb a = expected.colour_of(expected.at(fx, fy)), b = expected.colour_of(expected.at(fx1, fy1));
          if (!same(a, b)) {
            ++edges;
            blended += !same(got, a) && !same(got, b);
          }
          if (between(got, expected, fx, fy, fx1, fy1)) continue;
          wrong.insert({fx, fy});
          wrong_colours_agree = false;
          continue;
        }
      }
      if (same(got, expected.colour_of(expected.at(fx, fy)))) continue;
      wrong.insert({fx, fy});
      if (!wrong_colour) wrong_colour = got;
      wrong_colours_agree = wrong_colours_agree && same(*wrong_colour, got);
    }
  }

  // The cursor: all wrong pixels in the two bottom rows of one 8x16 cell, in one colour.
  bool only_cursor = false;
  if (cursor_allowed && !wrong.empty() && (wrong_colours_agree || sharp)) {
    // In sharp bilinear the cursor's edges blend with the pixels beside it.
    const int margin = sharp ? 1 : 0;
    const auto [left, right] = std::minmax_element(wrong.begin(), wrong.end());
    const int cx = (left->first + margin) / 8, cy = wrong.begin()->second / 16;
    only_cursor = right->first - left->first < 8 + 2 * margin &&
                  std::all_of(wrong.begin(), wrong.end(), [&](const std::pair<int, int>& p) {
                    return p.second / 16 == cy && p.second % 16 >= 14 - margin;
                  });
    if (only_cursor) std::printf("the cursor is shown at column %d, row %d\n", cx + 1, cy + 1);
  }

  // Nearest neighbour would show one side of every edge: sharp bilinear blends most.
  const bool unblended = sharp && edges > 0 && blended * 4 < edges;
  if (unblended) std::printf("only %ld of %ld output pixels on edges blend their two colours\n", blended, edges);
  const bool differs = bar_mismatches || unblended || (!wrong.empty() && !only_cursor);
  if (differs && !diff_path.empty()) {
    Frame diff = expected;
    for (const auto& [fx, fy] : wrong) diff.at(fx, fy) = 13;  // light magenta marks a wrong pixel
    if (const auto w = velmo::platform::write_png(diff, diff_path); !w)
      std::fprintf(stderr, "window_shot: %s\n", w.error().c_str());
  }
  if (differs && !actual_path.empty()) {
    Frame actual(expected.width, expected.height);
    for (int fy = 0; fy < actual.height; ++fy)
      for (int fx = 0; fx < actual.width; ++fx) {
        // The first output pixel that shows frame pixel (fx, fy).
        const int x =
            view.x + static_cast<int>((static_cast<long long>(fx) * view.w + actual.width - 1) / actual.width);
        const int y =
            view.y + static_cast<int>((static_cast<long long>(fy) * view.h + actual.height - 1) / actual.height);
        std::uint8_t index = 13;
        for (std::uint8_t i = 0; i < 16; ++i)
          if (x < view.x + view.w && y < view.y + view.h &&
              same(by_palette ? nearest_palette_colour(shot->at(x, y)) : shot->at(x, y), velmo::platform::kPalette[i]))
            index = i;
        actual.at(fx, fy) = index;
      }
    if (const auto w = velmo::platform::write_png(actual, actual_path); !w)
      std::fprintf(stderr, "window_shot: %s\n", w.error().c_str());
  }
  if (!differs) {
    std::printf("identical: %dx%d window, picture %dx%d at %d,%d scaled from %dx%d", shot->width, shot->height, view.w,
                view.h, view.x, view.y, expected.width, expected.height);
    if (edges > 0) std::printf(", %ld of %ld pixels on edges blended", blended, edges);
    std::printf("\n");
    return 0;
  }
  std::printf("different: %zu frame pixels shown wrong, %ld pixels outside the picture not black\n", wrong.size(),
              bar_mismatches);
  if (!wrong.empty()) {
    const auto [fx, fy] = *wrong.begin();
    std::printf("first wrong frame pixel %d,%d (cell column %d, row %d)\n", fx, fy, fx / 8 + 1, fy / 16 + 1);
  }
  return 1;
}

int close_window(int argc, char** argv) {
  if (argc < 3) return usage();
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "window_shot: cannot open the display\n");
    return 2;
  }
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = std::strtoul(argv[2], nullptr, 0);
  e.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  const Status sent = XSendEvent(display, e.xclient.window, False, NoEventMask, &e);
  XSync(display, False);
  XCloseDisplay(display);
  return sent ? 0 : 1;
}

// Puts each keysym on a keycode that has none, for good. xdotool types a character
// missing from the map by remapping a keycode for that one key and mapping it back at
// once; a client that reads the key after the change back sees another character.
int map_keysyms(int argc, char** argv) {
  if (argc < 3) return usage();
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "window_shot: cannot open the display\n");
    return 2;
  }
  int low = 0, high = 0, per_code = 0;
  XDisplayKeycodes(display, &low, &high);
  KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(low), high - low + 1, &per_code);
  int status = 0;
  int code = high;
  for (int i = 2; i < argc && status == 0; ++i) {
    const KeySym sym = XStringToKeysym(argv[i]);
    if (sym == NoSymbol) {
      std::fprintf(stderr, "window_shot: no keysym %s\n", argv[i]);
      status = 2;
      break;
    }
    if (XKeysymToKeycode(display, sym) != 0) continue;
    const auto empty = [&](int c) {
      for (int k = 0; k < per_code; ++k)
        if (map[(c - low) * per_code + k] != NoSymbol) return false;
      return true;
    };
    while (code >= low && !empty(code)) --code;
    if (code < low) {
      std::fprintf(stderr, "window_shot: no free keycode for %s\n", argv[i]);
      status = 1;
      break;
    }
    KeySym syms[2] = {sym, sym};
    XChangeKeyboardMapping(display, code, 2, syms, 1);
    map[(code - low) * per_code] = sym;
    --code;
  }
  XFree(map);
  XSync(display, False);
  XCloseDisplay(display);
  return status;
}

int icon(int argc, char** argv) {
  if (argc < 4) return usage();
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "window_shot: cannot open the display\n");
    return 2;
  }
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const int got =
      XGetWindowProperty(display, std::strtoul(argv[2], nullptr, 0), XInternAtom(display, "_NET_WM_ICON", False), 0,
                         1 << 20, False, XA_CARDINAL, &type, &format, &count, &after, &data);
  // Format-32 properties come as longs, whatever their size.
  std::vector<unsigned long> values;
  if (got == Success && data && format == 32) {
    const auto* longs = reinterpret_cast<const unsigned long*>(data);
    values.assign(longs, longs + count);
  }
  if (data) XFree(data);
  XCloseDisplay(display);
  const auto want = velmo::platform::draw_program_icon(std::atoi(argv[3]));
  if (values.size() < 2) {
    std::printf("the window has no icon\n");
    return 1;
  }
  if (values[0] != static_cast<unsigned long>(want.size) || values[1] != static_cast<unsigned long>(want.size) ||
      values.size() != 2 + static_cast<std::size_t>(want.size) * want.size) {
    std::printf("the window's icon is %lux%lu, not %dx%d\n", values[0], values[1], want.size, want.size);
    return 1;
  }
  int wrong = 0;
  for (std::size_t i = 0; i + 2 < values.size(); ++i) {
    const unsigned char* p = &want.rgba[i * 4];
    const unsigned long argb = static_cast<unsigned long>(p[3]) << 24 | static_cast<unsigned long>(p[0]) << 16 |
                               static_cast<unsigned long>(p[1]) << 8 | p[2];
    if ((values[i + 2] & 0xFFFFFFFFul) != argb) ++wrong;
  }
  std::printf("icon %dx%d: %d of %d pixels differ\n", want.size, want.size, wrong, want.size * want.size);
  return wrong == 0 ? 0 : 1;
}

int x11_errors() {
  velmo::platform::window::let_late_wakeups_pass();
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "window_shot: cannot open the display\n");
    return 2;
  }
  const Window gone = 0x1fffff;  // no client holds this id
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = gone;
  e.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  XSendEvent(display, gone, False, NoEventMask, &e);
  XSync(display, False);
  std::printf("a message to a window that is gone: passed\n");
  std::fflush(stdout);
  XMapWindow(display, gone);
  XSync(display, False);
  std::printf("a map of a window that is gone: passed too\n");
  return 0;
}

// A window manager is the one client that selects SubstructureRedirect on the root
// window; the root's attributes show every client's selection, without taking it.
int window_manager_runs() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 2;
  XWindowAttributes root{};
  const Status got = XGetWindowAttributes(display, DefaultRootWindow(display), &root);
  XCloseDisplay(display);
  return got && (root.all_event_masks & SubstructureRedirectMask) ? 0 : 1;
}

int tone(int argc, char** argv) {
  if (argc < 4) return usage();
  std::ifstream in(argv[2], std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const double rate = std::atof(argv[3]);
  std::vector<int> s(bytes.size() / 2);
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                                                static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  long first_sound = -1, last_sound = -1, first_rise = -1, last_rise = -1, rises = 0;
  int amplitude = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == 0) continue;
    amplitude = std::max(amplitude, std::abs(s[i]));
    if (first_sound < 0) first_sound = static_cast<long>(i);
    last_sound = static_cast<long>(i);
    if (i > 0 && s[i - 1] <= 0 && s[i] > 0) {
      if (first_rise < 0) first_rise = static_cast<long>(i);
      last_rise = static_cast<long>(i);
      ++rises;
    }
  }
  if (rises < 3 || rate <= 0) {
    std::printf("no tone in %zu samples\n", s.size());
    return 1;
  }
  const double hz = static_cast<double>(rises - 1) * rate / static_cast<double>(last_rise - first_rise);
  const auto ms = [&](long samples) { return static_cast<double>(samples) * 1000.0 / rate; };
  std::printf("frequency_hz=%.2f amplitude=%d sounding_ms=%.0f silent_before_ms=%.0f silent_after_ms=%.0f\n", hz,
              amplitude, ms(last_sound - first_sound + 1), ms(first_sound),
              ms(static_cast<long>(s.size()) - last_sound - 1));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "compare") return compare(argc, argv);
  if (command == "close") return close_window(argc, argv);
  if (command == "keysyms") return map_keysyms(argc, argv);
  if (command == "tone") return tone(argc, argv);
  if (command == "wm") return window_manager_runs();
  if (command == "icon") return icon(argc, argv);
  if (command == "x11-errors") return x11_errors();
  return usage();
}
