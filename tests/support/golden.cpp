/*
 * Compares a picture with its stored golden: first the size, then the kind, then each pixel. The
 * reason for a mismatch is gathered as text, and from there the golden is either rewritten or the
 * check fails with the actual picture, and where possible a diff, saved for a look. A missing or
 * unreadable golden takes the same path as a differing one, which is how a new golden gets made. A
 * PNG file is decoded to a frame first and then compared in the same way.
 */
#include "support/golden.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/png_writer.h"

namespace velmo::testing {
namespace {

namespace fs = std::filesystem;

bool updating() {
  const char* v = std::getenv("VELMO_UPDATE_GOLDENS");
  // Unset, empty and "0" mean no; any other value means yes, even "no".
  return v && *v && std::string(v) != "0";
}

// Monochrome pictures compare as dark and lit, whatever index marks lit.
std::uint8_t shown(const platform::Frame& f, int x, int y) {
  const std::uint8_t v = f.at(x, y);
  return f.monochrome ? (v ? 1 : 0) : v;
}

// The actual picture with unchanged ink dimmed to dark grey and every
// differing pixel light red.
platform::Frame diff_frame(const platform::Frame& want, const platform::Frame& got) {
  // Both frames must have the same size, since want is read at the coordinates of got; the caller
  // tests this.
  platform::Frame d(got.width, got.height);
  for (int y = 0; y < got.height; ++y)
    for (int x = 0; x < got.width; ++x) {
      const std::uint8_t g = shown(got, x, y);
      // With 7 in both pictures the pixel becomes 8; with 7 in only one of them it becomes 12, so
      // ink that has vanished shows as well.
      d.at(x, y) = g != shown(want, x, y) ? 12 : (g ? 8 : 0);
    }
  return d;
}

}  // namespace

::testing::AssertionResult matches_golden(const platform::Frame& actual, const std::string& name) {
  const fs::path golden = fs::path(VELMO_GOLDEN_DIR) / (name + ".png");
  std::string error;
  platform::Frame want;
  // The file is read only if it exists; a failed read leaves have false but sets error, which
  // tells an unreadable golden from a missing one.
  const bool have = fs::exists(golden) && [&] {
    auto read = platform::read_png(golden.string());
    if (!read) {
      error = read.error();
      return false;
    }
    want = std::move(read).value();
    return true;
  }();

  std::ostringstream why;
  long differing = 0;
  int first_x = -1, first_y = -1;
  if (!have) {
    why << "no golden picture " << golden.string() << (error.empty() ? "" : " (" + error + ")");
  } else if (want.width != actual.width || want.height != actual.height) {
    // Size has to be settled before the pixel loop, which reads want at the coordinates of actual.
    // The kind comes before it too, because shown() reduces only monochrome pictures to 0 and 1.
    why << "size " << actual.width << "x" << actual.height << ", golden " << want.width << "x" << want.height;
  } else if (want.monochrome != actual.monochrome) {
    why << (actual.monochrome ? "monochrome" : "16-colour") << " picture, golden "
        << (want.monochrome ? "monochrome" : "16-colour");
  } else {
    for (int y = 0; y < actual.height; ++y)
      for (int x = 0; x < actual.width; ++x)
        if (shown(actual, x, y) != shown(want, x, y)) {
          if (differing++ == 0) {
            first_x = x;
            first_y = y;
          }
        }
    // Returns before the update branch, so a golden that already matches is not rewritten.
    if (differing == 0) return ::testing::AssertionSuccess();
    why << differing << " pixels differ, the first at (" << first_x << ", " << first_y
        << "): " << int(shown(actual, first_x, first_y)) << ", golden " << int(shown(want, first_x, first_y));
  }

  if (updating()) {
    if (const auto w = platform::write_png(actual, golden.string()); !w)
      return ::testing::AssertionFailure() << "cannot update " << golden.string() << ": " << w.error();
    std::printf("updated golden %s (%s)\n", golden.string().c_str(), why.str().c_str());
    return ::testing::AssertionSuccess();
  }

  // Beside the test binary, in the build tree, wherever the test was run from.
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // If the link cannot be read, the current directory is used instead.
  const fs::path out_dir = (ec ? fs::current_path() : exe.parent_path()) / "golden-actual";
  fs::create_directories(out_dir, ec);
  const fs::path out = out_dir / (name + ".png");
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  failure << name << ": " << why.str() << "\n  actual: ";
  if (const auto w = platform::write_png(actual, out.string()))
    failure << out.string();
  else
    failure << "(not written: " << w.error() << ")";
  // Also reached when only the kind differs, as the sizes agree then.
  if (have && want.width == actual.width && want.height == actual.height) {
    const fs::path diff = out_dir / (name + ".diff.png");
    if (platform::write_png(diff_frame(want, actual), diff.string()).ok()) failure << "\n  diff:   " << diff.string();
  }
  failure << "\n  if the change is intended: scripts/update-goldens, then look at " << golden.string();
  return failure;
}

::testing::AssertionResult png_matches_golden(const std::string& png_path, const std::string& name) {
  const auto actual = platform::read_png(png_path);
  if (!actual) return ::testing::AssertionFailure() << name << ": cannot read " << png_path << ": " << actual.error();
  return matches_golden(*actual, name);
}

}  // namespace velmo::testing
