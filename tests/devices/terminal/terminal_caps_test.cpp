/*
 * Feeds terminal replies, recorded or made up, to an AnswerReader and checks what decide_caps
 * makes of them. Bytes go in through feed, in pieces of any size; the reader keeps the answers
 * apart from typed keys, which take_input gives back, and answers() goes to decide_caps with the
 * environment and the window size. The later tests check the steps around that path: which queries
 * are sent, when a terminal is refused and where its terminfo entry is looked up. No terminal is
 * opened, but the terminfo tests read the system's files, and the last one changes TERMINFO_DIRS
 * for the whole process while it runs.
 */
#include "devices/terminal/terminal_caps.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace velmo::platform::terminal {
namespace {

// Answers recorded from real terminals to capability_queries(), with their
// environment and TIOCGWINSZ.
struct Recorded {
  const char* name;
  // In order: TERM, TERM_PROGRAM, COLORTERM, and whether NO_COLOR is set.
  TermEnvironment env;
  // Each answer ends with the device attributes reply (final c); without that reply the reader is
  // never done.
  std::string answer;
  // Zero pixels mean that the window size came without them.
  int columns, rows, width_px, height_px;
  // What follows from it.
  PixelProtocol pixels;
  // Taken from the environment, not from the answer: plain xterm stays at ansi16 whatever
  // attributes it reports.
  ColourDepth colours;
  CellDetail cells;
  // Pixels divided by cells, rounded down: 484x316 over 80x24 gives 6x13. Zero means unknown.
  int cell_w, cell_h;
};

// Size answers put the height first: 6;14;7t is a cell 7 wide and 14 high. A 4 among the
// attributes means sixel, which is the difference between the two xterm rows.
const Recorded kTerminals[] = {
    {"xterm -ti vt340",
     {"xterm", "", "", false},
     "\x1b[?1;0;1024S\x1b[?2;0;1000;1000S\x1b[?63;1;2;4;6;9;15;16;22;28c",
     80,
     24,
     484,
     316,
     PixelProtocol::sixel,
     ColourDepth::ansi16,
     CellDetail::quadrant,
     6,
     13},
    {"xterm",
     {"xterm", "", "", false},
     "\x1b[?1;3S\x1b[?2;3S\x1b[?64;1;2;6;9;15;16;17;18;21;22;28c",
     80,
     24,
     484,
     316,
     PixelProtocol::none,
     ColourDepth::ansi16,
     CellDetail::quadrant,
     6,
     13},
    {"foot",
     {"foot", "", "truecolor", false},
     "\x1b[4;462;693t\x1b[6;14;7t\x1b[?62;4;22c",
     99,
     33,
     693,
     462,
     PixelProtocol::sixel,
     ColourDepth::direct,
     CellDetail::sextant,
     7,
     14},
    {"kitty",
     {"xterm-kitty", "", "truecolor", false},
     "\x1b_Gi=31;OK\x1b\\\x1b[4;396;639t\x1b[6;18;9t\x1b[?62;c",
     71,
     22,
     639,
     396,
     PixelProtocol::kitty,
     ColourDepth::direct,
     CellDetail::sextant,
     9,
     18},
    // No pixel size from the window: the cell-size answer gives it.
    {"kitty, no TIOCGWINSZ pixels",
     {"xterm-kitty", "", "truecolor", false},
     "\x1b_Gi=31;OK\x1b\\\x1b[4;396;639t\x1b[6;18;9t\x1b[?62;c",
     71,
     22,
     0,
     0,
     PixelProtocol::kitty,
     ColourDepth::direct,
     CellDetail::sextant,
     9,
     18},
    {"tmux",
     {"tmux-256color", "tmux", "", false},
     "\x1b[?1;2c",
     80,
     25,
     0,
     0,
     PixelProtocol::none,
     ColourDepth::ansi256,
     CellDetail::quadrant,
     0,
     0},
    // A sixel answer that came through a multiplexer is not believed.
    {"screen over a sixel terminal",
     {"screen", "", "", false},
     "\x1b[?63;4c",
     80,
     25,
     640,
     400,
     PixelProtocol::none,
     ColourDepth::ansi16,
     CellDetail::quadrant,
     8,
     16},
    // Sixel without any pixel size: cells.
    {"sixel, size unknown",
     {"xterm", "", "", false},
     "\x1b[?63;4c",
     80,
     25,
     0,
     0,
     PixelProtocol::none,
     ColourDepth::ansi16,
     CellDetail::quadrant,
     0,
     0},
    {"the Linux console",
     {"linux", "", "", false},
     "\x1b[?6c",
     80,
     25,
     0,
     0,
     PixelProtocol::none,
     ColourDepth::ansi16,
     CellDetail::half,
     0,
     0},
    {"NO_COLOR in foot",
     {"foot", "", "truecolor", true},
     "\x1b[?62;4;22c",
     99,
     33,
     693,
     462,
     PixelProtocol::sixel,
     ColourDepth::monochrome,
     CellDetail::sextant,
     7,
     14},
};

TEST(TerminalCaps, RecordedAnswersOfRealTerminals) {
  for (const Recorded& t : kTerminals) {
    SCOPED_TRACE(t.name);
    // In one piece and byte by byte, with keys typed before and after.
    for (const bool bytewise : {false, true}) {
      // A new reader for each pass, as it keeps unfinished sequences and untaken input between
      // feeds.
      AnswerReader reader;
      // The Up key begins with Esc [ just as the answers do, so the reader has to tell them apart
      // by more than their start.
      const std::string stream = "a" + t.answer + "\x1b[A";
      if (bytewise)
        for (const char c : stream) reader.feed(std::string_view(&c, 1));
      else
        reader.feed(stream);
      // Keys that come after the attributes reply do not undo done().
      EXPECT_TRUE(reader.done());
      // Both keys come back whole and in order, with no byte of the answer between them.
      EXPECT_EQ(reader.take_input(), "a\x1b[A");
      const TermCaps caps = decide_caps(t.env, reader.answers(), t.columns, t.rows, t.width_px, t.height_px);
      EXPECT_EQ(caps.pixels, t.pixels);
      EXPECT_EQ(caps.colours, t.colours);
      EXPECT_EQ(caps.cells, t.cells);
      EXPECT_EQ(caps.cell_width_px, t.cell_w);
      EXPECT_EQ(caps.cell_height_px, t.cell_h);
    }
  }
}

TEST(TerminalCaps, TheSixelLimitsOfXtermAreKept) {
  AnswerReader reader;
  reader.feed("\x1b[?1;0;1024S\x1b[?2;0;1000;1000S\x1b[?63;1;2;4;6;9;15;16;22;28c");
  // 1440x1040 over 240x80 gives cells of 6x13, so the cell size is known and sixel is not turned
  // down for want of it.
  const TermCaps caps = decide_caps({"xterm", "", "", false}, reader.answers(), 240, 80, 1440, 1040);
  EXPECT_EQ(caps.pixels, PixelProtocol::sixel);
  // The limit is the terminal's own 1000x1000, although the window is larger.
  EXPECT_EQ(caps.max_image_width_px, 1000);
  EXPECT_EQ(caps.max_image_height_px, 1000);
  // A failed query (status 3, as xterm without sixel answers) leaves the limit unknown.
  AnswerReader failed;
  failed.feed("\x1b[?2;3S\x1b[?63;4c");
  // Zero stands for no known limit, not for an image without width.
  EXPECT_EQ(decide_caps({"xterm", "", "", false}, failed.answers(), 240, 80, 1440, 1040).max_image_width_px, 0);
  // Fewer than 16 colour registers: the palette cannot be shown by sixel.
  AnswerReader few;
  // Status 0 and 4 registers: the query succeeded, and the low count alone outweighs the 4 in the
  // attributes.
  few.feed("\x1b[?1;0;4S\x1b[?63;4c");
  EXPECT_EQ(decide_caps({"xterm", "", "", false}, few.answers(), 240, 80, 1440, 1040).pixels, PixelProtocol::none);
}

TEST(TerminalCaps, SizesOutOfAllBoundsAreUnknown) {
  const struct {
    const char* answer;
    int columns, rows, width_px, height_px;
    int cell_w, cell_h;
  } cases[] = {
      {"\x1b[6;99999999;99999999t\x1b[?62;4c", 80, 25, 0, 0, 0, 0},
      {"\x1b[4;99999999;99999999t\x1b[?62;4c", 80, 25, 0, 0, 0, 0},
      {"\x1b[6;0;9t\x1b[?62;4c", 80, 25, 0, 0, 0, 0},
      // An absurd window size in pixels is passed over for the answer.
      {"\x1b[6;18;9t\x1b[?62;4c", 80, 25, 65535, 65535, 9, 18},
      // Cells out of bounds: nothing about the cells is believed.
      {"\x1b[6;18;9t\x1b[?62;4c", 65535, 65535, 0, 0, 0, 0},
  };
  // In the fourth case 65535 pixels over 80 columns would make cells 819 wide; that is dropped and
  // the answered 9x18 is used.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    AnswerReader reader;
    reader.feed(c.answer);
    const TermCaps caps =
        decide_caps({"foot", "", "", false}, reader.answers(), c.columns, c.rows, c.width_px, c.height_px);
    EXPECT_EQ(caps.cell_width_px, c.cell_w);
    EXPECT_EQ(caps.cell_height_px, c.cell_h);
    // Every answer here offers sixel, so only an unknown cell size can turn it off.
    EXPECT_EQ(caps.pixels, c.cell_w ? PixelProtocol::sixel : PixelProtocol::none);
  }
  // A window with an impossible count of cells comes back with 0 columns, the same as one that
  // reports none.
  EXPECT_EQ(plausible_window(65535, 65535, 0, 0).columns, 0);
  EXPECT_EQ(plausible_window(0, 25, 0, 0).columns, 0);
  const WindowSize w = plausible_window(240, 80, 1440, 1040);
  EXPECT_EQ(w.columns, 240);
  EXPECT_EQ(w.width_px, 1440);
  // 100 pixels over 240 columns is less than one pixel for each, so the width counts as unknown.
  EXPECT_EQ(plausible_window(240, 80, 100, 1040).width_px, 0) << "fewer pixels than cells";
}

