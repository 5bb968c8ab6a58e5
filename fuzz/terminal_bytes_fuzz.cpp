// What a terminal sends, as the terminal device reads it: first the answers to the
// start-up queries (AnswerReader, then the caps decided from them), then keys and
// mouse reports (KeyDecoder with its timeouts, ClickChord), in reads of varying size
// and timing. The first four bytes set the environment and window (byte 0: TERM and
// NO_COLOR/COLORTERM; bytes 1, 2: the window's size), the size of a read and the time
// between reads (byte 3). Checked: sizes in the caps are plausible, a pixel picture
// stays within the limits, no decoded input is out of range, nothing is held for ever.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "devices/terminal/key_decoder.h"
#include "devices/terminal/pixel_picture.h"
#include "devices/terminal/terminal_caps.h"

namespace {

using namespace velmo::platform::terminal;

[[noreturn]] void broken(const char* rule) {
  std::fprintf(stderr, "rule broken: %s\n", rule);
  std::abort();
}

void check(bool ok, const char* rule) {
  if (!ok) broken(rule);
}

TermEnvironment environment(std::uint8_t b) {
  static const char* const kTerms[] = {"xterm", "foot",   "xterm-kitty",    "tmux-256color",
                                       "linux", "screen", "xterm-256color", ""};
  TermEnvironment env;
  env.term = kTerms[b & 7];
  env.term_program = (b & 7) == 3 ? "tmux" : "";
  env.no_color = b & 8;
  env.colorterm = b & 16 ? "truecolor" : "";
  return env;
}

// Columns or rows, with pixels: common sizes, absurd ones and none.
void window(std::uint8_t b, int& cells, int& pixels, bool across) {
  static const int kCells[] = {80, 120, 240, 25, 40, 80, 0, 65535};
  cells = across ? kCells[b & 7] : kCells[b & 7] / 3;
  static const int kCellPx[] = {0, 6, 9, 13, 18, 65535 / 80, 1, 0};
  pixels = cells * kCellPx[(b >> 3) & 7];
}

void check_inputs(const std::vector<TermInput>& inputs, ClickChord& chord) {
  for (const TermInput& in : inputs) {
    if (in.kind == TermInput::Kind::mouse) {
      check(in.column >= 1 && in.row >= 1, "a mouse report at a cell from 1");
      if (const auto click = chord.handle(in))
        check(click->word == 0xEF00 || click->word == 0xEE00 || click->word == 0xED00, "a click is a button word");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return -1;
  const TermEnvironment env = environment(data[0]);
  int columns = 0, rows = 0, width_px = 0, height_px = 0;
  window(data[1], columns, width_px, true);
  window(data[2], rows, height_px, false);
  const std::size_t read_size = 1 + (data[3] & 31) * 8;
  const std::uint64_t step_ms = (data[3] >> 5) * 15;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 4), size - 4);

  // The start-up answers, read until they are complete or 250 ms have passed.
  AnswerReader reader;
  std::size_t at = 0;
  std::uint64_t now = 0;
  for (; at < bytes.size() && !reader.done() && now < 250; at += read_size, now += step_ms)
    reader.feed(bytes.substr(at, read_size));
  const WindowSize w = plausible_window(columns, rows, width_px, height_px);
  const int c = w.columns ? w.columns : 80, r = w.columns ? w.rows : 25;
  const TermCaps caps = decide_caps(env, reader.answers(), c, r, w.width_px, w.height_px);
  check(caps.cell_width_px >= 0 && caps.cell_width_px <= kMaxCellPx, "a plausible cell width");
  check(caps.cell_height_px >= 0 && caps.cell_height_px <= kMaxCellPx, "a plausible cell height");
  check(caps.pixels == PixelProtocol::none || (caps.cell_width_px > 0 && caps.cell_height_px > 0),
        "pixels only with a cell size");
  check(caps.max_image_width_px >= 0 && caps.max_image_width_px <= kMaxAreaPx, "a plausible image limit");
  const PixelPlacement place = place_pixel_picture(640, 480, c, r, caps.cell_width_px, caps.cell_height_px,
                                                   caps.max_image_width_px, caps.max_image_height_px);
  if (place.fits) {
    check(place.scale >= 1 && place.scale <= kMaxPixelScale, "a bounded scale");
    check(caps.max_image_width_px == 0 ||
              (640 * place.scale <= caps.max_image_width_px && 480 * place.scale <= caps.max_image_height_px),
          "the picture within the terminal's limit");
    check(place.left >= 1 && place.top >= 1 && place.left <= c && place.top <= r, "the picture on the grid");
  }

  // The rest: keys and mouse reports, each read decoded and held bytes expired.
  KeyDecoder decoder;
  ClickChord chord;
  std::vector<TermInput> inputs;
  decoder.feed(reader.take_input(), now, inputs);
  for (; at < bytes.size(); at += read_size, now += step_ms) {
    decoder.feed(bytes.substr(at, read_size), now, inputs);
    decoder.expire(now, inputs);
    if (const auto deadline = decoder.deadline_ms())
      check(*deadline <= now + KeyDecoder::kEscTimeoutMs, "held bytes settle within the timeout");
  }
  decoder.expire(now + KeyDecoder::kEscTimeoutMs, inputs);
  check(!decoder.deadline_ms(), "nothing held after the timeout");
  check_inputs(inputs, chord);
  return 0;
}
