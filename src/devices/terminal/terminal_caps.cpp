/*
 * Turns environment variables, a compiled terminfo entry and the terminal's replies into one
 * decision on colours, picture protocol and cell size. TERM selects the terminfo entry, and what
 * it says about cup goes to refusal, which can stop the start before a query is sent. The replies
 * to capability_queries go through AnswerReader::feed, which records answers and keeps other bytes
 * as input until take_input hands them over. decide_caps then weighs the environment, the answers
 * and the window size; a value that is missing or outside the bounds stays at its default.
 */
#include "devices/terminal/terminal_caps.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace velmo::platform::terminal {
namespace {

constexpr char kEsc = '\x1b';
// An unfinished answer longer than this is no answer.
constexpr std::size_t kMaxAnswer = 256;
// The most of a terminfo entry read (the legacy format's own limit).
constexpr std::size_t kMaxTerminfo = 32768;

// Unset and empty look the same to callers. terminfo_dirs reads TERMINFO_DIRS with getenv itself,
// because there an empty value still counts as a list.
std::string env_or_empty(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

bool contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }
// substr stops at the end of s, so an s shorter than start compares unequal instead of being read
// past its end.
bool starts_with(std::string_view s, std::string_view start) { return s.substr(0, start.size()) == start; }

// Collects the runs of digits; anything else separates them, so "62;4" gives {62, 4} and an empty
// parameter adds no entry. Callers test the count before they index the result.
std::vector<int> numbers(std::string_view s) {
  std::vector<int> out;
  int value = 0;
  bool any = false;
  for (const char c : s) {
    if (c >= '0' && c <= '9') {
      // The cap holds at each digit: the largest intermediate is 1048576 * 10 + 9, which fits an
      // int, so a long run of digits cannot overflow.
      value = std::min(value * 10 + (c - '0'), 1 << 20);
      any = true;
    } else {
      if (any) out.push_back(value);
      value = 0;
      any = false;
    }
  }
  if (any) out.push_back(value);
  return out;
}

// Compiled terminfo: a header of six 16-bit numbers, the names, the booleans,
// the numbers, then the offsets of the string capabilities; cup is string 10.
std::optional<bool> cup_in_entry(const std::string& data) {
  // Little-endian whatever the host is. It checks no bounds: the size tests below must come before
  // each use.
  const auto u16 = [&](std::size_t at) -> int {
    return static_cast<std::uint8_t>(data[at]) | (static_cast<std::uint8_t>(data[at + 1]) << 8);
  };
  if (data.size() < 12) return std::nullopt;
  const int magic = u16(0);
  // The two magics differ in the width of the numbers section, 2 or 4 bytes an entry; with the
  // wrong width the string offsets would be read from the wrong place.
  if (magic != 0432 && magic != 01036) return std::nullopt;
  const std::size_t number_size = magic == 01036 ? 4 : 2;
  const std::size_t names = static_cast<std::size_t>(u16(2)), booleans = static_cast<std::size_t>(u16(4));
  const std::size_t nums = static_cast<std::size_t>(u16(6)), strings = static_cast<std::size_t>(u16(8));
  std::size_t at = 12 + names + booleans;
  // The numbers begin at an even offset, so a pad byte follows an odd total: 12 + 21 + 38 = 71
  // becomes 72.
  at += at & 1;
  at += nums * number_size;
  constexpr std::size_t kCup = 10;
  // A table too short to reach cup is a definite no, while a damaged or cut-off entry gives
  // nullopt and lets the search go on.
  if (strings <= kCup) return false;
  at += kCup * 2;
  if (at + 2 > data.size()) return std::nullopt;
  const int offset = u16(at);
  // These two values are -1 and -2 in 16 bits, terminfo's marks for an absent and a cancelled
  // string.
  return offset != 0xFFFF && offset != 0xFFFE;
}

std::vector<std::string> terminfo_dirs() {
  // As ncurses looks: $TERMINFO, ~/.terminfo, then $TERMINFO_DIRS (an empty
  // entry is the system's folders), else the system's folders.
  static const char* const kSystem[] = {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"};
  std::vector<std::string> dirs;
  if (const std::string t = env_or_empty("TERMINFO"); !t.empty()) dirs.push_back(t);
  if (const std::string home = env_or_empty("HOME"); !home.empty()) dirs.push_back(home + "/.terminfo");
  const char* list = std::getenv("TERMINFO_DIRS");
  if (!list) {
    dirs.insert(dirs.end(), std::begin(kSystem), std::end(kSystem));
    return dirs;
  }
  // Splits at the colons, keeping empty parts: "/a::/b" gives /a, the three system folders, then
  // /b. An empty list passes through once and gives the system folders.
  std::string_view rest = list;
  for (;;) {
    const std::size_t colon = rest.find(':');
    const std::string_view dir = rest.substr(0, colon);
    if (dir.empty())
      dirs.insert(dirs.end(), std::begin(kSystem), std::end(kSystem));
    else
      dirs.emplace_back(dir);
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  return dirs;
}

// The start of a regular file, at most kMaxTerminfo bytes: cup lies in the first part.
std::optional<std::string> read_entry(const std::string& path) {
  std::error_code error;
  // The error_code overload reports a missing path as false instead of throwing, and folders or
  // pipes are turned away before they are opened.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string data(kMaxTerminfo, '\0');
  in.read(data.data(), static_cast<std::streamsize>(data.size()));
  // A file shorter than the buffer ends the read early; cutting to gcount keeps the zero padding
  // from passing for entry data in cup_in_entry's size tests.
  data.resize(static_cast<std::size_t>(in.gcount()));
  return data;
}

}  // namespace

TermEnvironment read_environment() {
  TermEnvironment env;
  env.term = env_or_empty("TERM");
  env.term_program = env_or_empty("TERM_PROGRAM");
  env.colorterm = env_or_empty("COLORTERM");
  env.no_color = !env_or_empty("NO_COLOR").empty();
  return env;
}

std::optional<bool> terminfo_has_cursor_addressing(const std::string& term) {
  // A slash would let the name lead out of the terminfo folders.
  if (term.empty() || term.find('/') != std::string::npos) return std::nullopt;
  static constexpr char kHex[] = "0123456789abcdef";
  const unsigned char first = static_cast<unsigned char>(term[0]);
  const std::string hex{kHex[first >> 4], kHex[first & 15]};
  for (const std::string& dir : terminfo_dirs()) {
    // Entries are filed under the first letter or under its hex code, by system: xterm is at
    // x/xterm or 78/xterm.
    for (const std::string& sub : {std::string(1, term[0]), hex}) {
      const auto data = read_entry(dir + "/" + sub + "/" + term);
      if (!data) continue;
      // An entry that cannot be parsed does not end the search; a later folder may hold a good
      // one.
      if (const auto cup = cup_in_entry(*data)) return cup;
    }
  }
  return std::nullopt;
}

std::optional<std::string> refusal(const TermEnvironment& env, std::optional<bool> cursor_addressing) {
  if (env.term == "dumb")
    return "the terminal is a dumb terminal (TERM=dumb), which cannot place the cursor; "
           "run velmoraati in a terminal such as xterm, or with --device headless";
  // An empty optional does not equal false, so a terminal without a readable description is let
  // through.
  if (cursor_addressing == false)
    return "the terminal (TERM=" + env.term +
           ") has no cursor addressing; "
           "run velmoraati in a terminal such as xterm, or with --device headless";
  return std::nullopt;
}

bool inside_multiplexer(const TermEnvironment& env) {
  return env.term_program == "tmux" || starts_with(env.term, "screen") || starts_with(env.term, "tmux");
}

std::string capability_queries(const TermEnvironment& env) {
  // The id 31 is the one answer_length looks for in the reply; change both together.
  std::string queries = inside_multiplexer(env) ? "" : "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\";
  queries +=
      "\x1b[14t\x1b[16t"
      "\x1b[?1;1;0S\x1b[?2;1;0S"
      "\x1b[c";
  return queries;
}

// Besides measuring, this stores what a complete answer says in answers_. Nothing is stored before
// the final byte is seen, so feed may call it again on the same unfinished bytes.
int AnswerReader::answer_length(std::string_view s) {
  if (s.empty() || s[0] != kEsc) return 0;
  if (s.size() < 2) return -1;
  if (s[1] == '[') {
    std::size_t i = 2;
    const bool private_marker = i < s.size() && s[i] == '?';
    if (private_marker) ++i;
    while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == ';')) ++i;
    // No final byte yet: wait for more, unless over kMaxAnswer bytes are held, when the sequence
    // is given up as input.
    if (i >= s.size()) return s.size() > kMaxAnswer ? 0 : -1;
    const std::string_view params = s.substr(private_marker ? 3 : 2, i - (private_marker ? 3 : 2));
    if (private_marker && s[i] == 'c') {
      answers_.attributes_seen = true;
      answers_.attributes = numbers(params);
      return static_cast<int>(i + 1);
    }
    if (private_marker && s[i] == 'S') {
      // XTSMGRAPHICS: item, status (0 success), value(s).
      const std::vector<int> n = numbers(params);
      // A reply with another status is still consumed below, but its values stay unknown.
      if (n.size() == 3 && n[0] == 1 && n[1] == 0) answers_.colour_registers = n[2];
      if (n.size() == 4 && n[0] == 2 && n[1] == 0) {
        answers_.graphics_width_px = n[2];
        answers_.graphics_height_px = n[3];
      }
      return static_cast<int>(i + 1);
    }
    if (!private_marker && s[i] == 't') {
      const std::vector<int> n = numbers(params);
      // Height comes before width: ESC [4;600;800t sets height 600 and width 800, and 12 is
      // returned.
      if (n.size() == 3 && n[0] == 4) {
        answers_.area_height_px = n[1];
        answers_.area_width_px = n[2];
        return static_cast<int>(i + 1);
      }
      if (n.size() == 3 && n[0] == 6) {
        answers_.cell_height_px = n[1];
        answers_.cell_width_px = n[2];
        return static_cast<int>(i + 1);
      }
    }
    // Other CSI sequences, such as an arrow key's ESC [A, are keys typed meanwhile and must reach
    // the key decoder.
    return 0;
  }
  if (s[1] == '_') {
    const std::size_t end = s.find("\x1b\\", 2);
    if (end == std::string_view::npos) return s.size() > kMaxAnswer ? 0 : -1;
    const std::string_view body = s.substr(2, end - 2);
    if (starts_with(body, "G") && contains(body, "i=31") && contains(body, ";OK")) answers_.kitty_graphics = true;
    return static_cast<int>(end + 2);
  }
  return 0;
}

