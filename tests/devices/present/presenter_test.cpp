/*
 * Draws text or graphics pictures into an image of its own and keeps account of what a device
 * still has to put on its screen. Each show adds to the damage, painted clears it, and blink adds
 * the cursor's pixels when its state changes. Blink times count from the last show, so the tests
 * pass their own clock values in rising order.
 */
#include "devices/present/presenter.h"

#include <gtest/gtest.h>

#include <memory>

#include "devices/present/cursor_blink.h"

namespace velmo::platform::present {
namespace {

// The picture only points at the screen, which has to live until show returns.
Picture text_picture(const TextScreen& screen) {
  Picture p;
  p.text = &screen;
  return p;
}

Picture graphics_picture(const Frame& frame) {
  Picture p;
  p.graphics = &frame;
  return p;
}

// The cursor's pixels in the image: all in the colour of the cell's foreground.
bool cursor_drawn(const Presenter& presenter) {
  const TextScreen& s = presenter.text();
  const std::uint8_t fg = s.cell(s.cursor_column(), s.cursor_row()).attr & 0x0F;
  // The cursor is the bottom two pixel lines of its cell. At column 10, row 5 that is x = 9 * 8 =
  // 72 and y = 4 * 16 + 14 = 78.
  const Rect a{(s.cursor_column() - 1) * kCellWidth, (s.cursor_row() - 1) * kCellHeight + 14, kCellWidth, 2};
  for (int y = a.y; y < a.y + a.h; ++y)
    for (int x = a.x; x < a.x + a.w; ++x)
      if (presenter.image().at(x, y) != fg) return false;
  return true;
}

TEST(Presenter, KeepsItsOwnCopyOfThePictureShown) {
  Presenter presenter;
  EXPECT_EQ(presenter.image().width, 0);
  {
    auto frame = std::make_unique<Frame>(640, 480);
    frame->at(3, 4) = 12;
    presenter.show(graphics_picture(*frame), 0);
    frame->at(3, 4) = 1;  // the program draws on
  }                       // and the picture is gone
  EXPECT_EQ(presenter.image().at(3, 4), 12);
  EXPECT_FALSE(presenter.showing_text());
}

TEST(Presenter, DamageIsWhatChangedSinceThePixelsWerePut) {
  Presenter presenter;
  TextScreen screen;
  // Without a cursor, the damage below comes from the changed cells alone.
  screen.hide_cursor();
  presenter.show(text_picture(screen), 0);
  EXPECT_TRUE(presenter.damage().whole) << "the first picture";
  presenter.painted();
  EXPECT_FALSE(presenter.damage().any());

  screen.put(3, 2, {'x', 0x1E});
  presenter.show(text_picture(screen), 10);
  EXPECT_EQ(presenter.damage().area, (Rect{16, 16, 8, 16}));
  screen.put(5, 4, {'y', 0x1E});
  presenter.show(text_picture(screen), 20);  // not painted in between: the damage adds up
  // The cells cover 16 to 24 by 16 to 32 and 32 to 40 by 48 to 64; the box around both is 24 wide
  // and 48 high.
  EXPECT_EQ(presenter.damage().area, (Rect{16, 16, 24, 48}));
  EXPECT_FALSE(presenter.damage().whole);
  presenter.painted();

  Frame frame(640, 350);
  presenter.show(graphics_picture(frame), 30);
  EXPECT_TRUE(presenter.damage().whole) << "text to graphics";
  presenter.painted();
  frame.at(100, 200) = 4;
  presenter.show(graphics_picture(frame), 40);
  EXPECT_EQ(presenter.damage().area, (Rect{0, 200, 640, 1}));
  presenter.painted();
  // The temporary frame lives until the end of this statement, which is enough because show makes
  // its copy before returning.
  presenter.show(graphics_picture(Frame(720, 348, true)), 50);
  EXPECT_TRUE(presenter.damage().whole) << "another size";
  presenter.painted();
  presenter.repaint_all();
  EXPECT_TRUE(presenter.damage().whole) << "the device's screen lost its pixels";
}

TEST(Presenter, TheCursorShowsAtOnceAfterAChangeThenBlinks) {
  Presenter presenter;
  TextScreen screen;
  screen.cursor_to(10, 5);
  // Attribute 0x1E is foreground 14 on background 1, so cursor and background can be told apart in
  // the pixels.
  screen.put(10, 5, {' ', 0x1E});
  presenter.show(text_picture(screen), 1000);
  presenter.painted();
  EXPECT_TRUE(presenter.blinking());
  EXPECT_TRUE(cursor_drawn(presenter));
  EXPECT_EQ(presenter.idle_wait_ms(1000), static_cast<int>(kBlinkHalfPeriodMs));

  presenter.blink(1000 + kBlinkHalfPeriodMs);
  EXPECT_FALSE(cursor_drawn(presenter));
  EXPECT_EQ(presenter.image().at(72, 78), 1) << "the cell's background is back";
  EXPECT_EQ(presenter.damage().area, (Rect{72, 78, 8, 2}));
  presenter.painted();
  presenter.blink(1000 + kBlinkHalfPeriodMs + 5);
  EXPECT_FALSE(presenter.damage().any()) << "no change, no damage";

  screen.cursor_to(11, 5);  // a change: the cursor shows at once, in its new cell
  presenter.show(text_picture(screen), 2000);
  EXPECT_TRUE(cursor_drawn(presenter));
  // The blink had already taken the cursor out of column 10, so moving it damages only the new
  // place.
  EXPECT_EQ(presenter.damage().area, (Rect{80, 78, 8, 2}));
  EXPECT_EQ(presenter.snapshot().at(80, 78), 0) << "a snapshot has no blinking cursor";

  screen.hide_cursor();
  presenter.show(text_picture(screen), 3000);
  EXPECT_FALSE(presenter.blinking());
  EXPECT_EQ(presenter.idle_wait_ms(3000), kRestWaitMs);
}

TEST(Presenter, ADeviceThatBlinksItsOwnCursorIsToldWhere) {
  Presenter presenter(Presenter::Cursor::left_to_device);
  TextScreen screen;
  screen.cursor_to(2, 3);
  presenter.show(text_picture(screen), 0);
  // The next line dereferences the cursor, so the test must stop here if there is none.
  ASSERT_TRUE(presenter.cursor());
  // Column 2 starts at pixel 8, and row 3 at 32, plus 14 gives 46.
  EXPECT_EQ(*presenter.cursor(), (Rect{8, 46, 8, 2}));
  EXPECT_FALSE(cursor_drawn(presenter)) << "not in the image";
  EXPECT_EQ(presenter.idle_wait_ms(0), kRestWaitMs) << "nothing to wake for";
  presenter.show(graphics_picture(Frame(640, 480)), 10);
  // A graphics picture has no text cursor, so the device is given no place to blink one.
  EXPECT_FALSE(presenter.cursor());
}

}  // namespace
}  // namespace velmo::platform::present
