#pragma once
// Where and under what name the window's screenshot key saves the picture.
// No SDL here: the folder comes from the environment and the user's XDG folders file.
#include <ctime>
#include <string>

#include "platform/frame.h"
#include "platform/result.h"

namespace velmo::platform::window {

// What the pictures folder is found from (the process's environment in use).
struct PicturesEnvironment {
  std::string home;          // $HOME
  std::string config_home;   // $XDG_CONFIG_HOME, empty for ~/.config
  std::string pictures_dir;  // $XDG_PICTURES_DIR, empty when unset
  static PicturesEnvironment current();
};

// $XDG_PICTURES_DIR, else XDG_PICTURES_DIR of user-dirs.dirs in the config folder,
// when it names an existing folder other than the home folder itself; else ".".
std::string pictures_folder(const PicturesEnvironment& env);

// "velmoraati-YYYYMMDD-HHMMSS.png"; copy 2 and on get "-2", "-3" ... before ".png".
std::string screenshot_name(const std::tm& local_time, int copy = 1);

// Writes the frame as a PNG under a new name in the folder, never replacing a file
// and never leaving a partial one. The path written, or a message.
Result<std::string> save_screenshot(const Frame& frame, const std::string& folder, const std::tm& local_time);

}  // namespace velmo::platform::window
