#include "devices/window/window_device.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <vector>

#include "devices/pointer/mouse_chord.h"
#include "devices/present/cell_map.h"
#include "devices/present/presenter.h"
#include "devices/present/scaler.h"
#include "devices/present/viewport.h"
#include "devices/window/key_map.h"
#include "devices/window/quiet_stderr.h"
#include "devices/window/screenshot_file.h"
#include "devices/window/tone_player.h"
#include "devices/window/window_manager.h"
#include "devices/window/x11_errors.h"
#include "platform/graphics/program_icon.h"
#include "platform/input.h"

namespace velmo::platform::window {
namespace {

using present::Rect;

constexpr char kTitle[] = "VELMORAATI ja MURSELOKANTIV";
constexpr int kWindowIconSize = 64;
// pump() runs at every poll, thousands of times a second: it reads the clock
// only every kPollsPerClockCheck polls and asks SDL for events every kPumpIntervalMs.
constexpr unsigned kPollsPerClockCheck = 16;
constexpr std::uint64_t kPumpIntervalMs = 2;

// SDL_Init / SDL_Quit for the device's lifetime.
struct SdlSession {
  bool started = false;
  ~SdlSession() {
    if (started) SDL_Quit();
  }
};

struct WindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};

// The program's icon, drawn as the desktop icons are.
void set_icon(SDL_Window* w) {
  IconImage icon = draw_program_icon(kWindowIconSize);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.size, icon.size, 32, icon.size * 4,
                                                      SDL_PIXELFORMAT_RGBA32);
  if (!s) return;
  SDL_SetWindowIcon(w, s);
  SDL_FreeSurface(s);
}

class SdlWindowDevice final : public WindowDevice {
 public:
  Result<void> open();

  void pump(Input& input) override;
  bool presented() override { return presenter_.presented(SDL_GetTicks64()); }
  bool pending() const override { return presenter_.pending(); }
  void show(const Picture& picture) override;
  void idle(Input& input) override;
  void delay_ms(int ms) override;
  void tone(int hz) override { tone_.start(hz); }
  void tone_off() override { tone_.stop(SDL_GetTicks64()); }
  bool closed() const override { return close_requested_; }

 private:
  void drain_events();
  void handle(const SDL_Event& e);
  void on_key(const SDL_KeyboardEvent& k);
  void on_button(const SDL_MouseButtonEvent& b, bool down);
  MouseEvent pointer_at(int window_x, int window_y) const;
  void push_key(std::uint8_t code);
  void push_mouse(const MouseEvent& e);
  void deliver(Input& input);

  void paint();
  void toggle_fullscreen();
  void save_picture();
  void restore_title();
  void set_title(const char* title) override;

  SdlSession session_;  // first member: SDL quits after everything below is gone
  std::unique_ptr<SDL_Window, WindowDeleter> window_;
  TonePlayer tone_;

  present::Presenter presenter_;  // what the window shows, and when

  Input pending_;  // input received while the program could not be handed it
  pointer::MouseChord chord_;
  MouseEvent chord_start_;
  bool close_requested_ = false;
  unsigned polls_ = 0;
  std::uint64_t last_pump_ms_ = 0;

  // Full screen without a window manager: the window moved over the display, and
  // where it was before.
  bool covering_display_ = false;
  SDL_Rect windowed_{};

  std::ofstream key_log_;
  bool title_tells_of_picture_ = false;  // until the next key or click
  std::string title_ = kTitle;
};

Result<void> SdlWindowDevice::open() {
  // The program ends on SIGINT/SIGTERM itself; the screen saver may run while it waits.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // Plain shared-memory window surfaces: without this SDL probes OpenGL, which
  // on a software renderer leaves a pool of rasteriser threads behind.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  let_late_wakeups_pass();
  const QuietStderr quiet;  // until the window is open
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return fail(std::string("cannot open a window: ") + SDL_GetError());
  session_.started = true;
  // Without a usable display SDL falls back to drivers that draw nowhere; a window nobody
  // can see is a window that cannot be opened.
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver.empty() || driver == "offscreen" || driver == "dummy")
    return fail("cannot open a window: no display (SDL video driver \"" + std::string(driver) + "\")");

  int scale = 1;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) scale = present::default_scale(usable.w, usable.h);
  window_.reset(SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640 * scale,
                                 480 * scale, SDL_WINDOW_RESIZABLE));
  if (!window_) return fail(std::string("cannot open a window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window_.get(), 320, 240);
  set_icon(window_.get());
  SDL_StartTextInput();

  if (const char* log = std::getenv("VELMO_KEY_LOG"); log && *log) {
    key_log_.open(log, std::ios::app);
    if (!key_log_) return fail(std::string("cannot write ") + log);
  }
  return {};
}

// ---- input ------------------------------------------------------------------

void SdlWindowDevice::pump(Input& input) {
  if (++polls_ % kPollsPerClockCheck == 0) {
    const std::uint64_t now = SDL_GetTicks64();
    if (now - last_pump_ms_ >= kPumpIntervalMs) {
      last_pump_ms_ = now;
      drain_events();
    }
  }
  deliver(input);
}

void SdlWindowDevice::drain_events() {
  SDL_PumpEvents();
  SDL_Event e;
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) handle(e);
  paint();
}

