/*
 * Picks a folder for a screenshot and writes the frame there as a PNG. The environment's folder is
 * tried first, then the one in user-dirs.dirs, then the current folder. save_screenshot writes and
 * syncs a temporary file in full before giving it a final name, so a failed write leaves no
 * partial picture under that name. A name already taken moves it on to the next copy number.
 */
#include "devices/window/screenshot_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/png_writer.h"
#include "platform/temp_files.h"

namespace velmo::platform::window {
namespace {

namespace fs = std::filesystem;

std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// The value of XDG_PICTURES_DIR in a user-dirs.dirs file: "$HOME/..." or an absolute path.
std::string pictures_from_user_dirs(const std::string& file, const std::string& home) {
  std::ifstream in(file);
  std::string line, found;
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
  while (std::getline(in, line)) {
    // The extra character in the length check keeps the key's own opening quote from passing as
    // the closing one.
    if (line.rfind(kKey, 0) != 0 || line.size() < kKey.size() + 1 || line.back() != '"') continue;
    std::string value = line.substr(kKey.size(), line.size() - kKey.size() - 1);
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    // A later valid line replaces an earlier one; values that are still relative after the $HOME
    // step are ignored.
    if (!value.empty() && value.front() == '/') found = value;
  }
  return found;
}

bool usable_folder(const std::string& dir, const std::string& home) {
  if (dir.empty()) return false;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return false;
  // A pictures folder set to the home folder itself means "none" to the XDG folders.
  return home.empty() || !fs::equivalent(dir, home, ec);
}

}  // namespace

PicturesEnvironment PicturesEnvironment::current() {
  return {env("HOME"), env("XDG_CONFIG_HOME"), env("XDG_PICTURES_DIR")};
}

std::string pictures_folder(const PicturesEnvironment& e) {
  if (usable_folder(e.pictures_dir, e.home)) return e.pictures_dir;
  std::string config = e.config_home;
  // A relative config folder counts as unset. With no home either, config stays empty and no file
  // is read.
  if (config.empty() || config.front() != '/') config = e.home.empty() ? "" : e.home + "/.config";
  if (!config.empty()) {
    std::string dir = pictures_from_user_dirs(config + "/user-dirs.dirs", e.home);
    if (usable_folder(dir, e.home)) return dir;
  }
  return ".";
}

std::string screenshot_name(const std::tm& t, int copy) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                t.tm_min, t.tm_sec);
  return "velmoraati-" + std::string(stamp) + (copy > 1 ? "-" + std::to_string(copy) : "") + ".png";
}

Result<std::string> save_screenshot(const Frame& frame, const std::string& folder, const std::tm& local_time) {
  const auto encoded = encode_png(frame, kPalette);
  if (!encoded) return fail(encoded.error());
  const std::vector<std::uint8_t>& png = *encoded;
  std::string temp;
  const int fd = create_temporary_file(folder + "/" + screenshot_name(local_time), 0666, temp);
  if (fd < 0) return fail("cannot write in " + folder + ": " + std::strerror(errno));
  bool written = write_whole(fd, {reinterpret_cast<const char*>(png.data()), png.size()}) && fsync(fd) == 0;
  // Kept before close, which may overwrite errno.
  const int err = errno;
  // close stands first so that the descriptor is closed even when the write has failed.
  written = close(fd) == 0 && written;
  if (!written) {
    std::string error = "cannot write in " + folder + ": " + std::strerror(err ? err : errno);
    remove_temporary_file(temp);
    return fail(std::move(error));
  }
  // A hard link gives the picture its name only if no file has it yet.
  for (int copy = 1; copy <= 99; ++copy) {
    std::string candidate = folder + "/" + screenshot_name(local_time, copy);
    if (link(temp.c_str(), candidate.c_str()) == 0) {
      remove_temporary_file(temp);
      return candidate;
    }
    if (errno == EEXIST) continue;
    // A file system without hard links: a rename, after checking the name is free.
    std::error_code ec;
    // symlink_status doesn't follow links, so even a dangling link counts as a taken name.
    if (!fs::exists(fs::symlink_status(candidate, ec)) && rename_temporary_file(temp, candidate) == 0) return candidate;
    // If the name is still free, the rename failed for another reason and further numbers wouldn't
    // help; if it has been taken meanwhile, the next copy is tried.
    if (!fs::exists(fs::symlink_status(candidate, ec))) break;
  }
  std::string error = "cannot name the picture in " + folder + ": " + std::strerror(errno);
  remove_temporary_file(temp);
  return fail(std::move(error));
}

}  // namespace velmo::platform::window
