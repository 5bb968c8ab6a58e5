/*
 * Checks the bytes FrameWriter sends, mostly by playing them into small model terminals and
 * comparing what these show with the picture asked for. A text screen or pixel frame is composed
 * into a TermGrid, update() turns the grid into escape sequences and characters, and MiniTerminal
 * or MonoScreen applies them. The writer carries the last picture and the current colours from one
 * update to the next, so the order of updates matters, and a model terminal must be fed from a
 * full repaint onwards. Where the saving of bytes is itself the point, the exact string is
 * compared instead.
 */
#include "devices/terminal/frame_writer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "devices/terminal/cell_grid.h"
#include "devices/terminal/cell_picture.h"
#include "platform/cp437.h"
#include "platform/text_screen.h"

namespace velmo::platform::terminal {
namespace {

// A small terminal that understands what the writer sends (cursor position and
// forward, SGR colours, erase display, cursor on/off, no autowrap), so the
// tests check what a terminal would show rather than the exact bytes.
class MiniTerminal {
 public:
  MiniTerminal(int columns, int rows) : grid(columns, rows) {}

  // Splits the bytes into control sequences, which go to control(), and characters, which land in
  // the grid at the cursor in the current colours. A failed ASSERT returns from this function
  // alone, so the caller carries on unless it asks for fatal failures itself.
  void feed(const std::string& bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
      if (bytes[i] == '\x1b') {
        ASSERT_LT(i + 1, bytes.size());
        ASSERT_EQ(bytes[i + 1], '[') << "unexpected escape at " << i;
        // Parameters run from behind the "ESC [" up to the first byte in 0x40..0x7E, which ends
        // the sequence: "\x1b[2;3H" gives the parameters "2;3" and the final byte H.
        std::size_t j = i + 2;
        while (j < bytes.size() && !(bytes[j] >= 0x40 && bytes[j] <= 0x7E)) ++j;
        ASSERT_LT(j, bytes.size());
        control(bytes.substr(i + 2, j - i - 2), bytes[j]);
        i = j + 1;
      } else {
        // The call itself moves i past the character's bytes; nothing else in this branch advances
        // the loop.
        const char32_t ch = next_utf8(bytes, i);
        ASSERT_GE(ch, 0x20u) << "control character in output";
        grid.at(column, row) = TermCell{ch, static_cast<std::uint8_t>(fg), static_cast<std::uint8_t>(bg)};
        // Without autowrap the cursor stays on the last column, so a further character would
        // overwrite that cell. The writer has to position the cursor for the next row itself.
        if (column < grid.columns) ++column;
      }
    }
  }

  // Cell by cell as a terminal shows it (a space's foreground is invisible).
  void expect_shows(const TermGrid& want) const {
    ASSERT_EQ(want.columns, grid.columns);
    ASSERT_EQ(want.rows, grid.rows);
    for (int r = 1; r <= want.rows; ++r) {
      for (int c = 1; c <= want.columns; ++c) {
        const TermCell& a = grid.at(c, r);
        const TermCell& b = want.at(c, r);
        ASSERT_TRUE(a.ch == b.ch && a.bg == b.bg && (a.fg == b.fg || a.ch == U' '))
            << "cell " << c << "," << r << ": shows U+" << std::hex << unsigned(a.ch) << " " << int(a.fg) << "/"
            << int(a.bg) << ", wanted U+" << unsigned(b.ch) << " " << int(b.fg) << "/" << int(b.bg);
      }
    }
    // Visibility has to match in both cases, but the position is compared just for a shown cursor,
    // because a hidden one may rest wherever the last write left it.
    ASSERT_EQ(visible, want.cursor_shown);
    if (want.cursor_shown) {
      EXPECT_EQ(column, want.cursor_column);
      EXPECT_EQ(row, want.cursor_row);
    }
  }

  TermGrid grid;
  // Cursor position, counted from 1, and the current colours. They persist between feeds as in a
  // real terminal, starting at light grey on black, which is also what SGR 0 returns to.
  int column = 1, row = 1, fg = 7, bg = 0;
  bool visible = true;

