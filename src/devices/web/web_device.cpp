#include "devices/web/web_device.h"

#include <emscripten.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "devices/web/web_keys.h"
#include "devices/window/cursor_blink.h"
#include "devices/window/damage.h"
#include "devices/window/mouse_chord.h"
#include "devices/window/viewport.h"
#include "platform/console.h"
#include "platform/input.h"
#include "platform/spoken_text.h"
#include "platform/text_raster.h"

// ---- the page's side (web_page.js) ------------------------------------------

// Waits until input arrives (when wake_on_input) or ms have passed (ms < 0: no limit).
EM_ASYNC_JS(void, velmo_page_wait, (int ms, int wake_on_input),
            { await Module.velmoPage.wait(ms, wake_on_input != 0); });
// Lets the browser paint and handle input, then carries on at once.
EM_ASYNC_JS(void, velmo_page_yield, (), { await Module.velmoPage.yieldNow(); });

// The next input event: its kind (0 none) and fields, the key name into key.
EM_JS(int, velmo_page_next_event, (int* fields, char* key, int key_size),
      { return Module.velmoPage.nextEvent(fields, key, key_size); });
// The room the picture may take, in device pixels, and the device pixels of a CSS
// pixel when they are a whole number (else 1).
EM_JS(void, velmo_page_room, (int* size), { Module.velmoPage.room(size); });
// The canvas at frame size, its box at (x, y) in the room, view_w x view_h device pixels.
EM_JS(void, velmo_page_place, (int frame_w, int frame_h, int x, int y, int view_w, int view_h),
      { Module.velmoPage.place(frame_w, frame_h, x, y, view_w, view_h); });
EM_JS(void, velmo_page_draw, (const std::uint32_t* rgba, int w, int h, int x, int y, int dw, int dh),
      { Module.velmoPage.draw(rgba, w, h, x, y, dw, dh); });
// The blinking cursor: a box over the canvas (device pixels in the picture's
// box), its blink run by the browser and restarted now; w == 0 hides it.
EM_JS(void, velmo_page_cursor, (int x, int y, int w, int h, int rgb, int half_period_ms),
      { Module.velmoPage.cursor(x, y, w, h, rgb, half_period_ms); });
// What a screen reader hears: lines (UTF-8, joined by newlines) and the current item.
EM_JS(void, velmo_page_speak, (const char* lines, const char* item),
      { Module.velmoSpeech.screen(UTF8ToString(lines), UTF8ToString(item)); });
EM_JS(void, velmo_page_tone, (int hz), { Module.velmoPage.tone(hz); });
EM_JS(void, velmo_page_tone_off, (), { Module.velmoPage.toneOff(); });
EM_JS(void, velmo_page_ended, (int status), { Module.velmoPage.ended(status); });
EM_JS(void, velmo_page_parameter, (const char* name, char* value, int size),
      { stringToUTF8(new URLSearchParams(location.search).get(UTF8ToString(name)) || "", value, size); });

namespace velmo::platform {
namespace {

using window::Rect;

constexpr int kCursorTop = 14;  // the underline cursor: cell rows 14 and 15
// While the program draws and polls, the page is shown (and the browser given a
// turn) at most this often; the last picture is shown when the program settles.
constexpr double kMinShowIntervalMs = 40;

// Event kinds and fields, as web_page.js writes them.
enum EventKind { kNone = 0, kKey = 1, kPointerDown = 2, kPointerUp = 3, kResize = 4 };
enum Field { kCtrl, kAlt, kMeta, kButton, kX, kY, kViewW, kViewH, kFieldCount };

// The device pixels [begin, end) that show frame pixels first..last-1 in the
// canvas as the browser scales it: nearest neighbour by pixel centres, so
// device pixel o shows frame pixel floor((o + 0.5) * frame_len / view_len).
window::Span browser_span(int first, int last, int view_len, int frame_len) {
  const auto start_of = [&](int s) {  // ceil((2 s view_len - frame_len) / (2 frame_len)), at least 0
    const long long num = 2LL * s * view_len - frame_len, den = 2LL * frame_len;
    return num <= 0 ? 0 : static_cast<int>((num + den - 1) / den);
  };
  return {start_of(first), start_of(last)};
}

// The browser puts a canvas at whole CSS pixels: a box of unit device pixels to
// the CSS pixel keeps its position and size on them, a little smaller if need be.
Rect on_css_pixels(Rect view, int room_w, int room_h, int unit) {
  if (unit <= 1) return view;
  view.w -= view.w % unit;
  view.h -= view.h % unit;
  view.x = (room_w - view.w) / 2 / unit * unit;
  view.y = (room_h - view.h) / 2 / unit * unit;
  return view;
}

class WebDevice final : public Device {
 public:
  void pump(Input& input) override { deliver(input); }
  void present(const Picture& picture) override;
  void idle(Console& console) override;
  void delay_ms(int ms) override;
  void tone(int hz) override { velmo_page_tone(hz); }
  void tone_off() override { velmo_page_tone_off(); }
  bool wants_descriptions() const override { return true; }

