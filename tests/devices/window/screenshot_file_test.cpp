// The screenshot key's file: the pictures folder, the name, and a write that never clobbers.
#include "devices/window/screenshot_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/png_writer.h"

namespace velmo::platform::window {
namespace {

namespace fs = std::filesystem;

// A temporary folder that lives as long as the object. Its name depends only on the process, so
// parallel test processes stay apart, but two objects alive at once in one process would delete
// each other's files.
class Scratch {
 public:
  Scratch() : dir_(fs::temp_directory_path() / ("velmo-shot-" + std::to_string(::getpid()))) {
    // Clears what a run that ended without its destructor may have left, since process numbers are
    // reused.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~Scratch() { fs::remove_all(dir_); }
  // Only forms the path and creates nothing, which the cases for absent folders depend on.
  std::string path(const std::string& rel) const { return (dir_ / rel).string(); }
  std::string folder(const std::string& rel) const {
    fs::create_directories(dir_ / rel);
    return path(rel);
  }
  // An output stream does not create folders, so the parent is made first. The temporary stream
  // closes at the end of its statement, so the text is written out before the code under test
  // reads it.
  void write(const std::string& rel, const std::string& text) const {
    fs::create_directories((dir_ / rel).parent_path());
    std::ofstream(dir_ / rel) << text;
  }

 private:
  fs::path dir_;
};

// tm_year counts from 1900 and tm_mon from 0, so this is 5 March 2026, 07:08:09. The single-digit
// fields show whether the name pads them with zeros.
std::tm moment() {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 2;
  t.tm_mday = 5;
  t.tm_hour = 7;
  t.tm_min = 8;
  t.tm_sec = 9;
  return t;
}

TEST(WindowScreenshot, ThePicturesFolderComesFromTheEnvironmentThenTheUserDirsFile) {
  Scratch s;
  const std::string home = s.folder("home");
  const std::string pictures = s.folder("home/Pildid");
  const std::string elsewhere = s.folder("elsewhere");
  s.write("home/.config/user-dirs.dirs",
          "# a comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Pildid\"\n");
  s.write("config/user-dirs.dirs", "XDG_PICTURES_DIR=\"" + elsewhere + "\"\n");
  s.write("to-home/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/\"\n");
  s.write("missing/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Nowhere\"\n");
  // The environment is filled by position: home, config folder, pictures folder. An empty string
  // stands for a variable without a value, and "." is the answer when no usable folder is found.
  struct Case {
    PicturesEnvironment env;
    std::string want;
  } cases[] = {
      {{home, "", ""}, pictures},                 // ~/.config/user-dirs.dirs
      {{home, "", elsewhere}, elsewhere},         // $XDG_PICTURES_DIR first
      {{home, "", s.path("gone")}, pictures},     // ... when it exists
      {{home, s.path("config"), ""}, elsewhere},  // $XDG_CONFIG_HOME, an absolute path
      {{home, "relative", ""}, pictures},         // a relative one is ignored
      {{home, s.path("to-home"), ""}, "."},       // the home folder itself: none
      {{home, s.path("missing"), ""}, "."},       // a folder that does not exist
      {{s.path("nohome"), "", ""}, "."},          // no file at all
      {{"", "", ""}, "."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pictures_folder(c.env), c.want)
        << c.env.home << " | " << c.env.config_home << " | " << c.env.pictures_dir;
}

TEST(WindowScreenshot, NamedByDateAndTimeWithACopyNumberWhenTaken) {
  EXPECT_EQ(screenshot_name(moment()), "velmoraati-20260305-070809.png");
  EXPECT_EQ(screenshot_name(moment(), 3), "velmoraati-20260305-070809-3.png");
}

// Both saves use the same moment, which forces the second one to meet a name already taken.
TEST(WindowScreenshot, SavesTheFrameUnderANewNameAndNeverReplacesAFile) {
  Scratch s;
  const std::string dir = s.folder("shots");
  Frame frame(640, 480);
  // Draws a diagonal in the values 0 to 15. The row wraps because the frame is wider than it is
  // high: x = 480 lands in row 0 again.
  for (int x = 0; x < 640; ++x) frame.at(x, x % 480) = static_cast<std::uint8_t>(x % 16);
  const auto first = save_screenshot(frame, dir, moment());
  ASSERT_TRUE(first) << first.error();
  const auto second = save_screenshot(frame, dir, moment());
  ASSERT_TRUE(second) << second.error();
  EXPECT_EQ(*first, dir + "/velmoraati-20260305-070809.png");
  // The first file counts as copy one, so the first numbered name ends in 2.
  EXPECT_EQ(*second, dir + "/velmoraati-20260305-070809-2.png");
  const auto read = read_png(*second);
  ASSERT_TRUE(read) << read.error();
  const Frame& back = *read;
  EXPECT_EQ(back.width, 640);
  EXPECT_EQ(back.pixels, frame.pixels);
  // The exact count catches a leftover temporary file even if its name begins with the expected
  // prefix.
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir)) {
    ++files;
    EXPECT_EQ(e.path().filename().string().rfind("velmoraati-", 0), 0u) << e.path();  // no temporary left
  }
  EXPECT_EQ(files, 2);
}

// The folder must not be created on demand, and the message has to name it so that the user can
// tell which folder failed.
TEST(WindowScreenshot, AFolderThatCannotBeWrittenIsAMessageAndNoFile) {
  const auto saved = save_screenshot(Frame(8, 8), "/nonexistent/folder", moment());
  ASSERT_FALSE(saved);
  EXPECT_NE(saved.error().find("/nonexistent/folder"), std::string::npos) << saved.error();
}

}  // namespace
}  // namespace velmo::platform::window
