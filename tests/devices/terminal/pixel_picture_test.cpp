/*
 * Checks the two ways of sending a frame as real pixels, sixel and the kitty protocol, by decoding
 * the bytes again and comparing them pixel by pixel with the frame. Between them stand tests of
 * place_pixel_picture, which chooses scale and position from the terminal's size in cells and the
 * pixels per cell, and of SixelWriter, which takes that placement and sends only rows of cells
 * that changed. The sixel decoder below is strict, so that stray or misplaced output fails instead
 * of being skipped.
 */
#include "devices/terminal/pixel_picture.h"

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
  // Stored row by row, width times height entries. The register colours are kept as the
  // percentages received, not as 0 to 255.
  std::vector<int> pixels;  // register numbers
  std::map<int, Rgb> registers;
  int at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Reads one image starting at position at and leaves at just behind it, so the caller can see
// whether anything follows. Returns false for a different header, an unknown character, a pixel
// outside the stated size, or bytes that run out before the end mark.
bool decode_sixel(const std::string& s, std::size_t& at, SixelPicture& out) {
  const std::string start = "\x1bP0;1;0q\"1;1;";
  if (s.compare(at, start.size(), start) != 0) return false;
  at += start.size();
  // Reads the digits at the current position and moves past them; with no digit there it gives 0
  // and stays put.
  const auto number = [&] {
    int n = 0;
    while (at < s.size() && s[at] >= '0' && s[at] <= '9') n = n * 10 + (s[at++] - '0');
    return n;
  };
  out.width = number();
  if (s[at++] != ';') return false;
  out.height = number();
  // Registers count from 0, so -1 is what marks a pixel that no colour ever reached.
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
      // "#6" alone selects a register, while "#6;2;67;33;0" also defines it; the 2 says that the
      // three numbers are red, green and blue in percent.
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
        out.registers[colour] =
            Rgb{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
      }
      continue;
    }
    // A count applies to the one character that follows it: "!5~" stands for five columns with all
    // six pixels set.
    int repeat = 1;
    if (c == '!') {
      ++at;
      repeat = number();
    }
    const char ch = s[at++];
    if (ch == '$') {
      // Going back to the left edge within the same band lets the next colour fill in pixels the
      // earlier ones left free. Only '-' moves down, by the six rows of a band.
      x = 0;
    } else if (ch == '-') {
      x = 0;
      band += 6;
    } else if (ch >= 63 && ch <= 126) {
      // The character minus 63 is six bits with the topmost pixel lowest: '@' (64) sets just the
      // top one, '~' (126) all six. Empty columns still move x on.
      for (int i = 0; i < repeat; ++i, ++x)
        for (int k = 0; k < 6; ++k)
          if (((ch - 63) >> k) & 1) {
            // An image whose height is no multiple of six ends in a partial band. With 40 rows the
            // last one starts at 36, so its lower two bits must stay clear.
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
  // The pattern uses all 16 colours in each row but 17, in runs at most three pixels wide, and the
  // 40 rows don't divide into whole bands, so an encoder can't pass by luck on simple input.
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
    // Nothing may follow the end mark: the bytes are exactly one image.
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

TEST(Sixel, APartOfTheImageIsItsRowsOnly) {
  const Frame f = test_frame();
  // The range is in rows of the scaled image with the end left out: 26 to 52 at scale 2 are frame
  // rows 13 to 25. As 26 is no multiple of six, the bands have to be counted from the start of the
  // part.
  const std::string bytes = sixel_image(f, 2, 26, 52);
  std::size_t at = 0;
  SixelPicture p;
  ASSERT_TRUE(decode_sixel(bytes, at, p));
  ASSERT_EQ(p.height, 26);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) ASSERT_EQ(p.at(x, y), f.at(x / 2, (y + 26) / 2)) << x << "," << y;
  // An empty range gives no bytes at all, not an image of height 0.
  EXPECT_TRUE(sixel_image(f, 1, 40, 40).empty());
}

}  // namespace
}  // namespace velmo::platform::terminal

