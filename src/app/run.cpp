/*
 * Takes the program from its arguments to its exit status. Commands that only print or render are
 * answered first and return without a device. Otherwise the start place is resolved, a headless or
 * live device is made, and the interactive program runs on a console over it. Errors go to
 * standard error, and each kind has its own exit status.
 */
#include "app/run.h"

#include <filesystem>
#include <iostream>
#include <memory>

#include <unistd.h>

#include "app/cities_command.h"
#include "app/cli.h"
#include "app/data_dirs.h"
#include "app/devices.h"
#include "app/render.h"
#include "app/signals.h"
#include "devices/headless/headless_device.h"
#include "platform/console.h"
#include "platform/exit_status.h"
#include "platform/file_read.h"
#include "shell/program.h"

#ifndef VELMO_VERSION
#define VELMO_VERSION "0"
#endif

namespace velmo::app {
namespace {

namespace exit_status = platform::exit_status;

// 16 shifted left by 20 bits is 16,777,216 bytes; the refusal of a larger script names the same 16
// MiB, so the two change together.
constexpr std::size_t kMaxScriptBytes = std::size_t{16} << 20;
constexpr char kProgramTitle[] = "VELMORAATI ja MURSELOKANTIV";

// The folder of the running program, where the build puts the help file.
std::string executable_dir() {
  std::error_code ec;
  // The link exists on Linux; where it cannot be read, the folder is given as an empty string.
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}

int bad_arguments(const std::string& message) {
  std::cerr << "velmoraati: " << message << "\n" << usage_text();
  return exit_status::kBadArguments;
}

// Standard output for --help and --version; a full disk is an error (a closed pipe ends
// the program by SIGPIPE).
int print(const std::string& text) {
  // The flush comes before the test because buffered text may fail only when it is really written.
  std::cout << text << std::flush;
  if (std::cout) return exit_status::kDone;
  std::cerr << "velmoraati: cannot write to standard output\n";
  return exit_status::kWriteFailed;
}

}  // namespace

int run(const std::vector<std::string>& args) {
  const auto parsed = parse_command_line(args);
  if (!parsed) return bad_arguments(parsed.error());
  const CommandLine& cl = parsed->line;
  // Set up before the first output or device, so that a signal during any of the work below finds
  // the handler in place.
  end_cleanly_on_signals();
  // The order decides between requests given together: help comes before the version, then the
  // city list, then render.
  if (!parsed->help.empty()) return print(parsed->help);
  if (cl.version) return print(std::string("velmoraati ") + VELMO_VERSION + "\n");
  if (cl.list_cities) return print(city_list_text());
  if (cl.render) {
    const auto checked = check_render_arguments(*cl.render, {platform::system_greenwich_time(), true});
    if (!checked) {
      // Unlike bad_arguments, this prints no usage text, so the one-line reason is not buried.
      std::cerr << "velmoraati: " << checked.error() << "\n";
      return exit_status::kBadArguments;
    }
    // Tested before anything is drawn. Only the render command's PNG is held back; CSV and text
    // may go to a terminal.
    if (writes_picture_to_standard_output(*checked) && isatty(STDOUT_FILENO)) {
      std::cerr << "velmoraati: -o - would write the PNG's bytes onto the terminal: send standard output to a "
                   "file or a program (-o - > map.png), or give -o a file name\n";
      return exit_status::kBadArguments;
    }
    return run_render(*checked, std::cout, std::cerr);
  }

  // Resolved before a device starts (a zone name is looked up with TZ set for a moment).
  std::optional<shell::StartPlace> place;
  // Without place options this stays empty and run_program gets no start place.
  if (cl.place) {
    const auto start =
        resolve_start(*cl.place, cl.now ? *cl.now : platform::ClockReading{platform::system_greenwich_time(), true});
    if (!start) return bad_arguments(start.error());
    place = start->place;
  }

  std::unique_ptr<platform::Device> device;
  if (cl.device == DeviceKind::headless) {
    std::string text;
    // A script file takes precedence over keys, and with neither the reader gets an empty script.
    if (cl.script) {
      auto read = platform::read_file_bounded(*cl.script, kMaxScriptBytes);
      if (!read && read.error() == platform::ReadFailure::too_large)
        return bad_arguments("script file larger than 16 MiB: " + *cl.script);
      if (!read) return bad_arguments("cannot read script file: " + *cl.script);
      text = std::move(read).value();
    } else if (cl.keys) {
      text = *cl.keys;
    }
    platform::ScriptReader script(std::move(text));
    if (!script.ok()) return bad_arguments(script.error());
    device = std::make_unique<platform::HeadlessDevice>(std::move(script));
  } else {
    auto live = make_live_device(cl.device, executable_dir());
    if (!live) {
      std::cerr << "velmoraati: " << live.error() << "\n";
      return exit_status::kNoDevice;
    }
    // The device is declared outside the branches and before the console, which uses it by
    // reference, so it is destroyed after the console.
    device = std::move(*live);
  }

  if (cl.ephemeris != model::EphemerisKind::classic) {
    const std::string title =
        std::string(kProgramTitle) + " (ephemeris: " + std::string(model::ephemeris_name(cl.ephemeris)) + ")";
    device->set_title(title.c_str());
  }

  platform::Console console(*device, cl.graphics);
  // The same fixed reading was used to resolve the place above, so the place and the running clock
  // agree.
  if (cl.now) console.set_fixed_clock(*cl.now);
  try {
    // A ProgramExit thrown from anywhere inside becomes the exit status here, after the stack has
    // unwound; an ordinary return means 0.
    shell::run_program(console, help_dirs_for(executable_dir()), place, cl.ephemeris);
  } catch (const platform::ProgramExit& e) {
    return e.status;
  }
  return 0;
}

}  // namespace velmo::app
