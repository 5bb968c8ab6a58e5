#pragma once
// The drawing colours of the bodies. The sky map knows them by the codes 200..206: code
// 200 + b is body b of the sky calendar (0 Sirius, 1 Mercury .. 5 Saturn), and 206 colours
// the Milky Way, the Magellanic Clouds and the Andromeda galaxy.
#include <array>
#include <cstddef>
#include <cstdint>

namespace velmo::model {

struct BodyColours {
  static constexpr int kFirstCode = 200;
  static constexpr int kMilkyWayCode = 206;
  static constexpr int kFirstPlanet = 1, kLastPlanet = 5;

  // By body: [0] Sirius, [1..5] Mercury to Saturn, [6] the Milky Way and deep-sky objects.
  std::array<std::uint8_t, 7> by_body{7, 13, 9, 12, 11, 3, 3};

  int of_body(int b) const { return by_body[static_cast<std::size_t>(b)]; }
  int of_code(int code) const { return of_body(code - kFirstCode); }
  // On a monochrome device every planet is drawn in colour 3.
  void set_planets(std::uint8_t colour) {
    for (int b = kFirstPlanet; b <= kLastPlanet; ++b) by_body[static_cast<std::size_t>(b)] = colour;
  }
  bool operator==(const BodyColours&) const = default;
};

}  // namespace velmo::model