 private:
  // ANSI numbers have red in bit 0 and blue in bit 2, the screen's colours the other way round, so
  // the table swaps these two bits: SGR 34 is ANSI 4 and becomes colour 1, blue, while 33 is ANSI
  // 3 and becomes 6.
  static int colour_of(int ansi) {
    static constexpr int kPalette[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return kPalette[ansi];
  }
  void control(const std::string& params, char final) {
    // Starting with one zero makes an absent parameter read as 0. The '?' of "?25" is neither a
    // digit nor a separator and is passed over here, which is why the cursor case below compares
    // the raw text.
    std::vector<int> n(1, 0);
    for (char c : params)
      if (c == ';')
        n.push_back(0);
      else if (c >= '0' && c <= '9')
        n.back() = n.back() * 10 + (c - '0');
    switch (final) {
      case 'H':
        // A missing or zero parameter means 1, so "\x1b[H" goes to the top left and "\x1b[25H" to
        // column 1 of row 25.
        row = n[0] ? n[0] : 1;
        column = n.size() > 1 && n[1] ? n[1] : 1;
        break;
      case 'C':
        column = std::min(grid.columns, column + (n[0] ? n[0] : 1));
        break;
      case 'J':
        // Erasing fills the grid with spaces in the colours current at that moment and leaves the
        // cursor where it is. The writer must therefore set its colours before the erase and
        // position the cursor after it.
        ASSERT_EQ(n[0], 2);
        for (TermCell& cell : grid.cells)
          cell = TermCell{U' ', static_cast<std::uint8_t>(fg), static_cast<std::uint8_t>(bg)};
        break;
      case 'm':
        // Parameters apply from left to right, so "0;37;40" resets first and then sets both
        // colours. Any code outside the reset and the four colour ranges fails the test.
        for (int p : n) {
          if (p == 0)
            fg = 7, bg = 0;
          else if (p >= 30 && p <= 37)
            fg = colour_of(p - 30);
          else if (p >= 90 && p <= 97)
            fg = 8 + colour_of(p - 90);
          else if (p >= 40 && p <= 47)
            bg = colour_of(p - 40);
          else if (p >= 100 && p <= 107)
            bg = 8 + colour_of(p - 100);
          else
            ADD_FAILURE() << "SGR " << p;
        }
        break;
      case 'h':
      case 'l':
        ASSERT_EQ(params, "?25");
        visible = final == 'h';
        break;
      default:
        ADD_FAILURE() << "unexpected control " << params << final;
    }
  }
};

TEST(FrameWriter, ColoursAreAnsiWithBrightCodesForColours8To15) {
  const struct {
    int colour, fg, bg;
  } table[] = {{0, 30, 40},   {1, 34, 44},   {2, 32, 42},   {3, 36, 46},  {4, 31, 41},   {5, 35, 45},
               {6, 33, 43},   {7, 37, 47},   {8, 90, 100},  {9, 94, 104}, {10, 92, 102}, {11, 96, 106},
               {12, 91, 101}, {13, 95, 105}, {14, 93, 103}, {15, 97, 107}};
  for (const auto& row : table) {
    EXPECT_EQ(sgr_foreground(row.colour), row.fg) << row.colour;
    EXPECT_EQ(sgr_background(row.colour), row.bg) << row.colour;
  }
}

// Attribute 0xF1 holds the background in the high four bits and the foreground in the low four: 15
// becomes 107 and 1 becomes 34. cursor_to takes the column first while the escape sequence has the
// row first, so (3, 2) appears as "2;3".
TEST(FrameWriter, FirstPictureClearsAndDrawsEverything) {
  TextScreen screen;
  screen.set_attribute(0xF1);  // blue on bright white: a bright background
  screen.cursor_to(3, 2);
  screen.write("\xC9\x93\xCD");  // ╔õ═
  const TermGrid grid = compose_text(screen, 80, 25);
  FrameWriter writer;
  const std::string out = writer.update(grid);
  // With a start position of 0, rfind can match at the beginning and nowhere else, which makes
  // this a prefix test.
  EXPECT_EQ(out.rfind("\x1b[0;37;40m\x1b[2J", 0), 0u) << "starts by clearing";
  EXPECT_NE(out.find("\x1b[2;3H\x1b[34;107m╔õ═"), std::string::npos);
  MiniTerminal term(80, 25);
  term.feed(out);
  term.expect_shows(grid);
}

TEST(FrameWriter, AKeystrokeWritesOnlyTheCellsThatChanged) {
  TextScreen screen;
  // With the cursor hidden, no cursor placement at the end of an update gets into the exact
  // strings compared below.
  screen.hide_cursor();
  screen.set_attribute(0x17);
  screen.clear();
  FrameWriter writer;
  MiniTerminal term(80, 25);
  term.feed(writer.update(compose_text(screen, 80, 25)));

  EXPECT_EQ(writer.update(compose_text(screen, 80, 25)), "") << "nothing changed";

  screen.cursor_to(20, 10);
  screen.write("X");
  // No colour codes here: 0x17 is still in force from the first picture, so the writer has to
  // remember its colours across updates.
  EXPECT_EQ(writer.update(compose_text(screen, 80, 25)), "\x1b[10;20HX");

  // A highlight moving down a menu: two cells, colours set once each.
  screen.put(20, 10, Cell{'X', 0x17});
  // The X put back just before equals what is already shown and costs nothing. Only the Y is sent,
  // with 0x70 written as foreground 30 (black) and background 47 (light grey).
  screen.put(20, 11, Cell{'Y', 0x70});
  const std::string out = writer.update(compose_text(screen, 80, 25));
  EXPECT_EQ(out, "\x1b[11;20H\x1b[30;47mY");

  // A gap in other colours is jumped over; a short one in the same colours is written again.
  screen.put(1, 1, Cell{'a', 0x70});
  screen.put(3, 1, Cell{'b', 0x70});
  // The black on grey of the Y still holds, so no colours are sent. Cell 2 between the letters is
  // unchanged and in other colours; writing it would take two colour changes, while "\x1b[C" steps
  // over it.
  EXPECT_EQ(writer.update(compose_text(screen, 80, 25)), "\x1b[Ha\x1b[Cb");
  screen.cursor_to(1, 2);
  screen.set_attribute(0x70);
  screen.write("abcd");
  // The output is dropped on purpose: this call just makes "abcd" the picture that the next update
  // is compared with.
  writer.update(compose_text(screen, 80, 25));
  screen.put(1, 2, Cell{'A', 0x70});
  screen.put(4, 2, Cell{'D', 0x70});
  // Jumping over "bc" would take the four bytes of "\x1b[2C", while writing the two letters again
  // takes two and needs no colour change.
  EXPECT_EQ(writer.update(compose_text(screen, 80, 25)), "\x1b[2HAbcD");
}

TEST(FrameWriter, CursorFollowsTheTextScreen) {
  TextScreen screen;
  FrameWriter writer;
  MiniTerminal term(80, 25);
  screen.cursor_to(10, 5);
  term.feed(writer.update(compose_text(screen, 80, 25)));
  term.expect_shows(compose_text(screen, 80, 25));
  EXPECT_TRUE(term.visible);

  screen.hide_cursor();
  // The picture is the same, so hiding the cursor sends nothing but its own sequence.
  EXPECT_EQ(writer.update(compose_text(screen, 80, 25)), "\x1b[?25l");
  screen.normal_cursor();
  screen.cursor_to(1, 25);
  // The move comes before the cursor is switched on, so it appears already in its new place.
  // Column 1 is left out of the position.
  EXPECT_EQ(writer.update(compose_text(screen, 80, 25)), "\x1b[25H\x1b[?25h");
}

TEST(FrameWriter, ResizeAndInvalidateRepaintEverything) {
  TextScreen screen;
  screen.write("hello");
  FrameWriter writer;
  writer.update(compose_text(screen, 80, 25));

  // This terminal never received the 80 by 25 picture, so it can match only if the writer sends
  // the whole grid after the change of size and not just the difference.
  MiniTerminal big(100, 30);
  const std::string resized = writer.update(compose_text(screen, 100, 30));
  EXPECT_EQ(resized.rfind("\x1b[0;37;40m\x1b[2J", 0), 0u);
  big.feed(resized);
  big.expect_shows(compose_text(screen, 100, 30));

  writer.invalidate();
  MiniTerminal again(100, 30);
  // The picture equals the one before and would give an empty update. After invalidate() it must
  // come out in full, as a newly made terminal needs it.
  again.feed(writer.update(compose_text(screen, 100, 30)));
  again.expect_shows(compose_text(screen, 100, 30));
}

// Random screens one after another: whatever the diff writes, the terminal
// ends up showing each of them exactly.
TEST(FrameWriter, RandomChangesAlwaysLeaveTheTerminalShowingThePicture) {
  // A fixed seed lets a failure be repeated with the same build. Several picks stand in one
  // argument list, whose order of evaluation is up to the compiler, so another compiler may
  // produce other screens.
  std::mt19937 rng(1234);
  // Gives 0 to n-1, hence the "1 +" wherever a screen position is picked; n must be above zero.
  const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  TextScreen screen;
  FrameWriter writer;
  MiniTerminal term(82, 26);
  for (int step = 0; step < 300; ++step) {
    // About a quarter of the steps change 200 random places and the others 1 to 12, so both heavy
    // repaints and scattered small differences occur.
    const int changes = pick(4) == 0 ? 200 : 1 + pick(12);
    for (int i = 0; i < changes; ++i) {
      // Many spaces and a common attribute, 0x17, produce runs of equal colours with gaps between
      // them, which is where the writer chooses between jumping and writing again.
      const auto ch = static_cast<std::uint8_t>(pick(3) == 0 ? ' ' : pick(256));
      const auto attr = static_cast<std::uint8_t>(pick(4) == 0 ? pick(256) : 0x17);
      screen.put(1 + pick(80), 1 + pick(25), Cell{ch, attr});
    }
    screen.cursor_to(1 + pick(80), 1 + pick(25));
    if (pick(5) == 0) {
      if (screen.cursor_shown())
        screen.hide_cursor();
      else
        screen.normal_cursor();
    }
    const TermGrid grid = compose_text(screen, 82, 26);
    term.feed(writer.update(grid));
    term.expect_shows(grid);
    // A fatal failure inside feed or expect_shows ends just that helper. Without this line the
    // remaining steps would run on a terminal already out of step and bury the first error.
    if (HasFatalFailure()) return;
  }
}

TEST(FrameWriter, GraphicsAndTextTakeTurns) {
  Frame frame(640, 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) frame.at(x, y) = static_cast<std::uint8_t>((x / 40 + y / 30) % 16);
  TextScreen screen;
  screen.write("menu");
  FrameWriter writer;
  MiniTerminal term(80, 25);
  // One writer and one terminal serve all rounds, so each picture is sent as a difference from one
  // of the other kind, in both directions.
  for (int i = 0; i < 3; ++i) {
    const TermGrid g = compose_cell_picture(frame, 80, 25, CellDetail::sextant);
    term.feed(writer.update(g));
    term.expect_shows(g);
    const TermGrid t = compose_text(screen, 80, 25);
    term.feed(writer.update(t));
    term.expect_shows(t);
  }
}

}  // namespace
}  // namespace velmo::platform::terminal

