/*
 * Keeps a private copy of the shown picture and adds up what the device must still repaint. show()
 * replaces the copy and restarts the blink, blink() then toggles the cursor inside it, and both
 * add to damage_ until painted() clears it. The cursor's place is read from text_, so its old area
 * must be taken before text_ is replaced.
 */
#include "devices/present/presenter.h"

#include "devices/present/cell_map.h"
#include "devices/present/cursor_blink.h"
#include "devices/present/damage.h"

namespace velmo::platform::present {

void Presenter::show(const Picture& picture, std::uint64_t now_ms) {
  pacing_.shown();
  Rect changed;
  bool whole = false;
  if (picture.graphics) {
    const Frame& f = *picture.graphics;
    whole = showing_text_ || f.width != image_.width || f.height != image_.height || f.monochrome != image_.monochrome;
    if (!whole) changed = changed_rows(image_, f);
    showing_text_ = false;
    // The frame replaces the pixels the cursor was drawn on, so there is nothing left to put back.
    cursor_drawn_ = false;
    image_ = f;
  } else if (picture.text) {
    whole = !showing_text_;
    if (!whole) {
      changed = changed_cells(text_, *picture.text);
      // Rasterising wipes the old cursor even where its cell is unchanged, so its area must be
      // repainted too.
      if (cursor_drawn_) changed = unite(changed, cursor_area(text_.cursor_column(), text_.cursor_row()));
    }
    showing_text_ = true;
    text_ = *picture.text;
    image_.monochrome = false;
    rasterise_text_into(text_, image_, false);
    // The fresh raster holds no cursor; without this reset draw_cursor(true) could return early
    // and leave it undrawn.
    cursor_drawn_ = false;
    blink_epoch_ms_ = now_ms;
    if (cursor_ == Cursor::drawn && text_.cursor_shown()) {
      draw_cursor(true);
      changed = unite(changed, cursor_area(text_.cursor_column(), text_.cursor_row()));
    }
  } else {
    return;
  }
  // Several shows may pass before one painted(), so damage is merged and not replaced.
  damage_.whole = damage_.whole || whole;
  damage_.area = unite(damage_.area, changed);
}

// Text is rasterised afresh because image_ may hold the cursor in either phase of its blink.
Frame Presenter::snapshot() const { return showing_text_ ? rasterise_text(text_) : image_; }

int Presenter::idle_wait_ms(std::uint64_t now_ms) const {
  return present::idle_wait_ms(cursor_ == Cursor::drawn && blinking(), now_ms - blink_epoch_ms_);
}

void Presenter::blink(std::uint64_t now_ms) {
  if (cursor_ != Cursor::drawn || !blinking()) return;
  const bool on = cursor_on(now_ms - blink_epoch_ms_);
  if (on == cursor_drawn_) return;
  draw_cursor(on);
  damage_.area = unite(damage_.area, cursor_area(text_.cursor_column(), text_.cursor_row()));
}

std::optional<Rect> Presenter::cursor() const {
  if (!blinking()) return std::nullopt;
  return cursor_area(text_.cursor_column(), text_.cursor_row());
}

// The underline cursor in the image, as rasterise_text draws it: the cell's
// bottom rows in its foreground colour. Off puts back the pixels it hid.
void Presenter::draw_cursor(bool on) {
  // A second "on" would save the cursor's own colour as the hidden pixels, and "off" could then
  // not restore them.
  if (on == cursor_drawn_) return;
  const Rect a = cursor_area(text_.cursor_column(), text_.cursor_row());
  const std::uint8_t fg = text_.cell(text_.cursor_column(), text_.cursor_row()).attr & 0x0F;
  std::size_t i = 0;
  for (int y = a.y; y < a.y + a.h; ++y)
    for (int x = a.x; x < a.x + a.w; ++x, ++i) {
      std::uint8_t& px = image_.at(x, y);
      if (on) {
        under_cursor_[i] = px;
        px = fg;
      } else {
        px = under_cursor_[i];
      }
    }
  cursor_drawn_ = on;
}

}  // namespace velmo::platform::present
