// The print palette of --paper: on white paper every ink stays apart from every other,
// so the chart's six curves and the map's layers can be told apart on a printout.
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "app/render.h"

namespace velmo::app {
namespace {

struct Lab {
  double l, a, b;
};

// sRGB to CIE L*a*b* (D65), the usual way of saying how different two colours look.
Lab lab(const platform::Rgb& c) {
  auto linear = [](std::uint8_t v) {
    const double u = v / 255.0;
    return u <= 0.04045 ? u / 12.92 : std::pow((u + 0.055) / 1.055, 2.4);
  };
  const double r = linear(c.r), g = linear(c.g), b = linear(c.b);
  const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.9505;
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.089;
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
  return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

double difference(const platform::Rgb& p, const platform::Rgb& q) {
  const Lab a = lab(p), b = lab(q);
  return std::hypot(a.l - b.l, a.a - b.a, a.b - b.b);
}

TEST(PaperPalette, EveryInkLooksDifferentFromEveryOther) {
  // Colour 0 is the paper; the lightest ink (8, the chart's day and the map's sky) is
  // meant to be pale, but no two inks may print alike (Jupiter 11 and Saturn 3 did).
  for (int i = 1; i < 16; ++i)
    for (int j = i + 1; j < 16; ++j)
      EXPECT_GE(difference(kPaperPalette[static_cast<std::size_t>(i)], kPaperPalette[static_cast<std::size_t>(j)]),
                20.0)
          << "colours " << i << " and " << j;
}

}  // namespace
}  // namespace velmo::app