namespace velmo::platform::terminal {
namespace {

// Entries 16 to 231 form a cube, 16 + 36r + 6g + b, with levels 0, 95, 135, 175, 215 and 255.
// Brown (170, 85, 0) lies nearest to (175, 95, 0), which is 16 + 108 + 6 = 130. The greys 7 and 8
// find closer matches in the grey ramp from 232 on.
TEST(FrameWriterColours, TheNearestEntriesOfThe256ColourTable) {
  const struct { int colour, entry; } table[] = {{0, 16}, {1, 19}, {6, 130}, {7, 248}, {8, 240}, {12, 203}, {15, 231}};
  for (const auto& t : table) EXPECT_EQ(nearest_256(t.colour), t.entry) << t.colour;
}

TEST(FrameWriterColours, EachDepthWritesItsOwnColourSequences) {
  TermGrid g(4, 1);
  g.at(1, 1) = TermCell{U'A', 6, 1};   // brown on blue
  g.at(2, 1) = TermCell{U'B', 15, 0};  // bright white on black
  g.at(3, 1) = TermCell{U'C', 0, 7};   // black on light grey
  const struct {
    ColourDepth depth;
    std::vector<std::string> want;
  } table[] = {
      {ColourDepth::ansi16, {"\x1b[33;44mA", "\x1b[97;40mB", "\x1b[30;47mC"}},
      {ColourDepth::ansi256, {"\x1b[38;5;130;48;5;19mA", "\x1b[38;5;231;48;5;16mB"}},
      {ColourDepth::direct, {"\x1b[38;2;170;85;0;48;2;0;0;170mA", "\x1b[38;2;255;255;255;48;2;0;0;0mB"}},
      // Brown on blue is plain, bright white bold, a lighter background reversed.
      {ColourDepth::monochrome, {"\x1b[0m\x1b[2J\x1b[HA\x1b[0;1mB\x1b[0;7mC"}},
  };
  for (const auto& t : table) {
    // A new writer for each depth makes every output a full first picture, so the expected pieces
    // cannot be missing because an earlier update had already sent them.
    FrameWriter writer(t.depth);
    const std::string out = writer.update(g);
    for (const std::string& w : t.want)
      EXPECT_NE(out.find(w), std::string::npos) << static_cast<int>(t.depth) << ": " << out;
  }
}

// The four flags are bold, faint, underline and reverse, in that order. Black on black has no look
// of its own and comes out the same as plain text.
TEST(FrameWriterColours, TheMonochromeLookOfColourPairs) {
  const struct {
    int fg, bg;
    MonoLook look;
  } table[] = {
      {7, 0, {}},                            // plain
      {15, 0, {true, false, false, false}},  // bold
      {8, 0, {false, true, false, false}},   // faint
      {1, 0, {false, false, true, false}},   // blue text: underlined
      {0, 7, {false, false, false, true}},   // reverse
      {0, 15, {true, false, false, true}},   // bright reverse
      {15, 1, {true, false, false, false}},  // white on blue: the light text stays bold
      {0, 0, {}},
  };
  for (const auto& t : table) EXPECT_EQ(mono_look(t.fg, t.bg), t.look) << t.fg << "/" << t.bg;
}

// What a terminal shows of the monochrome writer's bytes: each cell's
// character and attributes.
struct MonoScreen {
  MonoScreen(int columns, int rows) : chars(columns, rows), looks(static_cast<std::size_t>(columns * rows)) {}
  // Understands just positions, forward moves, erase and SGR; other sequences, such as cursor on
  // and off, are skipped without effect.
  void feed(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
      if (bytes[i] == '\x1b') {
        std::size_t j = i + 2;
        while (j < bytes.size() && !(bytes[j] >= 0x40 && bytes[j] <= 0x7E)) ++j;
        std::vector<int> n(1, 0);
        for (std::size_t k = i + 2; k < j; ++k)
          if (bytes[k] == ';')
            n.push_back(0);
          else if (bytes[k] >= '0' && bytes[k] <= '9')
            n.back() = n.back() * 10 + (bytes[k] - '0');
        if (bytes[j] == 'H') {
          row = n[0] ? n[0] : 1;
          column = n.size() > 1 && n[1] ? n[1] : 1;
        } else if (bytes[j] == 'C') {
          column += n[0] ? n[0] : 1;
        } else if (bytes[j] == 'J') {
          for (std::size_t k = 0; k < looks.size(); ++k) {
            // Erased cells take the look in force at that moment, so an erase sent while reverse
            // was on would leave the whole screen reversed.
            looks[k] = look;
            chars.cells[k].ch = U' ';
          }
        } else if (bytes[j] == 'm') {
          for (const int p : n) {
            EXPECT_TRUE(p == 0 || p == 1 || p == 2 || p == 4 || p == 7) << "SGR " << p;
            if (p == 0) look = {};
            // Attributes add up and only 0 takes them away. That is why going from bold to reverse
            // has to be sent as "0;7": a plain 7 would leave both on.
            look.bold |= p == 1;
            look.faint |= p == 2;
            look.underline |= p == 4;
            look.reverse |= p == 7;
          }
        }
        i = j + 1;
        continue;
      }
      const char32_t ch = next_utf8(bytes, i);
      chars.at(column, row).ch = ch;
      looks[static_cast<std::size_t>((row - 1) * chars.columns + column - 1)] = look;
      if (column < chars.columns) ++column;
    }
  }
  // The wanted grid must have this screen's size, as its own width is used to index looks. Spaces
  // are held to their look as well, since reverse and underline are visible on an empty cell.
  void expect_shows(const TermGrid& want) const {
    for (int r = 1; r <= want.rows; ++r)
      for (int c = 1; c <= want.columns; ++c) {
        const TermCell& w = want.at(c, r);
        ASSERT_EQ(chars.at(c, r).ch, w.ch) << c << "," << r;
        ASSERT_EQ(looks[static_cast<std::size_t>((r - 1) * want.columns + c - 1)], mono_look(w))
            << "cell " << c << "," << r << " of " << int(w.fg) << "/" << int(w.bg) << (w.current ? " current" : "");
      }
  }
  TermGrid chars;
  std::vector<MonoLook> looks;
  MonoLook look;
  int column = 1, row = 1;
};

TEST(FrameWriterColours, MonochromeShowsTheCurrentItemInReverseAndEverySpaceInItsOwnLook) {
  // The main menu's items and current item, and the options window's: one look each in colour pairs alone.
  EXPECT_EQ(mono_look(15, 5), mono_look(13, 0));
  EXPECT_EQ(mono_look(7, 0), mono_look(5, 0));
  // By colours alone the two cells look alike, as shown above; the current flag has to tell them
  // apart when there is no colour.
  EXPECT_NE(mono_look(TermCell{U'A', 15, 5, false}), mono_look(TermCell{U'A', 13, 0, true}));
  EXPECT_NE(mono_look(TermCell{U'A', 7, 0, false}), mono_look(TermCell{U'A', 5, 0, true}));
  EXPECT_TRUE(mono_look(TermCell{U'A', 0, 7, true}).reverse) << "already reversed stays so";

  // Spaces among words in other looks: a reversed bar that starts with spaces,
  // an underlined run, a current item, over random changes.
  std::mt19937 random(25);
  TermGrid g(12, 4);
  FrameWriter writer(ColourDepth::monochrome);
  MonoScreen screen(12, 4);
  const std::uint8_t colours[] = {0, 1, 7, 8, 13, 15};
  for (int round = 0; round < 40; ++round) {
    for (TermCell& cell : g.cells) {
      // Round 0 fills every cell, later rounds redraw about one in four, so most of the picture
      // stays and the writer has to work around it.
      if (round > 0 && random() % 4) continue;
      cell.ch = random() % 2 ? U' ' : U'x';
      cell.fg = colours[random() % 6];
      cell.bg = colours[random() % 6];
      cell.current = random() % 5 == 0;
    }
    screen.feed(writer.update(g));
    // expect_shows can only return early by itself; this wrapper turns its fatal failure into the
    // end of the test and names the round.
    ASSERT_NO_FATAL_FAILURE(screen.expect_shows(g)) << "round " << round;
  }
}

}  // namespace
}  // namespace velmo::platform::terminal
