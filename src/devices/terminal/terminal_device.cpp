#include "devices/terminal/terminal_device.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <vector>

#include "devices/present/cell_map.h"
#include "devices/present/pacing.h"
#include "devices/terminal/cell_grid.h"
#include "devices/terminal/cell_picture.h"
#include "devices/terminal/frame_writer.h"
#include "devices/terminal/key_decoder.h"
#include "devices/terminal/pixel_picture.h"
#include "devices/terminal/terminal_caps.h"
#include "devices/terminal/terminal_session.h"
#include "platform/console.h"
#include "platform/input.h"

namespace velmo::platform {
namespace {

using namespace terminal;

// At an idle poll the program only waits for input: poll() returns the moment a key,
// a click or a resize (SIGWINCH interrupts it) arrives, so the wait may be long.
constexpr int kIdleWaitMs = 1000;
// pump() runs at every poll: it reads the clock every kPollsPerClockCheck polls
// and the terminal every kReadIntervalMs.
constexpr unsigned kPollsPerClockCheck = 16;
constexpr std::uint64_t kReadIntervalMs = 2;
// How long the terminal may take to answer the start-up queries (a terminal
// that does not answer at all costs this once), and to follow a resize request.
constexpr int kAnswerWaitMs = 250;
constexpr int kResizeWaitMs = 300;

std::uint64_t now_ms() {
  using namespace std::chrono;
  return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

class TerminalDevice final : public Device {
 public:
  TerminalDevice() = default;
  TerminalDevice(const TerminalDevice&) = delete;
  TerminalDevice& operator=(const TerminalDevice&) = delete;
  // The terminal's own title back from its stack, before the session leaves.
  ~TerminalDevice() override {
    if (title_pushed_) write_out("\x1b[23;2t");
  }
  Result<void> open(int in_fd, int out_fd);
  void set_title(const char* title) override;

  void pump(Input& input) override;
  void present(const Picture& picture) override;
  void idle(Console& console) override;
  void delay_ms(int ms, const Picture& picture) override;
  void tone(int hz) override;
  void tone_off() override { sounding_ = false; }

 private:
  void arm();
  void read_input(int wait_ms);
  void take(const std::vector<TermInput>& inputs);
  void deliver(Input& input);
  void check_hang_up() const;
  void ask_capabilities();
  void ask_for_room();
  void show(const Picture& picture);
  void show_pixels(const Frame& frame, const PixelPlacement& place);
  void leave_pixels();
  bool follow_resize();
  void write_out(const std::string& bytes) const;

  int in_fd_ = STDIN_FILENO, out_fd_ = STDOUT_FILENO;
  TerminalSession session_;
  KeyDecoder decoder_;
  ClickChord chord_;
  FrameWriter writer_;
  Input pending_;  // input received while the program could not be handed it
  bool armed_ = false;
  bool hung_up_ = false;
  bool title_pushed_ = false;
  bool sounding_ = false;

  TermEnvironment env_;
  TermCaps caps_;
  int columns_ = 80, rows_ = 25;
  int width_px_ = 0, height_px_ = 0;  // TIOCGWINSZ's pixel size; 0 unknown
  // What is shown, for the pointer: the text screen, the message of a terminal
  // too small (keys wait, clicks are dropped), or a graphics frame in cells or pixels.
  enum class Shown { text, too_small, cells, pixels };
  Shown shown_ = Shown::text;
  int frame_width_ = 0, frame_height_ = 0;
  ScreenPlacement screen_place_;
  CellArea cell_area_;
  PixelPlacement pixel_place_;
  SixelWriter sixel_;
  bool pixels_on_screen_ = false;

  present::Pacing pacing_;
  unsigned polls_ = 0;
  std::uint64_t last_read_ms_ = 0;
};

Result<void> TerminalDevice::open(int in_fd, int out_fd) {
  if (!isatty(in_fd) || !isatty(out_fd)) return fail("standard input and output are not a terminal");
  env_ = read_environment();
  if (const auto refused = refusal(env_, terminfo_has_cursor_addressing(env_.term))) return fail(*refused);
  in_fd_ = in_fd;
  out_fd_ = out_fd;
  if (Result<void> opened = session_.open(in_fd, out_fd); !opened) return opened;
  session_.size(columns_, rows_, width_px_, height_px_);
  ask_capabilities();
  ask_for_room();
  return {};
}

// The terminal's title is saved on its stack (xterm's window manipulation, which
// terminals without it ignore), then set with OSC 2.
void TerminalDevice::set_title(const char* title) {
  std::string bytes = title_pushed_ ? "" : "\x1b[22;2t";
  bytes += "\x1b]2;";
  for (const char* c = title; *c; ++c)
    if (*c >= 0x20 && *c < 0x7f) bytes += *c;  // no control byte ends the sequence early
  bytes += "\x07";
  write_out(bytes);
  title_pushed_ = true;
}

// Sends the queries and waits, briefly, for the answers; keys typed meanwhile
// go on to the key decoder.
void TerminalDevice::ask_capabilities() {
  write_out(capability_queries(env_));
  AnswerReader reader;
  const std::uint64_t end = now_ms() + kAnswerWaitMs;
  for (std::uint64_t now = now_ms(); now < end && !reader.done(); now = now_ms()) {
    pollfd fd{in_fd_, POLLIN, 0};
    if (poll(&fd, 1, static_cast<int>(end - now)) <= 0 || !(fd.revents & POLLIN)) continue;
    char buf[512];
    const ssize_t n = ::read(in_fd_, buf, sizeof buf);
    if (n <= 0) break;
    reader.feed(std::string_view(buf, static_cast<std::size_t>(n)));
  }
  std::vector<TermInput> inputs;
  decoder_.feed(reader.take_input(), now_ms(), inputs);
  take(inputs);
  caps_ = decide_caps(env_, reader.answers(), columns_, rows_, width_px_, height_px_);
  writer_.set_depth(caps_.colours);
}

// A terminal smaller than the screen (the common 80x24) is asked to grow;
// terminals that allow it do so at once.
void TerminalDevice::ask_for_room() {
  if (!too_small_for_screen(columns_, rows_)) return;
  write_out("\x1b[8;" + std::to_string(std::max(rows_, TextScreen::kRows)) + ";" +
            std::to_string(std::max(columns_, TextScreen::kColumns)) + "t");
  pollfd fd{session_.resize_fd(), POLLIN, 0};
  poll(&fd, 1, kResizeWaitMs);
  follow_resize();
}

// The program installs its own signal handlers after the device opens; the
// restoring ones go in front of them at the first call.
void TerminalDevice::arm() {
  if (armed_) return;
  armed_ = true;
  session_.arm_signals();
}

// ---- input ------------------------------------------------------------------

void TerminalDevice::pump(Input& input) {
  arm();
  if (++polls_ % kPollsPerClockCheck == 0) {
    const std::uint64_t now = now_ms();
    if (now - last_read_ms_ >= kReadIntervalMs) read_input(0);
  }
  deliver(input);
  check_hang_up();
}

void TerminalDevice::read_input(int wait_ms) {
  pollfd fds[2] = {{in_fd_, POLLIN, 0}, {session_.resize_fd(), POLLIN, 0}};
  const int ready = poll(fds, 2, wait_ms);
  last_read_ms_ = now_ms();
  std::vector<TermInput> inputs;
  if (ready > 0 && (fds[0].revents & POLLIN)) {
    char buf[512];
    for (bool first = true;; first = false) {
      const ssize_t n = ::read(in_fd_, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      // Readable but nothing to read, or an error: the terminal is gone.
      if ((n == 0 && first) || (n < 0 && errno != EAGAIN)) hung_up_ = true;
      if (n <= 0) break;
      decoder_.feed(std::string_view(buf, static_cast<std::size_t>(n)), last_read_ms_, inputs);
      if (static_cast<std::size_t>(n) < sizeof buf) break;
    }
  }
  if (ready > 0 && (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL))) hung_up_ = true;
  decoder_.expire(last_read_ms_, inputs);
  take(inputs);
}

void TerminalDevice::take(const std::vector<TermInput>& inputs) {
  for (const TermInput& in : inputs) {
    switch (in.kind) {
      case TermInput::Kind::key:
        pending_.push_char(in.code);
        break;
      case TermInput::Kind::extended:
        pending_.push_extended(in.code);
        break;
      case TermInput::Kind::mouse: {
        const auto click = chord_.handle(in);
        if (!click) break;
        if (shown_ == Shown::too_small) break;
        MouseEvent e;
        if (shown_ == Shown::cells || shown_ == Shown::pixels) {
          int x = 0, y = 0;
          if (shown_ == Shown::cells)
            cell_area_.pixel_at(click->column, click->row, frame_width_, frame_height_, x, y);
          else
            pixel_place_.pixel_at(click->column, click->row, frame_width_, frame_height_, x, y);
          e = present::pointer_at_pixel(x, y);
        } else {
          e = present::pointer_at_cell(std::clamp(click->column - screen_place_.left + 1, 1, TextScreen::kColumns),
                                       std::clamp(click->row - screen_place_.top + 1, 1, TextScreen::kRows));
        }
        e.word = click->word;
        pending_.push_mouse(e);
        break;
      }
    }
  }
}

void TerminalDevice::deliver(Input& input) {
  // While the terminal is too small the screen cannot be seen: keys wait.
  if (too_small_for_screen(columns_, rows_)) return;
  while (pending_.key_waiting()) input.push_char(pending_.pop_key());
  while (pending_.mouse_waiting()) input.push_mouse(pending_.pop_mouse());
}

void TerminalDevice::check_hang_up() const {
  if (hung_up_) throw ProgramExit{1};
}

// ---- waiting ----------------------------------------------------------------

void TerminalDevice::idle(Console& console) {
  arm();
  // Console presents before it idles, so console.picture() is what was last presented.
  if (follow_resize() || pacing_.pending()) show(console.picture());
  // Keys held while the terminal was too small are handed on at once.
  const bool held = !too_small_for_screen(columns_, rows_) && (pending_.key_waiting() || pending_.mouse_waiting());
  int wait_ms = held ? 0 : kIdleWaitMs;
  if (const auto deadline = decoder_.deadline_ms()) {
    const std::uint64_t now = now_ms();
    wait_ms = static_cast<int>(
        std::min<std::uint64_t>(static_cast<std::uint64_t>(wait_ms), *deadline > now ? *deadline - now : 0));
  }
  read_input(wait_ms);
  if (follow_resize()) show(console.picture());
  deliver(console.input());
  check_hang_up();
}

void TerminalDevice::delay_ms(int ms, const Picture& picture) {
  if (follow_resize() || pacing_.pending()) show(picture);
  if (ms <= 0) return;
  const std::uint64_t end = now_ms() + static_cast<std::uint64_t>(ms);
  for (std::uint64_t now = now_ms(); now < end && !hung_up_; now = now_ms()) {
    read_input(static_cast<int>(end - now));
    if (follow_resize()) show(picture);
  }
  check_hang_up();
}

void TerminalDevice::tone(int hz) {
  if (hz <= 0) {
    sounding_ = false;
    return;
  }
  if (!sounding_) write_out("\a");
  sounding_ = true;
}

// ---- the picture ------------------------------------------------------------

void TerminalDevice::present(const Picture& picture) {
  arm();
  if (pacing_.presented(now_ms())) show(picture);
}

bool TerminalDevice::follow_resize() {
  if (!session_.take_resize()) return false;
  session_.size(columns_, rows_, width_px_, height_px_);
  if (width_px_ >= columns_ && height_px_ >= rows_ && columns_ > 0 && rows_ > 0) {
    caps_.cell_width_px = width_px_ / columns_;
    caps_.cell_height_px = height_px_ / rows_;
  }
  writer_.invalidate();
  sixel_.invalidate();
  return true;
}

void TerminalDevice::show(const Picture& picture) {
  pacing_.shown();
  if (!picture.graphics && !picture.text) return;
  if (too_small_for_screen(columns_, rows_)) {
    leave_pixels();
    shown_ = Shown::too_small;
    write_out(writer_.update(compose_too_small(columns_, rows_)));
    return;
  }
  if (picture.graphics) {
    const Frame& frame = *picture.graphics;
    frame_width_ = frame.width;
    frame_height_ = frame.height;
    if (caps_.pixels != PixelProtocol::none) {
      const PixelPlacement place =
          place_pixel_picture(frame.width, frame.height, columns_, rows_, caps_.cell_width_px, caps_.cell_height_px,
                              caps_.max_image_width_px, caps_.max_image_height_px);
      if (place.fits) {
        show_pixels(frame, place);
        return;
      }
    }
    leave_pixels();
    shown_ = Shown::cells;
    cell_area_ = place_cell_picture(columns_, rows_);
    write_out(writer_.update(compose_cell_picture(frame, columns_, rows_, caps_.cells)));
    return;
  }
  leave_pixels();
  shown_ = Shown::text;
  screen_place_ = place_screen(columns_, rows_);
  write_out(writer_.update(compose_text(*picture.text, columns_, rows_)));
}

// The cells are blanked (no cursor, no character over the picture), then the
// picture is sent: by sixel only what changed, by kitty the whole image.
void TerminalDevice::show_pixels(const Frame& frame, const PixelPlacement& place) {
  std::string out;
  if (shown_ != Shown::pixels || !(place == pixel_place_)) {
    out += writer_.update(TermGrid(columns_, rows_));
    sixel_.invalidate();
  }
  shown_ = Shown::pixels;
  pixel_place_ = place;
  if (caps_.pixels == PixelProtocol::sixel) {
    out += sixel_.update(frame, place);
  } else {
    out += "\x1b[" + std::to_string(place.top) + ";" + std::to_string(place.left) + "H";
    out += kitty_image(frame, place.scale);
  }
  writer_.forget_cursor();
  pixels_on_screen_ = true;
  write_out(out);
}

// Cells are about to be drawn where a picture was: it is removed first.
void TerminalDevice::leave_pixels() {
  if (!pixels_on_screen_) return;
  pixels_on_screen_ = false;
  if (caps_.pixels == PixelProtocol::kitty) write_out(kitty_delete_all());
  writer_.invalidate();  // the repaint clears the screen, sixel pictures with it
  sixel_.invalidate();
}

void TerminalDevice::write_out(const std::string& bytes) const {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(out_fd_, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      pollfd out{out_fd_, POLLOUT, 0};
      poll(&out, 1, 100);
      continue;
    }
    if (n <= 0) return;  // the terminal is gone; the hang-up ends the program
    p += n;
    left -= static_cast<std::size_t>(n);
  }
}

}  // namespace

Result<std::unique_ptr<Device>> open_terminal_device(int in_fd, int out_fd) {
  auto device = std::make_unique<TerminalDevice>();
  if (Result<void> opened = device->open(in_fd, out_fd); !opened) return fail(opened.error());
  return std::unique_ptr<Device>(std::move(device));
}

Result<std::unique_ptr<Device>> open_terminal_device() { return open_terminal_device(STDIN_FILENO, STDOUT_FILENO); }

}  // namespace velmo::platform
