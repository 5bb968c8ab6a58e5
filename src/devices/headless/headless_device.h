#pragma once
// The headless device: runs a script, one token per idle period, and writes
// snapshots. Delays are virtual and tones are recorded.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "devices/headless/script.h"
#include "platform/device.h"
#include "platform/result.h"

namespace velmo::platform {

struct ToneEvent {
  int hz = 0;               // 0 for tone off
  std::uint64_t at_ms = 0;  // virtual time
};

class HeadlessDevice : public Device {
 public:
  HeadlessDevice() = default;
  explicit HeadlessDevice(const std::vector<ScriptToken>& tokens);
  // Runs a whole script read as it goes (after the tokens added, if any).
  explicit HeadlessDevice(ScriptReader script);

  void add_tokens(const std::vector<ScriptToken>& tokens);
  bool script_done() const { return tokens_.empty() && (!script_ || script_->at_end()); }

  void idle(Console& console) override;
  void delay_ms(int ms, const Picture&) override { virtual_ms_ += static_cast<std::uint64_t>(ms > 0 ? ms : 0); }
  void tone(int hz) override { tones_.push_back({hz, virtual_ms_}); }
  void tone_off() override { tones_.push_back({0, virtual_ms_}); }

  const std::vector<ToneEvent>& tones() const { return tones_; }
  std::uint64_t virtual_ms() const { return virtual_ms_; }
  int idle_count() const { return idle_count_; }

 private:
  void snapshot(Console& console, const ScriptToken& token);

  std::deque<ScriptToken> tokens_;
  std::optional<ScriptReader> script_;
  std::vector<ToneEvent> tones_;
  std::uint64_t virtual_ms_ = 0;
  int idle_count_ = 0;
};

// Writes the snapshot files of the console's screen; fails with a message.
Result<void> write_text_snapshot(const Console& console, const std::string& path);
Result<void> write_attr_snapshot(const Console& console, const std::string& path);
Result<void> write_png_snapshot(const Console& console, const std::string& path);

}  // namespace velmo::platform
