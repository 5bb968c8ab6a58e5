#pragma once
// Shared by the fuzz targets: a console on a headless device, and path arguments that
// survive a change of the working folder.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "devices/headless/headless_device.h"
#include "platform/console.h"

namespace velmo::fuzz {

// Makes the relative paths among libFuzzer's arguments absolute (corpus folders, and the
// values of -artifact_prefix, -exact_artifact_path and -dict), for a target that changes
// its working folder: libFuzzer keeps opening those paths for the whole run.
inline void absolute_path_arguments(int* argc, char*** argv) {
  static std::vector<std::string> args;
  static std::vector<char*> pointers;
  const auto absolute = [](std::string_view path) {
    return path.empty() || path.front() == '/' ? std::string(path) : (std::filesystem::current_path() / path).string();
  };
  args.assign(*argv, *argv + *argc);
  for (std::size_t i = 1; i < args.size(); ++i) {
    std::string& a = args[i];
    if (a.empty() || a.front() != '-') {
      a = absolute(a);
      continue;
    }
    for (const std::string_view flag : {"-artifact_prefix=", "-exact_artifact_path=", "-dict="}) {
      if (a.rfind(flag, 0) == 0) a = std::string(flag) + absolute(std::string_view(a).substr(flag.size()));
    }
  }
  pointers.clear();
  for (std::string& a : args) pointers.push_back(a.data());
  pointers.push_back(nullptr);
  *argv = pointers.data();
}

// Runs body on a fresh console until it returns or the program ends.
inline void run_headless(std::vector<platform::ScriptToken> tokens,
                         const std::function<void(platform::Console&)>& body) {
  platform::HeadlessDevice device(std::move(tokens));
  platform::Console console(device);
  console.set_fixed_now({1993, 3, 21, 22, 0});
  try {
    body(console);
  } catch (const platform::ProgramExit&) {
  }
}

}  // namespace velmo::fuzz
