// The module's side of its C interface: exceptions stay in the module as a status and
// a message, the plain picture becomes the kit's, input goes out as plain records.
#include "devices/window/module_entry.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace velmo::platform::window {
namespace {

// The same error buffer serves all the calls, so a later, shorter message must fully replace an
// earlier one.
TEST(ModuleEntry, WhatACallThrowsBecomesAStatusAndAMessage) {
  EntryError error{};
  EXPECT_EQ(guarded(error, [] {}), VELMO_WINDOW_OK);
  EXPECT_EQ(guarded(error, [] { throw std::runtime_error("SDL_UpdateWindowSurface: lost"); }), VELMO_WINDOW_FAILED);
  EXPECT_STREQ(error.data(), "the window device failed: SDL_UpdateWindowSurface: lost");
  // An int is not a std::exception and has no text to add, so the message is the fixed part alone,
  // without the colon.
  EXPECT_EQ(guarded(error, [] { throw 42; }), VELMO_WINDOW_FAILED);
  EXPECT_STREQ(error.data(), "the window device failed");
  // A message longer than the room is cut, not overrun.
  EXPECT_EQ(guarded(error, [] { throw std::runtime_error(std::string(2000, 'x')); }), VELMO_WINDOW_FAILED);
  // The longest message fills all but one element, which is kept for the terminating null.
  EXPECT_EQ(std::string(error.data()).size(), error.size() - 1);
}

TEST(ModuleEntry, ThePlainPictureIsTheProgramsPicture) {
  // Each cell is two bytes, character then attribute, stored row by row. Columns and rows count
  // from 1, so cell (3, 2) is index 80 + 2 = 82, and (80, 25) is index 1999, the last one.
  std::uint8_t cells[2 * 80 * 25];
  for (int i = 0; i < 80 * 25; ++i) {
    cells[2 * i] = static_cast<std::uint8_t>('A' + i % 26);
    cells[2 * i + 1] = static_cast<std::uint8_t>(i % 256);
  }
  velmo_window_picture plain{};
  plain.cells = cells;
  plain.cursor_column = 7;
  plain.cursor_row = 25;
  plain.cursor_shown = 0;
  const ReceivedPicture text(plain);
  // A picture carries either text or graphics, and the other pointer stays null. The assertion
  // stops the test before the null pointer could be dereferenced below.
  ASSERT_NE(text.picture().text, nullptr);
  EXPECT_EQ(text.picture().graphics, nullptr);
  const TextScreen& s = *text.picture().text;
  EXPECT_EQ(s.cell(1, 1), (Cell{'A', 0}));
  EXPECT_EQ(s.cell(80, 25), (Cell{static_cast<std::uint8_t>('A' + 1999 % 26), 1999 % 256}));
  EXPECT_EQ(s.cell(3, 2), (Cell{static_cast<std::uint8_t>('A' + 82 % 26), 82}));
  EXPECT_EQ(s.cursor_column(), 7);
  EXPECT_EQ(s.cursor_row(), 25);
  EXPECT_FALSE(s.cursor_shown());

  std::uint8_t pixels[720 * 348] = {};
  // Pixels are stored by rows, so (719, 347) is index 347 * 720 + 719 = 250559, the last byte of
  // the array. A wrong row width would look for the mark elsewhere.
  pixels[720 * 347 + 719] = 1;
  // Clearing the record also clears the cells pointer, so only graphics is set for the second
  // picture.
  plain = {};
  plain.graphics = pixels;
  plain.width = 720;
  plain.height = 348;
  plain.monochrome = 1;
  const ReceivedPicture graphics(plain);
  ASSERT_NE(graphics.picture().graphics, nullptr);
  const Frame& f = *graphics.picture().graphics;
  EXPECT_EQ(f.width, 720);
  EXPECT_EQ(f.height, 348);
  EXPECT_TRUE(f.monochrome);
  EXPECT_EQ(f.at(719, 347), 1);
  EXPECT_EQ(f.at(0, 0), 0);
}

// hand_over moves at most the given number of records out of the queue and returns how many it
// wrote; the rest wait for the next call. Five keys and a click in rounds of four therefore give
// 4, then 2, then 0.
TEST(ModuleEntry, InputGoesOutInRoundsOfTheRoomGiven) {
  Input waiting;
  for (std::uint8_t k = 1; k <= 5; ++k) waiting.push_char(k);
  MouseEvent click;
  click.word = kMouseBoth;
  click.column = 9;
  click.row = 4;
  click.x = 70;
  click.y = 55;
  waiting.push_mouse(click);
  velmo_window_input out[4];
  ASSERT_EQ(hand_over(waiting, out, 4), 4);
  EXPECT_EQ(out[3].key, 4);
  EXPECT_EQ(out[3].is_click, 0);
  ASSERT_EQ(hand_over(waiting, out, 4), 2);
  EXPECT_EQ(out[0].key, 5);
  // The click was queued after the keys and comes out after the last of them.
  EXPECT_EQ(out[1].is_click, 1);
  EXPECT_EQ(out[1].word, kMouseBoth);
  EXPECT_EQ((std::pair{out[1].column, out[1].row}), (std::pair{9, 4}));
  EXPECT_EQ((std::pair{out[1].x, out[1].y}), (std::pair{70, 55}));
  EXPECT_EQ(hand_over(waiting, out, 4), 0);
}

}  // namespace
}  // namespace velmo::platform::window
