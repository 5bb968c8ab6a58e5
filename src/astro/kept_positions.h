#pragma once
// The Sun's and the planets' positions depend on the day count alone, and the year
// chart's two passes, its next years and the tables come back to the same days. So a
// recomputation may keep them: two days for each day of a 2048-day cycle (five and a
// half years), the one used last and the one before, 136 bytes a day (573 KB, taken at
// the first day kept). What a caller gets is the same with or without it.
#include <array>
#include <cstdint>
#include <vector>

#include "astro/sky.h"

namespace velmo::astro {

class KeptPositions {
 public:
  // Writes the Sun's vector and position for sky.day_count, and the planets' with_planets,
  // from what is kept or else computed and kept.
  void compute(Sky& sky, bool with_planets);

 private:
  struct Entry {
    bool filled = false;
    bool with_planets = false;
    double day_count = 0.0;
    double sun_x = 0.0, sun_y = 0.0, sun_z = 0.0;
    std::array<double, kBodyCount> ra{}, dec{};
  };
  struct Slot {
    std::array<Entry, 2> ways{};
    int last = 0;
  };
  static constexpr std::int64_t kDays = 2048;
  static std::size_t slot_of(double day_count);

  std::vector<Slot> slots_;
};

}  // namespace velmo::astro