 private:
  void take_events();
  void on_key(const char* key, const int* f);
  void on_pointer(const int* f, bool down);
  void deliver(Input& input);

  void show(const Picture& picture);
  void place();
  void paint(const Rect& area);
  void show_cursor();
  void speak();

  Frame shown_frame_;                // palette indices
  std::vector<std::uint32_t> rgba_;  // what the canvas holds
  TextScreen shown_text_;
  bool showing_text_ = false;
  bool placed_ = false;
  Rect view_;           // the picture's box in the room, device pixels
  std::string spoken_;  // the lines and item last given to the screen reader

  Picture last_picture_;  // valid until the program draws again
  bool pending_show_ = false;
  double last_show_ms_ = -1e9;

  Input pending_;
  window::MouseChord chord_;
  MouseEvent chord_start_;
};

// ---- input ------------------------------------------------------------------

// Events reach the page only while the program waits or yields, so they are
// taken right after each wait.
void WebDevice::take_events() {
  std::array<int, kFieldCount> f{};
  char key[32];
  bool resized = false;
  for (;;) {
    const int kind = velmo_page_next_event(f.data(), key, sizeof key);
    if (kind == kNone) break;
    switch (kind) {
      case kKey:
        on_key(key, f.data());
        break;
      case kPointerDown:
        on_pointer(f.data(), true);
        break;
      case kPointerUp:
        on_pointer(f.data(), false);
        break;
      case kResize:
        resized = true;
        break;
      default:
        break;
    }
  }
  // The canvas keeps its pixels; only its box changes.
  if (resized && shown_frame_.width > 0) place();
}

void WebDevice::on_key(const char* key, const int* f) {
  const web::KeyMods mods{f[kCtrl] != 0, f[kAlt] != 0, f[kMeta] != 0};
  for (std::uint8_t c : web::map_key(key, mods)) pending_.push_char(c);
}

// Pointer positions come as offsets into the shown picture of view_w x view_h
// device pixels; a touch comes as the left button, or held long as the right one.
void WebDevice::on_pointer(const int* f, bool down) {
  const int b = f[kButton];
  if (b != 0 && b != 2) return;
  const auto button = b == 0 ? window::Button::left : window::Button::right;
  if (down) {
    if (!chord_.press(button)) return;
    const Rect view{0, 0, f[kViewW], f[kViewH]};
    const window::PixelPoint p = window::picture_pixel(view, shown_frame_.width, shown_frame_.height, f[kX], f[kY]);
    chord_start_ = MouseEvent{};
    chord_start_.x = p.x;
    chord_start_.y = p.y;
    chord_start_.column = p.x / kCellWidth + 1;
    chord_start_.row = p.y / kCellHeight + 1;
  } else if (const auto word = chord_.release(button)) {
    MouseEvent e = chord_start_;
    e.word = *word;
    pending_.push_mouse(e);
  }
}

void WebDevice::deliver(Input& input) {
  while (pending_.key_waiting()) input.push_char(pending_.pop_key());
  while (pending_.mouse_waiting()) input.push_mouse(pending_.pop_mouse());
}

// ---- waiting ----------------------------------------------------------------

void WebDevice::idle(Console& console) {
  // Console presents before it idles, so console.picture() is what was last presented.
  // The browser blinks the cursor: nothing here runs until input comes.
  if (pending_show_) show(console.picture());
  velmo_page_wait(-1, 1);
  take_events();
  deliver(console.input());
}

void WebDevice::delay_ms(int ms) {
  // Console presents before it delays, so last_picture_ is current here.
  if (pending_show_) show(last_picture_);
  if (ms <= 0) return;
  velmo_page_wait(ms, 0);
  last_show_ms_ = emscripten_get_now();
  take_events();
}

// ---- the picture ------------------------------------------------------------

void WebDevice::present(const Picture& picture) {
  // The picture's pointers stay valid until the program draws again, and it
  // presents again before its next delay or idle: a deferred show uses them then.
  last_picture_ = picture;
  if (emscripten_get_now() - last_show_ms_ < kMinShowIntervalMs) {
    pending_show_ = true;
    return;
  }
  show(picture);
  velmo_page_yield();  // the browser paints it, and the program sees keys typed meanwhile
  last_show_ms_ = emscripten_get_now();
  take_events();
}

// Repaints what changed since the last picture; all of it after a change
// between text and graphics or of the frame's size or colours.
void WebDevice::show(const Picture& picture) {
  pending_show_ = false;
  last_show_ms_ = emscripten_get_now();
  const int old_w = shown_frame_.width, old_h = shown_frame_.height;
  const bool old_mono = shown_frame_.monochrome;
  bool whole = false;
  Rect changed;
  if (picture.graphics) {
    const Frame& f = *picture.graphics;
    whole = showing_text_;
    if (!whole) changed = window::changed_rows(shown_frame_, f);
    showing_text_ = false;
    shown_frame_ = f;
  } else if (picture.text) {
    whole = !showing_text_;
    if (!whole) changed = window::changed_cells(shown_text_, *picture.text);
    showing_text_ = true;
    shown_text_ = *picture.text;
    shown_frame_.monochrome = false;
    rasterise_text_into(shown_text_, shown_frame_, false);
  } else {
    return;
  }
  if (shown_frame_.width != old_w || shown_frame_.height != old_h) placed_ = false;
  whole = whole || !placed_ || shown_frame_.monochrome != old_mono;
  rgba_.resize(shown_frame_.pixels.size());
  if (!placed_) place();
  if (whole)
    paint({0, 0, shown_frame_.width, shown_frame_.height});
  else if (!window::empty(changed))
    paint(changed);
  show_cursor();  // it shows at once after every change
  speak();
}

// The text screen's rows and its current item, or the graphics picture's words.
void WebDevice::speak() {
  std::string lines, item;
  if (showing_text_) {
    for (const std::string& row : spoken_rows(shown_text_)) lines += row + '\n';
    item = spoken_focus(shown_text_);
  } else {
    for (const std::string& line : shown_frame_.description) lines += line + '\n';
  }
  if (!lines.empty()) lines.pop_back();
  if (lines + '\0' + item == spoken_) return;
  spoken_ = lines + '\0' + item;
  velmo_page_speak(lines.c_str(), item.c_str());
}

// Places the picture's box in the page: 4:3, at a whole scale where that fills
// most of the room, centred on whole CSS pixels; the page sizes the canvas.
void WebDevice::place() {
  std::array<int, 3> room{};
  velmo_page_room(room.data());
  view_ = on_css_pixels(window::fit_picture(room[0], room[1], shown_frame_.width), room[0], room[1], room[2]);
  velmo_page_place(shown_frame_.width, shown_frame_.height, view_.x, view_.y, view_.w, view_.h);
  placed_ = true;
  show_cursor();
}

// Colours area of the frame into the canvas's pixels and hands them over.
void WebDevice::paint(const Rect& area) {
  std::array<std::uint32_t, 16> lut{};
  for (std::size_t i = 0; i < lut.size(); ++i) {
    const Rgb c = shown_frame_.colour_of(static_cast<std::uint8_t>(i));
    lut[i] = 0xFF000000u | std::uint32_t{c.b} << 16 | std::uint32_t{c.g} << 8 | c.r;  // RGBA bytes
  }
  const int w = shown_frame_.width;
  for (int y = area.y; y < area.y + area.h; ++y)
    for (int x = area.x; x < area.x + area.w; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * w + x;
      rgba_[i] = lut[shown_frame_.pixels[i] & 15];
    }
  velmo_page_draw(rgba_.data(), w, shown_frame_.height, area.x, area.y, area.w, area.h);
}

// The underline cursor, as rasterise_text draws it: the cell's bottom rows in
// its foreground colour, over exactly the device pixels that show those rows.
void WebDevice::show_cursor() {
  if (!showing_text_ || !shown_text_.cursor_shown() || !placed_) {
    velmo_page_cursor(0, 0, 0, 0, 0, 0);
    return;
  }
  const int x = (shown_text_.cursor_column() - 1) * kCellWidth;
  const int y = (shown_text_.cursor_row() - 1) * kCellHeight + kCursorTop;
  const window::Span across = browser_span(x, x + kCellWidth, view_.w, shown_frame_.width);
  const window::Span down = browser_span(y, y + kCellHeight - kCursorTop, view_.h, shown_frame_.height);
  const Rgb c = kPalette[shown_text_.cell(shown_text_.cursor_column(), shown_text_.cursor_row()).attr & 0x0F];
  velmo_page_cursor(across.begin, down.begin, across.end - across.begin, down.end - down.begin,
                    c.r << 16 | c.g << 8 | c.b, static_cast<int>(window::kBlinkHalfPeriodMs));
}

}  // namespace

std::unique_ptr<Device> open_web_device() { return std::make_unique<WebDevice>(); }

GraphicsMode requested_graphics_mode() {
  char name[16];
  velmo_page_parameter("graphics", name, sizeof name);
  return parse_graphics_mode(name).value_or(GraphicsMode::vga);
}

void show_program_ended(int status) { velmo_page_ended(status); }

}  // namespace velmo::platform
