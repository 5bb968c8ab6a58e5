/*
 * Runs polled input and display over one device. Each poll first pumps the device into the input
 * queues, then presents the picture if the drawn generation has moved since the last showing, and
 * lets the device idle only after a long run of empty polls. The blocking reads loop over the same
 * polls, so drawing still appears while they wait.
 */
#include "platform/console.h"

namespace velmo::platform {

Console::Console(Device& device, GraphicsMode adapter) : device_(device), adapter_(adapter) {}

Console::~Console() = default;

std::uint64_t Console::drawn_generation() const {
  // The epoch is added from bit 40 up, so opening or closing graphics changes the sum even where
  // the surface's own count would not.
  std::uint64_t g = screen_.generation() + (graphics_epoch_ << 40);
  if (graphics_) g += graphics_->generation();
  return g;
}

Picture Console::picture() const {
  Picture p;
  if (graphics_)
    p.graphics = &graphics_->frame();
  else
    p.text = &screen_;
  return p;
}

bool Console::poll(bool found) {
  const std::uint64_t g = drawn_generation();
  if (g != presented_generation_) {
    presented_generation_ = g;
    empty_polls_ = 0;
    device_.present(picture());
  }
  if (found) {
    empty_polls_ = 0;
    return true;
  }
  if (++empty_polls_ >= kIdlePolls) {
    empty_polls_ = 0;
    device_.idle(*this);
    // Idling may have brought input, so the queues are filled again before the caller looks.
    pump_device();
    return true;  // the caller re-checks its queue
  }
  return false;
}

void Console::pump_device() {
  device_.pump(input_);
  if (device_.closed()) exit_program(0);
}

bool Console::key_pressed() {
  pump_device();
  // poll also returns true after idling, with or without a key, so the queue is asked once more.
  return poll(input_.key_waiting()) && input_.key_waiting();
}

bool Console::mouse_event_pending() {
  pump_device();
  return poll(input_.mouse_waiting()) && input_.mouse_waiting();
}

std::uint8_t Console::read_key() {
  while (!key_pressed()) {
  }
  return input_.pop_key();
}

std::uint16_t Console::read_mouse_event() {
  while (!mouse_event_pending()) {
  }
  last_mouse_ = input_.pop_mouse();
  return last_mouse_.word;
}

void Console::delay_ms(int ms) {
  const std::uint64_t g = drawn_generation();
  if (g != presented_generation_) {
    presented_generation_ = g;
    device_.present(picture());
  }
  device_.delay_ms(ms, picture());
}

void Console::tone(int hz) { device_.tone(hz); }
void Console::tone_off() { device_.tone_off(); }

GraphicsSurface* Console::open_graphics() {
  if (adapter_ == GraphicsMode::none) return nullptr;
  if (graphics_) closed_outside_aims_ += graphics_->outside_aims();
  graphics_ = std::make_unique<GraphicsSurface>(adapter_);
  ++graphics_epoch_;
  return graphics_.get();
}

void Console::close_graphics() {
  if (!graphics_) return;
  closed_outside_aims_ += graphics_->outside_aims();
  graphics_.reset();
  ++graphics_epoch_;
}

Frame Console::close_graphics_keeping_frame() {
  if (!graphics_) return {};
  // The frame is taken first, because close_graphics destroys the surface.
  Frame frame = graphics_->release_frame();
  close_graphics();
  return frame;
}

}  // namespace velmo::platform
