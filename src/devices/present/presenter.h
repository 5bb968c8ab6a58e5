#pragma once
// The part of a live device that every device with pixels shares (the window, the
// page): it decides when the program's picture is shown (pacing.h), keeps its own
// copy of what is shown as palette pixels (the text screen rasterised, with the
// blinking cursor when the device leaves that to it), and keeps account of what
// changed since the device last put those pixels on its screen.
//
// A device calls presented() at each present and show() when that, or pending()
// when the program settles, says so; then it puts damage() of image() on its
// screen, scaled (scaler.h) into its view (viewport.h), and calls painted().
// The program's Picture is only read during show(): nothing borrowed is kept.
#include <array>
#include <cstdint>
#include <optional>

#include "devices/present/pacing.h"
#include "devices/present/rect.h"
#include "platform/device.h"
#include "platform/frame.h"
#include "platform/text_raster.h"
#include "platform/text_screen.h"

namespace velmo::platform::present {

// What of the image a device has still to put on its screen.
struct Damage {
  bool whole = false;  // all of it, and the screen around it (the image's size, kind or colours changed)
  Rect area;           // otherwise these frame pixels; empty when nothing changed
  bool any() const { return whole || !empty(area); }
};

class Presenter {
 public:
  // Whether the presenter blinks the text cursor in image(); the page blinks its
  // own (cursor() says where).
  enum class Cursor { drawn, left_to_device };
  explicit Presenter(Cursor cursor = Cursor::drawn) : cursor_(cursor) {}

  // The program presented a new picture at now_ms: true when the device is to show it now.
  bool presented(std::uint64_t now_ms) { return pacing_.presented(now_ms); }
  // A presented picture waits: the device shows it when the program settles.
  bool pending() const { return pacing_.pending(); }
  // Takes the picture into image(); the cursor shows at once after every change.
  void show(const Picture& picture, std::uint64_t now_ms);

  // What the device shows: the frame, or the text screen as 640x400 pixels; empty
  // (width 0) before the first picture.
  const Frame& image() const { return image_; }
  bool showing_text() const { return showing_text_; }
  const TextScreen& text() const { return text_; }
  // The shown picture as the program drew it, without the blinking cursor (a screenshot).
  Frame snapshot() const;

  Damage damage() const { return damage_; }
  void painted() { damage_ = {}; }
  // The device's screen lost its pixels (exposed, resized): all of it is damage.
  void repaint_all() { damage_.whole = true; }

  // The text cursor shows and blinks.
  bool blinking() const { return showing_text_ && text_.cursor_shown(); }
  // The longest the device may wait for input at an idle poll before the cursor changes.
  int idle_wait_ms(std::uint64_t now_ms) const;
  // Draws or hides the blinking cursor in image() as the time says (adding it to the damage).
  void blink(std::uint64_t now_ms);
  // The frame pixels of the cursor when it shows (text screen, cursor shown), for a
  // device that blinks it itself.
  std::optional<Rect> cursor() const;

 private:
  void draw_cursor(bool on);

  Cursor cursor_;
  Pacing pacing_;
  Frame image_;
  TextScreen text_;
  bool showing_text_ = false;
  bool cursor_drawn_ = false;
  std::array<std::uint8_t, kCellWidth * kCellHeight> under_cursor_{};
  std::uint64_t blink_epoch_ms_ = 0;
  Damage damage_;
};

}  // namespace velmo::platform::present