void AnswerReader::feed(std::string_view bytes) {
  held_.append(bytes);
  std::size_t at = 0;
  while (at < held_.size()) {
    const std::size_t esc = held_.find(kEsc, at);
    if (esc == std::string::npos) {
      input_.append(held_, at, std::string::npos);
      at = held_.size();
      break;
    }
    input_.append(held_, at, esc - at);
    const int n = answer_length(std::string_view(held_).substr(esc));
    // The unfinished sequence stays at the front of held_ and is measured afresh from its ESC when
    // more bytes arrive.
    if (n < 0) {
      at = esc;
      break;
    }
    if (n == 0) {
      // Only the ESC is passed on here; the bytes after it follow in the next round, so input
      // keeps its order and an answer right behind it is still found.
      input_ += kEsc;
      at = esc + 1;
    } else {
      at = esc + static_cast<std::size_t>(n);
    }
  }
  held_.erase(0, at);
}

std::string AnswerReader::take_input() {
  std::string out = std::move(input_);
  // held_ has only bytes that came after those in input_, so appending it keeps the order typed.
  out += held_;
  input_.clear();
  held_.clear();
  return out;
}

WindowSize plausible_window(int columns, int rows, int width_px, int height_px) {
  WindowSize w;
  if (columns < 1 || rows < 1 || columns > kMaxColumns || rows > kMaxRows) return w;
  w.columns = columns;
  w.rows = rows;
  // Both pixel sizes are kept or neither. 640x400 for 80x25 passes, with cells of 8x16; a width of
  // 0 drops both.
  if (width_px >= columns && height_px >= rows && width_px / columns <= kMaxCellPx && height_px / rows <= kMaxCellPx) {
    w.width_px = width_px;
    w.height_px = height_px;
  }
  return w;
}

