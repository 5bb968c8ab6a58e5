#include "app/run.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include <unistd.h>

#include "app/cli.h"
#include "app/devices.h"
#include "platform/console.h"
#include "platform/devices/headless/headless_device.h"
#include "shell/program.h"

#ifndef VELMO_VERSION
#define VELMO_VERSION "0"
#endif

namespace velmo::app {
namespace {

extern "C" void on_signal(int sig) {
  // Restore a terminal left in raw mode or alternate screen, then leave.
  static const char kReset[] = "\x1b[0m\x1b[?25h\x1b[?1049l";
  if (isatty(STDOUT_FILENO)) {
    const ssize_t ignored = write(STDOUT_FILENO, kReset, sizeof kReset - 1);
    (void)ignored;
  }
  _exit(128 + sig);
}

// The folder of the running program, where the build puts the help file.
std::string executable_dir() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}

int bad_arguments(const std::string& message) {
  std::cerr << "velmoraati: " << message << "\n" << usage_text();
  return 2;
}

}  // namespace

int run(const std::vector<std::string>& args) {
  const ParseResult parsed = parse_command_line(args);
  if (!parsed.error.empty()) return bad_arguments(parsed.error);
  const CommandLine& cl = parsed.line;
  if (cl.help) {
    std::cout << usage_text();
    return 0;
  }
  if (cl.version) {
    std::cout << "velmoraati " << VELMO_VERSION << "\n";
    return 0;
  }

  std::unique_ptr<platform::Device> device;
  if (cl.device == DeviceKind::headless) {
    std::string text;
    if (cl.script) {
      std::ifstream in(*cl.script, std::ios::binary);
      if (!in) return bad_arguments("cannot read script file: " + *cl.script);
      std::stringstream ss;
      ss << in.rdbuf();
      text = ss.str();
    } else if (cl.keys) {
      text = *cl.keys;
    }
    platform::ScriptParse script = platform::parse_script(text);
    if (!script.ok()) return bad_arguments(script.error);
    device = std::make_unique<platform::HeadlessDevice>(std::move(script.tokens));
  } else {
    std::string error;
    device = make_live_device(cl.device, error);
    if (!device) {
      std::cerr << "velmoraati: " << error << "\n";
      return 1;
    }
  }

  std::signal(SIGINT, on_signal);
  std::signal(SIGTERM, on_signal);

  platform::Console console(*device, cl.graphics);
  if (cl.now) console.set_fixed_now(*cl.now);
  try {
    shell::run_program(console, executable_dir());
  } catch (const platform::ProgramExit& e) {
    return e.status;
  }
  return 0;
}

}  // namespace velmo::app