TEST(TerminalCaps, ASilentTerminalGivesNoAnswersAndKeysStayInput) {
  AnswerReader reader;
  reader.feed("q\x1b");  // a lone Esc may start an answer: held
  // No attributes reply has come, so a caller cannot wait on done() alone: a silent terminal never
  // makes it true.
  EXPECT_FALSE(reader.done());
  reader.feed("\x1bOP");  // Esc, then F1
  EXPECT_FALSE(reader.done());
  // The second Esc shows that the first began no answer; all five bytes come back in the order
  // typed.
  EXPECT_EQ(reader.take_input(), "q\x1b\x1bOP");
  // Without answers the pixels fall back to none, while the colours still follow from the 256color
  // in TERM.
  const TermCaps caps = decide_caps({"xterm-256color", "", "", false}, reader.answers(), 80, 25, 0, 0);
  EXPECT_EQ(caps.pixels, PixelProtocol::none);
  EXPECT_EQ(caps.colours, ColourDepth::ansi256);
  // A cut answer at the end is handed on as typed bytes.
  AnswerReader cut;
  // Only the final c is lacking, so this could still become an answer.
  cut.feed("\x1b[?63;4");
  EXPECT_FALSE(cut.done());
  EXPECT_EQ(cut.take_input(), "\x1b[?63;4");
  // An endless string is not held for ever.
  AnswerReader endless;
  endless.feed("\x1b_" + std::string(300, 'x'));
  // Esc and _ with the 300 letters make 302: nothing is dropped.
  EXPECT_EQ(endless.take_input().size(), 302u);
}