TermCaps decide_caps(const TermEnvironment& env, const QueryAnswers& answers, int columns, int rows,
                     int window_width_px, int window_height_px) {
  TermCaps caps;
  const bool multiplexer = inside_multiplexer(env);

  // NO_COLOR outranks the rest, and COLORTERM outranks the guess from TERM's name; with no match
  // the default of 16 colours stands.
  if (env.no_color)
    caps.colours = ColourDepth::monochrome;
  else if (env.colorterm == "truecolor" || env.colorterm == "24bit")
    caps.colours = ColourDepth::direct;
  else if (contains(env.term, "256color") || env.term == "xterm-kitty" || starts_with(env.term, "foot"))
    caps.colours = ColourDepth::ansi256;

  // A multiplexer keeps the picture from the terminal outside it.
  const bool sixel = std::find(answers.attributes.begin(), answers.attributes.end(), 4) != answers.attributes.end();
  if (!multiplexer) {
    if (answers.kitty_graphics)
      caps.pixels = PixelProtocol::kitty;
    else if (sixel)
      caps.pixels = PixelProtocol::sixel;
  }

  // Terminals that draw the block characters themselves have the sextants;
  // the Linux console's fonts have only the half blocks.
  if (!multiplexer && (env.term == "xterm-kitty" || starts_with(env.term, "foot") || env.term_program == "WezTerm"))
    caps.cells = CellDetail::sextant;
  else if (env.term == "linux")
    caps.cells = CellDetail::half;

  const auto cell_size = [](int w, int h) { return w >= 1 && h >= 1 && w <= kMaxCellPx && h <= kMaxCellPx; };
  const WindowSize window = plausible_window(columns, rows, window_width_px, window_height_px);
  // Past this test columns and rows are at least 1, so the divisions below are sound.
  if (window.columns > 0) {
    // The sources in order of preference: the window's pixels, the reported cell size, then the
    // text area divided by the cells, where 800x600 on 80x25 gives 10x24.
    if (window.width_px > 0) {
      caps.cell_width_px = window.width_px / columns;
      caps.cell_height_px = window.height_px / rows;
    } else if (cell_size(answers.cell_width_px, answers.cell_height_px)) {
      caps.cell_width_px = answers.cell_width_px;
      caps.cell_height_px = answers.cell_height_px;
    } else if (answers.area_width_px <= kMaxAreaPx && answers.area_height_px <= kMaxAreaPx &&
               cell_size(answers.area_width_px / columns, answers.area_height_px / rows)) {
      caps.cell_width_px = answers.area_width_px / columns;
      caps.cell_height_px = answers.area_height_px / rows;
    }
  }
  // Without the cell size no picture can be placed in pixels.
  if (caps.cell_width_px <= 0 || caps.cell_height_px <= 0) caps.pixels = PixelProtocol::none;
  if (caps.pixels == PixelProtocol::sixel) {
    // The 16 colours need 16 registers.
    if (answers.colour_registers > 0 && answers.colour_registers < 16) caps.pixels = PixelProtocol::none;
    // A limit outside the bounds is left at 0, not known, and does not turn sixel off.
    if (answers.graphics_width_px >= 1 && answers.graphics_height_px >= 1 && answers.graphics_width_px <= kMaxAreaPx &&
        answers.graphics_height_px <= kMaxAreaPx) {
      caps.max_image_width_px = answers.graphics_width_px;
      caps.max_image_height_px = answers.graphics_height_px;
    }
  }
  return caps;
}

}  // namespace velmo::platform::terminal