void SdlWindowDevice::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      close_requested_ = true;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          close_requested_ = true;
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          presenter_.repaint_all();
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN:
      on_key(e.key);
      break;
    case SDL_TEXTINPUT:
      for (std::uint8_t c : map_text_input(e.text.text)) push_key(c);
      break;
    case SDL_MOUSEBUTTONDOWN:
      on_button(e.button, true);
      break;
    case SDL_MOUSEBUTTONUP:
      on_button(e.button, false);
      break;
    default:
      break;
  }
}

void SdlWindowDevice::on_key(const SDL_KeyboardEvent& k) {
  const KeyAction a = map_key_down(k.keysym.sym, k.keysym.mod);
  if (a.kind != KeyAction::Kind::screenshot) restore_title();
  switch (a.kind) {
    case KeyAction::Kind::code:
      push_key(a.value);
      break;
    case KeyAction::Kind::extended:
      push_key(0);
      push_key(a.value);
      break;
    case KeyAction::Kind::toggle_fullscreen:
      if (!k.repeat) toggle_fullscreen();
      break;
    case KeyAction::Kind::screenshot:
      if (!k.repeat) save_picture();
      break;
    case KeyAction::Kind::none:
      break;
  }
}

void SdlWindowDevice::on_button(const SDL_MouseButtonEvent& b, bool down) {
  if (b.button != SDL_BUTTON_LEFT && b.button != SDL_BUTTON_RIGHT) return;
  const auto button = b.button == SDL_BUTTON_LEFT ? pointer::Button::left : pointer::Button::right;
  restore_title();
  if (down) {
    if (chord_.press(button)) chord_start_ = pointer_at(b.x, b.y);
  } else if (const auto word = chord_.release(button)) {
    MouseEvent e = chord_start_;
    e.word = *word;
    push_mouse(e);
  }
}

// Window coordinates to the picture: pixels of the frame shown, and its text cell.
MouseEvent SdlWindowDevice::pointer_at(int window_x, int window_y) const {
  const Frame& shown = presenter_.image();
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_.get(), &ww, &wh);
  if (!surface || ww <= 0 || wh <= 0 || shown.width <= 0) return {};
  const int ox = window_x * surface->w / ww, oy = window_y * surface->h / wh;
  const Rect view = present::fit_picture(surface->w, surface->h, shown.width);
  const present::PixelPoint p = present::picture_pixel(view, shown.width, shown.height, ox, oy);
  return present::pointer_at_pixel(p.x, p.y);
}

void SdlWindowDevice::push_key(std::uint8_t code) {
  pending_.push_char(code);
  if (key_log_.is_open()) key_log_ << "key " << int{code} << std::endl;
}

void SdlWindowDevice::push_mouse(const MouseEvent& e) {
  pending_.push_mouse(e);
  if (key_log_.is_open()) {
    char line[64];
    std::snprintf(line, sizeof line, "mouse %04X %d,%d %d,%d", e.word, e.column, e.row, e.x, e.y);
    key_log_ << line << std::endl;
  }
}

void SdlWindowDevice::deliver(Input& input) {
  while (pending_.key_waiting()) input.push_char(pending_.pop_key());
  while (pending_.mouse_waiting()) input.push_mouse(pending_.pop_mouse());
}

// ---- waiting ----------------------------------------------------------------

void SdlWindowDevice::idle(Input& input) {
  const std::uint64_t now = SDL_GetTicks64();
  tone_.release_if_quiet(now);
  SDL_Event e;
  if (SDL_WaitEventTimeout(&e, presenter_.idle_wait_ms(now))) {
    handle(e);
    drain_events();
  }
  last_pump_ms_ = SDL_GetTicks64();
  presenter_.blink(last_pump_ms_);
  paint();
  deliver(input);
}

void SdlWindowDevice::delay_ms(int ms) {
  if (ms <= 0) return;
  const std::uint64_t end = SDL_GetTicks64() + static_cast<std::uint64_t>(ms);
  for (std::uint64_t now = SDL_GetTicks64(); now < end; now = SDL_GetTicks64()) {
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, static_cast<int>(end - now))) {
      handle(e);
      drain_events();
    }
  }
}

// ---- the picture ------------------------------------------------------------

void SdlWindowDevice::show(const Picture& picture) {
  presenter_.show(picture, SDL_GetTicks64());
  paint();
}

