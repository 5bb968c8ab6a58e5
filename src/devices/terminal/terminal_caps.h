#pragma once
// What the terminal can show: read from the environment and from its answers to
// a few queries sent at start-up. Pure but for read_environment and the
// terminfo look-up, so every decision can be tested with recorded answers.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmo::platform::terminal {

enum class ColourDepth { monochrome, ansi16, ansi256, direct };
enum class PixelProtocol { none, sixel, kitty };
// The finest block characters used for cell graphics: 1x2, 2x2 or 2x3 a cell.
enum class CellDetail { half, quadrant, sextant };

struct TermEnvironment {
  std::string term, term_program, colorterm;
  bool no_color = false;  // NO_COLOR set and not empty
};
TermEnvironment read_environment();

// Why the program cannot run on this terminal; nullopt when it can. cursor_addressing
// is what the terminal description says (nullopt when there is none to read).
std::optional<std::string> refusal(const TermEnvironment& env, std::optional<bool> cursor_addressing);
// Whether the compiled terminfo entry of term has cursor addressing (cup);
// nullopt when no entry is found.
std::optional<bool> terminfo_has_cursor_addressing(const std::string& term);

// Whether the program runs inside tmux or screen, which keep pictures from the
// terminal outside them.
bool inside_multiplexer(const TermEnvironment& env);

// The queries sent at start-up: the kitty graphics query, the text area and
// cell sizes in pixels, the sixel colour registers and largest image
// (XTSMGRAPHICS), and last Primary Device Attributes, which every terminal
// answers, so its answer means the others have come if they will. Inside a
// multiplexer the kitty query is left out: tmux and screen take its APC string
// for the pane's title.
std::string capability_queries(const TermEnvironment& env);

// What is plausible for a terminal; a size outside these bounds, in an answer
// or from TIOCGWINSZ, is taken as unknown.
inline constexpr int kMaxColumns = 1000, kMaxRows = 500;
inline constexpr int kMaxCellPx = 256;
inline constexpr int kMaxAreaPx = 32768;

struct QueryAnswers {
  bool attributes_seen = false;
  std::vector<int> attributes;  // the parameters of CSI ? ... c
  bool kitty_graphics = false;
  int area_width_px = 0, area_height_px = 0;          // CSI 4 ; h ; w t
  int cell_width_px = 0, cell_height_px = 0;          // CSI 6 ; h ; w t
  int colour_registers = 0;                           // CSI ? 1 ; 0 ; n S
  int graphics_width_px = 0, graphics_height_px = 0;  // CSI ? 2 ; 0 ; w ; h S
};

// Splits what the terminal sends while it is asked into answers and the rest
// (keys typed meanwhile), which is kept for the key decoder.
class AnswerReader {
 public:
  void feed(std::string_view bytes);
  // The answers are complete once the attributes have come.
  bool done() const { return answers_.attributes_seen; }
  const QueryAnswers& answers() const { return answers_; }
  // Bytes that were no answer, in order; a sequence cut off at the end counts as input.
  std::string take_input();

 private:
  // Length of a complete answer at the start of s; 0 when s does not start
  // with one; -1 when it may be one that is not complete yet.
  int answer_length(std::string_view s);

  std::string held_, input_;
  QueryAnswers answers_;
};

struct TermCaps {
  ColourDepth colours = ColourDepth::ansi16;
  PixelProtocol pixels = PixelProtocol::none;
  CellDetail cells = CellDetail::quadrant;
  int cell_width_px = 0, cell_height_px = 0;  // 0: not known
  // The largest image the terminal shows by sixel; 0: not known.
  int max_image_width_px = 0, max_image_height_px = 0;
};

// TIOCGWINSZ's answer made plausible: cells outside the bounds are unknown
// (0), and so are pixels outside them or smaller than the cells.
struct WindowSize {
  int columns = 0, rows = 0, width_px = 0, height_px = 0;
};
WindowSize plausible_window(int columns, int rows, int width_px, int height_px);

// columns, rows and window_* as plausible_window gives them; window_* are TIOCGWINSZ's pixel size (0 when not given),
// columns and rows the size in cells.
TermCaps decide_caps(const TermEnvironment& env, const QueryAnswers& answers, int columns, int rows,
                     int window_width_px, int window_height_px);

}  // namespace velmo::platform::terminal