TEST(TerminalCaps, ColoursFromTheEnvironment) {
  // Empty answers, so the environment alone decides.
  const QueryAnswers none;
  struct Case {
    TermEnvironment env;
    ColourDepth want;
  } cases[] = {
      {{"xterm", "", "24bit", false}, ColourDepth::direct},
      {{"xterm-256color", "", "", false}, ColourDepth::ansi256},
      {{"linux", "", "", false}, ColourDepth::ansi16},
      {{"xterm-256color", "", "truecolor", true}, ColourDepth::monochrome},
  };
  // 24bit counts as much as truecolor, and NO_COLOR outweighs both TERM and COLORTERM.
  for (const Case& c : cases) EXPECT_EQ(decide_caps(c.env, none, 80, 25, 0, 0).colours, c.want) << c.env.term;
}

// tmux and screen take an APC string (the kitty query) for the pane's title.
TEST(TerminalCaps, InsideAMultiplexerTheKittyQueryIsNotSent) {
  struct Case {
    TermEnvironment env;
    // Either variable is enough to rule the query out: the last case has an ordinary TERM and is
    // known by TERM_PROGRAM.
    bool kitty_query;
  } cases[] = {
      {{"xterm-256color", "", "", false}, true},      {{"xterm-kitty", "", "", false}, true},
      {{"tmux-256color", "", "", false}, false},      {{"screen", "", "", false}, false},
      {{"xterm-256color", "tmux", "", false}, false},
  };
  for (const Case& c : cases) {
    const std::string queries = capability_queries(c.env);
    EXPECT_EQ(queries.find("\x1b_G") != std::string::npos, c.kitty_query) << c.env.term << " " << c.env.term_program;
    // The reply to the last query is what ends the reading, so a query placed after it could be
    // answered too late. With fewer than three bytes substr would throw.
    EXPECT_EQ(queries.substr(queries.size() - 3), "\x1b[c") << "device attributes come last";
  }
}