// Scales what changed of the shown picture into the window; all of it also clears
// the bars around the picture. The window surface is fetched anew: a resize replaces it.
void SdlWindowDevice::paint() {
  const present::Damage damage = presenter_.damage();
  if (!damage.any()) return;
  presenter_.painted();
  const Frame& shown = presenter_.image();
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (!surface || shown.width <= 0) return;
  const bool whole = damage.whole;
  const Rect view = present::fit_picture(surface->w, surface->h, shown.width);
  const Rect frame_area = whole ? Rect{0, 0, shown.width, shown.height} : damage.area;

  if (whole) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  // 32-bit pixels are written in place; any other depth goes through an ARGB8888 copy.
  const bool direct = surface->format->BytesPerPixel == 4;
  SDL_PixelFormat* argb = direct ? nullptr : SDL_AllocFormat(SDL_PIXELFORMAT_ARGB8888);
  const SDL_PixelFormat* fmt = direct ? surface->format : argb;
  present::PixelLut lut{};
  for (std::size_t i = 0; i < lut.size(); ++i) {
    const Rgb c = shown.colour_of(static_cast<std::uint8_t>(i));
    lut[i] = SDL_MapRGB(fmt, c.r, c.g, c.b);
  }
  // Between whole scales sharp bilinear: even pixels, only their edges blended.
  const present::Scaling scaling = present::scaling_for(view, shown.width, shown.height);
  const Rect out = present::output_area(view, shown.width, shown.height, frame_area, scaling);
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  if (direct) {
    present::blit_scaled(shown, lut, {static_cast<std::uint32_t*>(surface->pixels), surface->pitch / 4, view},
                         frame_area, scaling);
  } else if (argb && out.w > 0 && out.h > 0) {
    std::vector<std::uint32_t> staging(static_cast<std::size_t>(out.w) * static_cast<std::size_t>(out.h));
    const Rect local{view.x - out.x, view.y - out.y, view.w, view.h};
    present::blit_scaled(shown, lut, {staging.data(), out.w, local}, frame_area, scaling);
    auto* dst =
        static_cast<std::uint8_t*>(surface->pixels) + out.y * surface->pitch + out.x * surface->format->BytesPerPixel;
    SDL_ConvertPixels(out.w, out.h, SDL_PIXELFORMAT_ARGB8888, staging.data(), out.w * 4, surface->format->format, dst,
                      surface->pitch);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (argb) SDL_FreeFormat(argb);

  if (whole) {
    SDL_UpdateWindowSurface(window_.get());
  } else if (out.w > 0 && out.h > 0) {
    const SDL_Rect r{out.x, out.y, out.w, out.h};
    SDL_UpdateWindowSurfaceRects(window_.get(), &r, 1);
  }
}

// The picture shown, pixel for pixel as a png: snapshot gives it (without the blinking
// cursor), to the pictures folder under the date and time. The title says where it went.
void SdlWindowDevice::save_picture() {
  if (presenter_.image().width <= 0) return;
  const Frame picture = presenter_.snapshot();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const std::string folder = pictures_folder(PicturesEnvironment::current());
  // ASCII only: SDL sets no UTF-8 title under the C locale the program runs in.
  std::string title = title_ + " - ";
  if (const Result<std::string> saved = save_screenshot(picture, folder, local)) {
    const std::string& path = *saved;
    std::fprintf(stderr, "velmoraati: picture saved as %s\n", path.c_str());
    title += "pilt salvestatud: " + path.substr(path.find_last_of('/') + 1);
  } else {
    std::fprintf(stderr, "velmoraati: the picture was not saved: %s\n", saved.error().c_str());
    title += "pilti ei saanud salvestada";
  }
  SDL_SetWindowTitle(window_.get(), title.c_str());
  title_tells_of_picture_ = true;
}

void SdlWindowDevice::restore_title() {
  if (!title_tells_of_picture_) return;
  SDL_SetWindowTitle(window_.get(), title_.c_str());
  title_tells_of_picture_ = false;
}

void SdlWindowDevice::set_title(const char* title) {
  title_ = title;
  title_tells_of_picture_ = false;
  if (window_) SDL_SetWindowTitle(window_.get(), title_.c_str());
}

// Full screen is the window manager's to give; where none runs, the window is moved
// over its display and back by hand.
void SdlWindowDevice::toggle_fullscreen() {
  SDL_Window* w = window_.get();
  presenter_.repaint_all();
  if (!covering_display_ && window_manager_runs(w)) {
    const bool full = (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(w, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  if (covering_display_) {
    covering_display_ = false;
    SDL_SetWindowSize(w, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(w, windowed_.x, windowed_.y);
    return;
  }
  SDL_Rect display;
  if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(w), 0), &display) != 0) return;
  SDL_GetWindowPosition(w, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(w, &windowed_.w, &windowed_.h);
  covering_display_ = true;
  SDL_SetWindowPosition(w, display.x, display.y);
  SDL_SetWindowSize(w, display.w, display.h);
  SDL_RaiseWindow(w);
}

}  // namespace

Result<std::unique_ptr<WindowDevice>> open_window_device() {
  auto device = std::make_unique<SdlWindowDevice>();
  if (Result<void> opened = device->open(); !opened) return fail(opened.error());
  return std::unique_ptr<WindowDevice>(std::move(device));
}

}  // namespace velmo::platform::window
