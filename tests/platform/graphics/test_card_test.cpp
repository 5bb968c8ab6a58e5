// The test card of every drawing operation, per adapter, against its golden
// picture; and the same card through the headless device's png: snapshot.
#include "test_card.h"

#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/png_writer.h"
#include "support/golden.h"
#include "support/harness.h"

namespace velmo::testing {
namespace {

using platform::GraphicsMode;

struct Mode {
  GraphicsMode mode;
  const char* name;
};
constexpr Mode kModes[] = {{GraphicsMode::vga, "vga"}, {GraphicsMode::ega, "ega"}, {GraphicsMode::herc, "herc"}};

TEST(TestCard, EveryAdapterDrawsItsGoldenCard) {
  for (const Mode& m : kModes) {
    platform::GraphicsSurface g(m.mode);
    draw_test_card(g);
    EXPECT_TRUE(matches_golden(g.frame(), std::string("test_card_") + m.name));
  }
}

TEST(TestCard, PngSnapshotIsTheFramebufferAtTheModesSize) {
  const struct {
    GraphicsMode mode;
    const char* name;
    int width, height;
  } cases[] = {{GraphicsMode::vga, "vga", 640, 480},
               {GraphicsMode::ega, "ega", 640, 350},
               {GraphicsMode::herc, "herc", 720, 348}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h(c.mode);
    draw_test_card(*h.console.open_graphics());
    const std::string file = "velmo_card_" + std::to_string(getpid()) + "_" + c.name + ".png";
    const std::string path = (std::filesystem::temp_directory_path() / file).string();
    h.script("png:" + path);
    EXPECT_EQ(h.run([&] {
      for (;;) h.console.key_pressed();
    }),
              3);  // the script ran out after the snapshot
    const auto read = platform::read_png(path);
    ASSERT_TRUE(read) << read.error();
    const platform::Frame& f = *read;
    EXPECT_EQ(f.width, c.width);
    EXPECT_EQ(f.height, c.height);
    EXPECT_EQ(f.monochrome, c.mode == GraphicsMode::herc);  // two palette entries, black and white
    EXPECT_TRUE(png_matches_golden(path, std::string("test_card_") + c.name));
    std::filesystem::remove(path);
  }
}

}  // namespace
}  // namespace velmo::testing
