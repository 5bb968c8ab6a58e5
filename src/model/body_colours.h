#pragma once
// The drawing colours of the bodies, known to the views by the indexes 200..206.
#include <array>
#include <cstdint>

namespace velmo::model {

using BodyColours = std::array<std::uint8_t, 7>;  // body_colour[200..206] stored at [0..6]

inline constexpr BodyColours kStartBodyColours{7, 13, 9, 12, 11, 3, 3};

}  // namespace velmo::model