namespace velmo::platform::terminal {
namespace {

// First row of the table: 120 columns of 6 pixels are 720, and 39 rows of 13, without the last,
// are 507. At scale 1 that leaves 40 pixels on each side, or 6 whole cells, so the picture starts
// in column 7; the 13 above it make one row, so it starts in row 2.
TEST(PixelPlacement, TheLargestWholeScaleThatFitsAboveTheLastRowCentredOnCells) {
  const struct {
    int columns, rows, cell_w, cell_h;
    bool fits;
    int scale, left, top;
  } table[] = {
      {120, 40, 6, 13, true, 1, 7, 2},   // 720x507 free: 640x480 at scale 1
      {80, 24, 6, 13, false, 1, 1, 1},   // 480x299: too small, cells instead
      {240, 80, 6, 13, true, 2, 14, 3},  // 1440x1027: scale 2
      {111, 38, 9, 18, true, 1, 20, 6},  // kitty's cells
      {80, 25, 0, 0, false, 1, 1, 1},    // no pixel size known
  };
  for (const auto& t : table) {
    const PixelPlacement p = place_pixel_picture(640, 480, t.columns, t.rows, t.cell_w, t.cell_h);
    EXPECT_EQ(p.fits, t.fits) << t.columns << "x" << t.rows;
    // When the picture doesn't fit, scale and position are not checked, so callers have to look at
    // fits first.
    if (!t.fits) continue;
    EXPECT_EQ(p.scale, t.scale) << t.columns << "x" << t.rows;
    EXPECT_EQ(p.left, t.left) << t.columns << "x" << t.rows;
    EXPECT_EQ(p.top, t.top) << t.columns << "x" << t.rows;
  }
  // Within the terminal's largest image: xterm's 1000x1000 keeps a maximised
  // window at scale 1; a limit below the frame leaves cells.
  EXPECT_EQ(place_pixel_picture(640, 480, 240, 80, 6, 13, 1000, 1000).scale, 1);
  EXPECT_EQ(place_pixel_picture(640, 480, 400, 200, 6, 13, 2000, 2000).scale, 3);
  EXPECT_FALSE(place_pixel_picture(640, 480, 240, 80, 6, 13, 600, 600).fits);
  // Here 256000 by 127744 pixels are free, room for far larger scales, so the result is the fixed
  // upper limit.
  EXPECT_EQ(place_pixel_picture(640, 480, 1000, 500, 256, 256).scale, kMaxPixelScale);
  // A click: the frame pixel under the middle of the cell.
  const PixelPlacement p = place_pixel_picture(640, 480, 240, 80, 6, 13);
  int x = 0, y = 0;
  // Cell 14,3 is the picture's top left one. Its middle lies 3 pixels right and 6 down, which at
  // scale 2 is frame pixel 1,3.
  p.pixel_at(14, 3, 640, 480, x, y);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 3);
  // A cell left of and above the picture gives the nearest frame pixel, 0,0, and no negative
  // position.
  p.pixel_at(1, 1, 640, 480, x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

TEST(Sixel, AfterTheFirstPictureOnlyTheRowsOfCellsThatChangedAreSent) {
  Frame f = test_frame();
  const PixelPlacement place = place_pixel_picture(64, 40, 20, 10, 6, 8);  // 120x72 free: scale 1
  ASSERT_TRUE(place.fits);
  SixelWriter writer;
  const std::string first = writer.update(f, place);
  EXPECT_EQ(first.find("\x1b[" + std::to_string(place.top) + ";" + std::to_string(place.left) + "H\x1bP"), 0u);
  EXPECT_TRUE(writer.update(f, place).empty()) << "nothing changed, nothing sent";
  // Flipping the lowest bit is sure to change the colour and keeps it within 0 to 15.
  f.at(5, 20) = static_cast<std::uint8_t>(f.at(5, 20) ^ 1);  // frame row 20: the third row of 8-pixel cells
  const std::string step = writer.update(f, place);
  std::size_t at = step.find("\x1bP");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(step.substr(0, at), "\x1b[" + std::to_string(place.top + 2) + ";" + std::to_string(place.left) + "H");
  SixelPicture p;
  ASSERT_TRUE(decode_sixel(step, at, p));
  EXPECT_EQ(at, step.size()) << "one image";
  // The whole row of cells is sent, frame rows 16 to 23, although a single pixel changed.
  ASSERT_EQ(p.height, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 64; ++x) ASSERT_EQ(p.at(x, y), f.at(x, 16 + y));
  // Moved or invalidated: the whole picture again.
  writer.invalidate();
  // A new writer shows what a complete first picture looks like; after invalidate() the old one
  // has to send the very same bytes.
  SixelWriter fresh;
  EXPECT_EQ(writer.update(f, place), fresh.update(f, place));
}

TEST(Kitty, TheImageIsTheFramesColoursCompressedInPieces) {
  const Frame f = test_frame();
  const std::string out = kitty_image(f, 2);
  EXPECT_EQ(out.find("\x1b_Ga=d,d=I,i=1,q=2\x1b\\"), 0u) << "the image shown before goes";
  // The pieces: base64 of zlib of RGB, at most 4096 characters each, the last m=0.
  std::string data;
  std::size_t at = out.find("\x1b_Ga=T,f=24,o=z,i=1,q=2,C=1,s=128,v=80,");
  ASSERT_NE(at, std::string::npos);
  // In base64 '=' occurs only as padding at the end, so "m=" isn't met by chance inside a full
  // piece. The value after it is 1 while more pieces follow and 0 in the last.
  while ((at = out.find("m=", at)) != std::string::npos) {
    const std::size_t start = out.find(';', at) + 1, end = out.find("\x1b\\", start);
    EXPECT_LE(end - start, 4096u);
    data += out.substr(start, end - start);
    if (out[at + 2] == '0') break;
    // Steps past this "m=", or the search would find the same piece again.
    ++at;
  }
  static const std::string kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string packed;
  for (std::size_t i = 0; i + 3 < data.size() + 1; i += 4) {
    unsigned v = 0;
    int pad = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = data[i + static_cast<std::size_t>(k)];
      // Four digits of six bits make 24 bits, or three bytes. Padding counts as zero bits and
      // takes one byte off for each '=': "TWE=" gives the two bytes of "Ma".
      v = v << 6 | (c == '=' ? (++pad, 0u) : static_cast<unsigned>(kDigits.find(c)));
    }
    packed += static_cast<char>(v >> 16);
    if (pad < 2) packed += static_cast<char>(v >> 8 & 255);
    if (pad < 1) packed += static_cast<char>(v & 255);
  }
  std::vector<unsigned char> rgb(128 * 80 * 3);
  // Goes in as the room available, 128 * 80 * 3 = 30720 bytes, and comes back as the bytes
  // written. Data that unpacked to more would fail with an error, and to less would fail the size
  // check below.
  uLongf size = static_cast<uLongf>(rgb.size());
  ASSERT_EQ(
      uncompress(rgb.data(), &size, reinterpret_cast<const Bytef*>(packed.data()), static_cast<uLong>(packed.size())),
      Z_OK);
  ASSERT_EQ(size, rgb.size());
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 128; ++x) {
      // At scale 2 each frame pixel covers two by two image pixels, hence the halved coordinates.
      // These are full 0 to 255 values, unlike the percentages of sixel.
      const Rgb want = kPalette[f.at(x / 2, y / 2)];
      const std::size_t i = (static_cast<std::size_t>(y) * 128 + static_cast<std::size_t>(x)) * 3;
      ASSERT_EQ(rgb[i], want.r);
      ASSERT_EQ(rgb[i + 1], want.g);
      ASSERT_EQ(rgb[i + 2], want.b);
    }
}

}  // namespace
}  // namespace velmo::platform::terminal
