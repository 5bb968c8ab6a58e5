#include "devices/web/web_device.h"

#include <emscripten.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "devices/pointer/mouse_chord.h"
#include "devices/present/cell_map.h"
#include "devices/present/cursor_blink.h"
#include "devices/present/presenter.h"
#include "devices/present/viewport.h"
#include "devices/web/web_keys.h"
#include "platform/console.h"
#include "platform/input.h"
#include "platform/spoken_text.h"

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
// The frame of frame_w x frame_h pixels in a box at (x, y) in the room, view_w x view_h
// device pixels (the page sizes the canvas).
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

using present::Rect;

// Event kinds and fields, as web_page.js writes them.
enum EventKind { kNone = 0, kKey = 1, kPointerDown = 2, kPointerUp = 3, kResize = 4 };
enum Field { kCtrl, kAlt, kMeta, kButton, kX, kY, kViewW, kViewH, kFieldCount };

std::uint64_t now_ms() { return static_cast<std::uint64_t>(emscripten_get_now()); }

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
  void delay_ms(int ms, const Picture& picture) override;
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

  // What the page shows, and when; the page blinks the cursor itself.
  present::Presenter presenter_{present::Presenter::Cursor::left_to_device};
  std::vector<std::uint32_t> rgba_;           // what the canvas holds
  int placed_width_ = 0, placed_height_ = 0;  // the canvas's size
  Rect view_;                                 // the picture's box in the room, device pixels
  std::string spoken_;                        // the lines and item last given to the screen reader

  Input pending_;
  pointer::MouseChord chord_;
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
  if (resized && presenter_.image().width > 0) place();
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
  const auto button = b == 0 ? pointer::Button::left : pointer::Button::right;
  if (down) {
    if (!chord_.press(button)) return;
    const Frame& shown = presenter_.image();
    const Rect view{0, 0, f[kViewW], f[kViewH]};
    const present::PixelPoint p = present::picture_pixel(view, shown.width, shown.height, f[kX], f[kY]);
    chord_start_ = present::pointer_at_pixel(p.x, p.y);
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
  // The browser blinks the cursor: nothing here runs until input comes.
  if (presenter_.pending()) show(console.picture());
  velmo_page_wait(-1, 1);
  take_events();
  deliver(console.input());
}

void WebDevice::delay_ms(int ms, const Picture& picture) {
  if (presenter_.pending()) show(picture);
  if (ms <= 0) return;
  velmo_page_wait(ms, 0);
  take_events();
}

// ---- the picture ------------------------------------------------------------

void WebDevice::present(const Picture& picture) {
  if (!presenter_.presented(now_ms())) return;
  show(picture);
  velmo_page_yield();  // the browser paints it, and the program sees keys typed meanwhile
  take_events();
}

// Repaints what changed since the last picture: all of it after a change between
// text and graphics or of the frame's size or colours.
void WebDevice::show(const Picture& picture) {
  presenter_.show(picture, now_ms());
  const Frame& shown = presenter_.image();
  const present::Damage damage = presenter_.damage();
  presenter_.painted();
  rgba_.resize(shown.pixels.size());
  const bool placed = shown.width == placed_width_ && shown.height == placed_height_;
  if (!placed) place();
  if (damage.whole || !placed)
    paint({0, 0, shown.width, shown.height});
  else if (!present::empty(damage.area))
    paint(damage.area);
  show_cursor();  // it shows at once after every change
  speak();
}

// The text screen's rows and its current item, or the graphics picture's words.
void WebDevice::speak() {
  std::string lines, item;
  if (presenter_.showing_text()) {
    for (const std::string& row : spoken_rows(presenter_.text())) lines += row + '\n';
    item = spoken_focus(presenter_.text());
  } else {
    for (const std::string& line : presenter_.image().description) lines += line + '\n';
  }
  if (!lines.empty()) lines.pop_back();
  if (lines + '\0' + item == spoken_) return;
  spoken_ = lines + '\0' + item;
  velmo_page_speak(lines.c_str(), item.c_str());
}

// Places the picture's box in the page: 4:3, at a whole scale where that fills
// most of the room, centred on whole CSS pixels; the page sizes the canvas.
void WebDevice::place() {
  const Frame& shown = presenter_.image();
  std::array<int, 3> room{};
  velmo_page_room(room.data());
  view_ = on_css_pixels(present::fit_picture(room[0], room[1], shown.width), room[0], room[1], room[2]);
  velmo_page_place(shown.width, shown.height, view_.x, view_.y, view_.w, view_.h);
  placed_width_ = shown.width;
  placed_height_ = shown.height;
  show_cursor();
}

// Colours area of the frame into the canvas's pixels and hands them over.
void WebDevice::paint(const Rect& area) {
  const Frame& shown = presenter_.image();
  std::array<std::uint32_t, 16> lut{};
  for (std::size_t i = 0; i < lut.size(); ++i) {
    const Rgb c = shown.colour_of(static_cast<std::uint8_t>(i));
    lut[i] = 0xFF000000u | std::uint32_t{c.b} << 16 | std::uint32_t{c.g} << 8 | c.r;  // RGBA bytes
  }
  const int w = shown.width;
  for (int y = area.y; y < area.y + area.h; ++y)
    for (int x = area.x; x < area.x + area.w; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * w + x;
      rgba_[i] = lut[shown.pixels[i] & 15];
    }
  velmo_page_draw(rgba_.data(), w, shown.height, area.x, area.y, area.w, area.h);
}

// The underline cursor, as rasterise_text draws it: the cell's bottom rows in
// its foreground colour, over exactly the device pixels that show those rows.
void WebDevice::show_cursor() {
  const std::optional<Rect> cursor = presenter_.cursor();
  if (!cursor || placed_width_ <= 0) {
    velmo_page_cursor(0, 0, 0, 0, 0, 0);
    return;
  }
  const Frame& shown = presenter_.image();
  const present::Span across = present::centre_sampled_span(cursor->x, cursor->x + cursor->w, view_.w, shown.width);
  const present::Span down = present::centre_sampled_span(cursor->y, cursor->y + cursor->h, view_.h, shown.height);
  const TextScreen& text = presenter_.text();
  const Rgb c = kPalette[text.cell(text.cursor_column(), text.cursor_row()).attr & 0x0F];
  velmo_page_cursor(across.begin, down.begin, across.end - across.begin, down.end - down.begin,
                    c.r << 16 | c.g << 8 | c.b, static_cast<int>(present::kBlinkHalfPeriodMs));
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
