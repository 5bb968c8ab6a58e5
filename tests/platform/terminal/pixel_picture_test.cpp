/*
 * Checks the sixel encoder by decoding its output and comparing every pixel with the source frame.
 * A small decoder turns the bytes back into a picture of register numbers, and the frame's own
 * colour numbers are expected there, so a wrong repeat, band step or colour choice shows up at an
 * exact position. Both tests share one synthetic frame: the first takes whole images at three
 * scales, the second a slice of rows and an empty range.
 */
#include "platform/devices/terminal/pixel_picture.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <map>
#include <string>
#include <vector>

namespace velmo::platform::terminal {
namespace {

// A sixel decoder for what the encoder writes: colour registers set in
// percent, square pixels, repeats, "$" and "-"; pixels left unset stay -1.
struct SixelPicture {
  int width = 0, height = 0;
  std::vector<int> pixels;  // register numbers
  std::map<int, Rgb> registers;
  int at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Reads one image starting at `at` and leaves `at` just past its terminator, so a caller can tell
// whether bytes follow. Returns false on a wrong header, an unknown character, a pixel outside the
// stated size, or input that ends before ESC.
bool decode_sixel(const std::string& s, std::size_t& at, SixelPicture& out) {
  const std::string start = "\x1bP0;1;0q\"1;1;";
  if (s.compare(at, start.size(), start) != 0) return false;
  at += start.size();
  const auto number = [&] {
    int n = 0;
    while (at < s.size() && s[at] >= '0' && s[at] <= '9') n = n * 10 + (s[at++] - '0');
    return n;
  };
  out.width = number();
  if (s[at++] != ';') return false;
  out.height = number();
  out.pixels.assign(static_cast<std::size_t>(out.width * out.height), -1);
  int x = 0, band = 0, colour = 0;
  while (at < s.size()) {
    const char c = s[at];
    if (c == '\x1b') {
      at += 2;  // ESC backslash
      return true;
    }
    if (c == '#') {
      ++at;
      colour = number();
      if (at < s.size() && s[at] == ';') {
        ++at;
        const int mode = number();
        EXPECT_EQ(mode, 2);
        ++at;
        const int r = number();
        ++at;
        const int g = number();
        ++at;
        const int b = number();
        out.registers[colour] = Rgb{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
      }
      continue;
    }
    int repeat = 1;
    if (c == '!') {
      ++at;
      repeat = number();
    }
    const char ch = s[at++];
    if (ch == '$') {
      x = 0;
    } else if (ch == '-') {
      x = 0;
      band += 6;
    } else if (ch >= 63 && ch <= 126) {
      // Each character carries six rows, lowest bit on top: 'A' is 65, 65 - 63 = 2, so only the
      // second row of the band is set.
      for (int i = 0; i < repeat; ++i, ++x)
        for (int k = 0; k < 6; ++k)
          if (((ch - 63) >> k) & 1) {
            if (x >= out.width || band + k >= out.height) return false;
            out.pixels[static_cast<std::size_t>((band + k) * out.width + x)] = colour;
          }
    } else {
      return false;
    }
  }
  return false;
}

Frame test_frame() {
  Frame f(64, 40);
  for (int y = 0; y < f.height; ++y)
    for (int x = 0; x < f.width; ++x) f.at(x, y) = static_cast<std::uint8_t>(((x / 3) ^ (y * 7 / 5)) % 16);
  for (int x = 0; x < 64; ++x) f.at(x, 17) = 8;  // a long run of one colour
  return f;
}

TEST(Sixel, TheImageIsTheFrameScaledInThePaletteColours) {
  const Frame f = test_frame();
  for (const int scale : {1, 2, 3}) {
    const std::string bytes = sixel_image(f, scale, 0, f.height * scale);
    std::size_t at = 0;
    SixelPicture p;
    ASSERT_TRUE(decode_sixel(bytes, at, p)) << "scale " << scale;
    EXPECT_EQ(at, bytes.size());
    ASSERT_EQ(p.width, 64 * scale);
    ASSERT_EQ(p.height, 40 * scale);
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x)
        ASSERT_EQ(p.at(x, y), f.at(x / scale, y / scale)) << x << "," << y << " at scale " << scale;
    // Percent of full: 0xAA is 67, 0x55 is 33.
    EXPECT_EQ(p.registers[6].r, 67);
    EXPECT_EQ(p.registers[6].g, 33);
    EXPECT_EQ(p.registers[15].b, 100);
    EXPECT_EQ(p.registers.size(), 16u);
  }
}

// Rows 26 to 51 at scale 2 come from frame rows 13 to 25. Their 26 rows fill four bands and two
// rows of a fifth, where the decoder refuses any bit below the picture.
TEST(Sixel, APartOfTheImageIsItsRowsOnly) {
  const Frame f = test_frame();
  const std::string bytes = sixel_image(f, 2, 26, 52);
  std::size_t at = 0;
  SixelPicture p;
  ASSERT_TRUE(decode_sixel(bytes, at, p));
  ASSERT_EQ(p.height, 26);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) ASSERT_EQ(p.at(x, y), f.at(x / 2, (y + 26) / 2)) << x << "," << y;
  EXPECT_TRUE(sixel_image(f, 1, 40, 40).empty());
}

}  // namespace
}  // namespace velmo::platform::terminal