TEST(TerminalCaps, DumbTerminalsAndTerminalsWithoutCursorAddressingAreRefused) {
  // Refused by its name alone: nullopt says that terminfo told nothing.
  const auto dumb = refusal({"dumb", "", "", false}, std::nullopt);
  ASSERT_TRUE(dumb);
  EXPECT_NE(dumb->find("TERM=dumb"), std::string::npos);
  // The name is unknown, so the refusal rests on terminfo's false.
  EXPECT_TRUE(refusal({"glass", "", "", false}, false));
  EXPECT_FALSE(refusal({"xterm", "", "", false}, true));
  EXPECT_FALSE(refusal({"", "", "", false}, std::nullopt)) << "no description to read: tried";
  // The system's terminfo (ncurses-base, always installed): xterm places the cursor, dumb does not.
  EXPECT_EQ(terminfo_has_cursor_addressing("xterm"), std::optional<bool>(true));
  EXPECT_EQ(terminfo_has_cursor_addressing("dumb"), std::optional<bool>(false));
  // EXPECT_FALSE on an optional checks that it is empty: no entry was found, which differs from an
  // entry that says false.
  EXPECT_FALSE(terminfo_has_cursor_addressing("no-such-terminal-here"));
  // A name with a path in it finds nothing, even where the path might lead to a real entry.
  EXPECT_FALSE(terminfo_has_cursor_addressing("../x/xterm"));
}

TEST(TerminalCaps, TerminfoFollowsTerminfoDirsAndReadsOnlyFilesAndOnlyTheirStart) {
  namespace fs = std::filesystem;
  // The process id keeps test runs at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("velmo-terminfo-" + std::to_string(getpid()));
  // Terminfo files an entry under the first letter of its name: g for glass-here, z for zero-here.
  fs::create_directories(dir / "g");
  fs::create_directories(dir / "z");
  // A copy of dumb under a new name: the answer false, not nullopt, proves that this file was
  // found and read.
  fs::copy_file("/lib/terminfo/d/dumb", dir / "g" / "glass-here", fs::copy_options::overwrite_existing);
  // /dev/zero never ends, so reading it to the end would hang the test.
  fs::create_symlink("/dev/zero", dir / "z" / "zero-here");
  const char* old_dirs = std::getenv("TERMINFO_DIRS");
  // Copied, because setenv may make the pointer from getenv invalid.
  const std::string saved = old_dirs ? old_dirs : "";
  // Three entries: a folder that does not exist, an empty one and the test's own. The search must
  // go on past the first.
  setenv("TERMINFO_DIRS", ("/nowhere::" + dir.string()).c_str(), 1);
  EXPECT_EQ(terminfo_has_cursor_addressing("glass-here"), std::optional<bool>(false));
  EXPECT_EQ(terminfo_has_cursor_addressing("xterm"), std::optional<bool>(true)) << "the empty entry: the system's";
  EXPECT_FALSE(terminfo_has_cursor_addressing("zero-here")) << "a device is no entry";
  setenv("TERMINFO_DIRS", dir.string().c_str(), 1);
  EXPECT_FALSE(terminfo_has_cursor_addressing("xterm")) << "the system's folders are not in the list";
  // Unset and empty are told apart, since an empty entry has a meaning of its own. The checks
  // above are EXPECTs, so a failed one still gets here.
  if (old_dirs)
    setenv("TERMINFO_DIRS", saved.c_str(), 1);
  else
    unsetenv("TERMINFO_DIRS");
  // Removes the link itself, not the device it points to.
  fs::remove_all(dir);
}

}  // namespace
}  // namespace velmo::platform::terminal
