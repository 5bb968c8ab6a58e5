#include "platform/devices/terminal/terminal_device.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <vector>

#include "platform/console.h"
#include "platform/devices/terminal/cell_grid.h"
#include "platform/devices/terminal/frame_writer.h"
#include "platform/devices/terminal/key_decoder.h"
#include "platform/devices/terminal/terminal_session.h"
#include "platform/input.h"
#include "platform/text_raster.h"

namespace velmo::platform {
namespace {

using namespace terminal;

// At an idle poll the program only waits for input: poll() returns the moment a key,
// a click or a resize (SIGWINCH interrupts it) arrives, so the wait may be long.
constexpr int kIdleWaitMs = 1000;
// While the program draws and polls, the picture is shown at most this often,
// so output never slows a drawing loop; the last picture is shown when it settles.
constexpr std::uint64_t kMinShowIntervalMs = 40;
// pump() runs at every poll: it reads the clock every kPollsPerClockCheck polls
// and the terminal every kReadIntervalMs.
constexpr unsigned kPollsPerClockCheck = 16;
constexpr std::uint64_t kReadIntervalMs = 2;

std::uint64_t now_ms() {
  using namespace std::chrono;
  return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

class TerminalDevice final : public Device {
 public:
  bool open(int in_fd, int out_fd, std::string& error);

  void pump(Input& input) override;
  void present(const Picture& picture) override;
  void idle(Console& console) override;
  void delay_ms(int ms) override;
  void tone(int hz) override;
  void tone_off() override { sounding_ = false; }

 private:
  void arm();
  void read_input(int wait_ms);
  void take(const std::vector<TermInput>& inputs);
  void deliver(Input& input);
  void check_hang_up() const;
  void show(const Picture& picture);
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
  bool sounding_ = false;

  int columns_ = 80, rows_ = 25;
  // What is shown, for the pointer: the graphics frame's size and place.
  bool showing_graphics_ = false;
  int frame_width_ = 0, frame_height_ = 0;
  GraphicsPlacement placement_;

  Picture last_picture_;  // valid until the program draws again: see present()
  bool pending_show_ = false;
  std::uint64_t last_show_ms_ = 0;
  unsigned polls_ = 0;
  std::uint64_t last_read_ms_ = 0;
};

bool TerminalDevice::open(int in_fd, int out_fd, std::string& error) {
  if (!isatty(in_fd) || !isatty(out_fd)) {
    error = "standard input and output are not a terminal";
    return false;
  }
  in_fd_ = in_fd;
  out_fd_ = out_fd;
  if (!session_.open(in_fd, out_fd, error)) return false;
  session_.size(columns_, rows_);
  return true;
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
      case TermInput::Kind::key: pending_.push_char(in.code); break;
      case TermInput::Kind::extended: pending_.push_extended(in.code); break;
      case TermInput::Kind::mouse: {
        const auto click = chord_.handle(in);
        if (!click) break;
        MouseEvent e;
        e.word = click->word;
        if (showing_graphics_) {
          placement_.pixel_at(click->column, click->row, frame_width_, frame_height_, e.x, e.y);
          e.column = e.x / kCellWidth + 1;
          e.row = e.y / kCellHeight + 1;
        } else {
          e.column = click->column;
          e.row = click->row;
          e.x = (e.column - 1) * kCellWidth + kCellWidth / 2;
          e.y = (e.row - 1) * kCellHeight + kCellHeight / 2;
        }
        pending_.push_mouse(e);
        break;
      }
    }
  }
}

void TerminalDevice::deliver(Input& input) {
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
  if (follow_resize() || pending_show_) show(console.picture());
  int wait_ms = kIdleWaitMs;
  if (const auto deadline = decoder_.deadline_ms()) {
    const std::uint64_t now = now_ms();
    wait_ms = static_cast<int>(std::min<std::uint64_t>(static_cast<std::uint64_t>(wait_ms),
                                                       *deadline > now ? *deadline - now : 0));
  }
  read_input(wait_ms);
  if (follow_resize()) show(console.picture());
  deliver(console.input());
  check_hang_up();
}

void TerminalDevice::delay_ms(int ms) {
  // Console presents before it delays, so last_picture_ is current here.
  if (follow_resize() || pending_show_) show(last_picture_);
  if (ms <= 0) return;
  const std::uint64_t end = now_ms() + static_cast<std::uint64_t>(ms);
  for (std::uint64_t now = now_ms(); now < end && !hung_up_; now = now_ms()) {
    read_input(static_cast<int>(end - now));
    if (follow_resize()) show(last_picture_);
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
  // The picture's pointers stay valid until the program draws again, and it
  // presents again before its next delay or idle: a deferred show uses them then.
  last_picture_ = picture;
  if (now_ms() - last_show_ms_ >= kMinShowIntervalMs)
    show(picture);
  else
    pending_show_ = true;
}

bool TerminalDevice::follow_resize() {
  if (!session_.take_resize()) return false;
  session_.size(columns_, rows_);
  writer_.invalidate();
  return true;
}

void TerminalDevice::show(const Picture& picture) {
  pending_show_ = false;
  last_show_ms_ = now_ms();
  TermGrid grid;
  if (picture.graphics) {
    showing_graphics_ = true;
    frame_width_ = picture.graphics->width;
    frame_height_ = picture.graphics->height;
    placement_ = place_graphics(columns_, rows_);
    grid = compose_graphics(*picture.graphics, columns_, rows_);
  } else if (picture.text) {
    showing_graphics_ = false;
    grid = compose_text(*picture.text, columns_, rows_);
  } else {
    return;
  }
  write_out(writer_.update(grid));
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

std::unique_ptr<Device> open_terminal_device(int in_fd, int out_fd, std::string& error) {
  auto device = std::make_unique<TerminalDevice>();
  if (!device->open(in_fd, out_fd, error)) return nullptr;
  return device;
}

std::unique_ptr<Device> open_terminal_device(std::string& error) {
  return open_terminal_device(STDIN_FILENO, STDOUT_FILENO, error);
}

}  // namespace velmo::platform
