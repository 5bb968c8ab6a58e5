#pragma once
// When a live device shows the program's picture. The program presents at every
// poll after drawing, thousands of times a second in a drawing loop. A picture
// is shown when the program settles (waits for input, or delays), or, while it
// goes on drawing, once a picture has waited kMinShowIntervalMs. So a screen drawn
// in one go (a year chart: areas first, then the curves) reaches the device once,
// finished, and a long drawing loop is shown as it goes, at most every 40 ms.
// Pure: the clock comes in as a number.
#include <cstdint>

namespace velmo::platform::present {

class Pacing {
 public:
  static constexpr std::uint64_t kMinShowIntervalMs = 40;

  // The program presented a new picture at now_ms: true when it is to be shown now.
  bool presented(std::uint64_t now_ms);
  // A presented picture has not been shown yet: the device shows it when the program settles.
  bool pending() const { return pending_; }
  // The device showed the program's picture.
  void shown() { pending_ = false; }

 private:
  bool pending_ = false;
  std::uint64_t waiting_since_ms_ = 0;
};

}  // namespace velmo::platform::present
