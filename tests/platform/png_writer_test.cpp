// Snapshot PNGs: palette pictures packed 4 bits a pixel (1 bit when monochrome) that read
// back to the same indices, whatever the width.
#include "platform/png_writer.h"

#include <filesystem>

#include <gtest/gtest.h>

#include <unistd.h>

namespace velmo::platform {
namespace {

TEST(PngWriter, PicturesReadBackPixelForPixelAtFourBitsOrOne) {
  struct Case {
    const char* what;
    Frame frame;
    int bit_depth;
  };
  Frame colours(17, 3), mono(13, 2, true);
  for (std::size_t i = 0; i < colours.pixels.size(); ++i) colours.pixels[i] = static_cast<std::uint8_t>((i * 7) % 16);
  for (std::size_t i = 0; i < mono.pixels.size(); ++i) mono.pixels[i] = (i % 3 == 0) ? 1 : 0;
  const Case cases[] = {{"16 colours, odd width", colours, 4}, {"monochrome, width not a multiple of 8", mono, 1}};
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("velmo-png-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  for (const Case& c : cases) {
    const auto encoded = encode_png(c.frame, kPalette);
    ASSERT_TRUE(encoded) << encoded.error();
    const std::vector<std::uint8_t>& bytes = *encoded;
    ASSERT_GT(bytes.size(), 25u);
    EXPECT_EQ(bytes[24], c.bit_depth) << c.what;  // IHDR: bit depth
    EXPECT_EQ(bytes[25], 3) << c.what;            // palette colour type
    const std::string path = (dir / "picture.png").string();
    const auto written = write_png(c.frame, path);
    ASSERT_TRUE(written) << written.error();
    const auto read = read_png(path);
    ASSERT_TRUE(read) << read.error();
    const Frame& back = *read;
    EXPECT_EQ(back.width, c.frame.width);
    EXPECT_EQ(back.height, c.frame.height);
    EXPECT_EQ(back.monochrome, c.frame.monochrome);
    EXPECT_EQ(back.pixels, c.frame.pixels) << c.what;
  }
  std::filesystem::remove_all(dir);
}

// Texts Latin-1 holds go in tEXt chunks, others in iTXt; both read back as the UTF-8 given.
TEST(PngWriter, TextChunksReadBackAsGiven) {
  const std::vector<PngText> texts = {{"Title", "MURSELOKANTIV 1996"},
                                      {"Description", "TARTU, 58°23'pl, 21. Märts 1993"},
                                      {"Comment", "Kuu \u263E, 20 \u2192 21"}};
  const auto encoded = encode_png(Frame(8, 2), kPalette, kSnapshotEncoding, texts);
  ASSERT_TRUE(encoded) << encoded.error();
  const std::vector<std::uint8_t>& bytes = *encoded;
  const std::string file(bytes.begin(), bytes.end());
  EXPECT_EQ(file.find("tEXtComment"), std::string::npos);
  EXPECT_NE(file.find("iTXtComment"), std::string::npos);
  EXPECT_NE(file.find("tEXtDescription"), std::string::npos);
  EXPECT_NE(file.find("58\xB0"
                      "23'pl, 21. M\xE4rts"),
            std::string::npos);  // Latin-1 in tEXt
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("velmo-png-text-" + std::to_string(::getpid()) + ".png");
  {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
    std::fclose(f);
  }
  const auto back = read_png_texts(path.string());
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(*back, texts);
  std::filesystem::remove(path);
}

// libpng's own message when it refuses a picture; nothing is left allocated after its
// jump (the sanitize build's leak check).
TEST(PngWriter, RefusedPictureFailsWithLibpngsMessage) {
  const auto encoded = encode_png(Frame(0, 2), kPalette, kSnapshotEncoding, {{"Title", "MURSELOKANTIV"}});
  ASSERT_FALSE(encoded);
  EXPECT_EQ(encoded.error(), "Invalid IHDR data");
}

// Both readers fail the same way on a file that is missing, not a PNG, or cut short.
TEST(PngWriter, UnreadableFilesFailWithTheirPath) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("velmo-png-bad-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  Frame picture(64, 40);
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = static_cast<std::uint8_t>((i * 5) % 16);
  const auto encoded = encode_png(picture, kPalette, {9, PngFilter::none}, {{"Title", "MURSELOKANTIV"}});
  ASSERT_TRUE(encoded) << encoded.error();
  const auto put = [&](const char* name, const std::string& bytes) {
    std::string path = (dir / name).string();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    EXPECT_NE(f, nullptr);
    if (f) {
      EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
      std::fclose(f);
    }
    return path;
  };
  const std::string whole(encoded->begin(), encoded->end());
  const std::string missing = (dir / "missing.png").string();
  const std::string text = put("text.png", "not a picture at all\n");
  // The header and the text chunk whole, the pixels cut off in the middle.
  const std::string cut = put("cut.png", whole.substr(0, whole.size() - 40));
  struct Case {
    std::string path;
    std::string picture_error, texts_error;
  };
  const Case cases[] = {
      {missing, "cannot read " + missing, "cannot read " + missing},
      {text, "libpng failed reading " + text, "libpng failed reading " + text},
      {cut, "libpng failed reading " + cut, ""},  // the texts come before the pixels
  };
  for (const Case& c : cases) {
    const auto picture_read = read_png(c.path);
    ASSERT_FALSE(picture_read) << c.path;
    EXPECT_EQ(picture_read.error(), c.picture_error);
    const auto texts_read = read_png_texts(c.path);
    if (c.texts_error.empty()) {
      ASSERT_TRUE(texts_read) << texts_read.error();
      EXPECT_EQ(*texts_read, (std::vector<PngText>{{"Title", "MURSELOKANTIV"}}));
    } else {
      ASSERT_FALSE(texts_read) << c.path;
      EXPECT_EQ(texts_read.error(), c.texts_error);
    }
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace velmo::platform
