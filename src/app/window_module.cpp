/*
 * Finds the window module as a shared library, opens a window through its C functions and wraps
 * the record it fills in a Device. The first candidate path that exists decides the outcome: a
 * module that fails to load or open ends the search. Afterwards pictures go out as plain records
 * and input comes back in batches, through the record's function pointers with its self pointer. A
 * status other than OK from a checked call becomes a message and a thrown ProgramExit.
 */
#include "app/window_module.h"

#include <dlfcn.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include "app/signals.h"
#include "platform/console.h"
#include "platform/exit_status.h"
#include "platform/input.h"

namespace velmo::app {
namespace {

// The program's picture as the module's plain record: pointers into it, and for the
// text screen its cells copied out as (character, attribute) pairs.
class PlainPicture {
 public:
  explicit PlainPicture(const platform::Picture& picture) {
    // With neither graphics nor text in the picture, the record keeps its zeros and null pointers.
    if (picture.graphics) {
      const platform::Frame& f = *picture.graphics;
      // The pixels are borrowed, not copied, so the record is good only while the picture lives.
      record_.graphics = f.pixels.data();
      record_.width = f.width;
      record_.height = f.height;
      record_.monochrome = f.monochrome ? 1 : 0;
    } else if (picture.text) {
      const platform::TextScreen& s = *picture.text;
      // Cells run row by row from 1-based positions: column 3 of row 1 fills bytes 4 and 5.
      std::size_t i = 0;
      for (int row = 1; row <= platform::TextScreen::kRows; ++row)
        for (int column = 1; column <= platform::TextScreen::kColumns; ++column) {
          cells_[i++] = s.cell(column, row).ch;
          cells_[i++] = s.cell(column, row).attr;
        }
      // This points into the object itself, so a copied PlainPicture would still refer to the
      // first one's cells.
      record_.cells = cells_.data();
      record_.cursor_column = s.cursor_column();
      record_.cursor_row = s.cursor_row();
      record_.cursor_shown = s.cursor_shown() ? 1 : 0;
    }
  }
  const velmo_window_picture* get() const { return &record_; }

 private:
  // Left uninitialised for a graphics picture, where the record's cells pointer stays null.
  std::array<std::uint8_t, 2 * platform::TextScreen::kColumns * platform::TextScreen::kRows> cells_;  // text only
  velmo_window_picture record_{};
};

class ModuleDevice final : public platform::Device {
 public:
  explicit ModuleDevice(const velmo_window& window) : w_(window) {}
  // Called outside check, because an exception leaving a destructor would end the process at once.
  ~ModuleDevice() override { w_.close(w_.self); }
  // A copy would hold the same self pointer and close the window twice.
  ModuleDevice(const ModuleDevice&) = delete;
  ModuleDevice& operator=(const ModuleDevice&) = delete;

  void pump(platform::Input& input) override { take_input(input); }
  // The temporary lives until the call returns, so the record and its cells hold only for that
  // long.
  void present(const platform::Picture& picture) override { check(w_.present(w_.self, PlainPicture(picture).get())); }
  void idle(platform::Console& console) override {
    check(w_.idle(w_.self, PlainPicture(console.picture()).get()));
    // Input that came while the module idled is queued before the caller goes on.
    take_input(console.input());
  }
  void delay_ms(int ms, const platform::Picture& picture) override {
    check(w_.delay_ms(w_.self, ms, PlainPicture(picture).get()));
  }
  void tone(int hz) override { check(w_.tone(w_.self, hz)); }
  void tone_off() override { check(w_.tone_off(w_.self)); }
  bool closed() const override {
    int is_closed = 0;
    check(w_.closed(w_.self, &is_closed));
    return is_closed != 0;
  }
  void set_title(const char* title) override { check(w_.set_title(w_.self, title)); }

 private:
  void take_input(platform::Input& input) {
    std::array<velmo_window_input, 64> received{};
    // A full batch may mean more is waiting, so the loop ends on the first short one: 130 events
    // take calls of 64, 64 and 2. The count starts as full only to enter the loop.
    for (int count = static_cast<int>(received.size()); count == static_cast<int>(received.size());) {
      // Cleared first, so a call that leaves the count alone reads as no input.
      count = 0;
      check(w_.pump(w_.self, received.data(), static_cast<int>(received.size()), &count));
      for (int i = 0; i < count; ++i) {
        const velmo_window_input& r = received[static_cast<std::size_t>(i)];
        if (!r.is_click) {
          input.push_char(r.key);
          continue;
        }
        platform::MouseEvent e;
        e.word = r.word;
        e.column = r.column;
        e.row = r.row;
        e.x = r.x;
        e.y = r.y;
        input.push_mouse(e);
      }
    }
  }
  void check(int status) const {
    if (status == VELMO_WINDOW_OK) return;
    const char* why = w_.error(w_.self);
    std::fprintf(stderr, "velmoraati: %s\n", why && *why ? why : "the window device failed");
    throw platform::ProgramExit{platform::exit_status::kNoDevice};
  }

  velmo_window w_;
};

}  // namespace

std::vector<std::string> window_module_paths(const std::string& program_dir) {
  const std::filesystem::path dir(program_dir);
  // Normalising drops the "..": from /usr/bin the second path begins /usr/lib/velmoraati/devices.
  return {(dir / VELMO_WINDOW_MODULE_NAME).string(),
          (dir / ".." / "lib" / "velmoraati" / "devices" / VELMO_WINDOW_MODULE_NAME).lexically_normal().string()};
}

platform::Result<std::unique_ptr<platform::Device>> load_window_device(const std::string& program_dir) {
  std::string tried;
  for (const std::string& path : window_module_paths(program_dir)) {
    if (!std::filesystem::exists(path)) {
      tried += (tried.empty() ? "" : ", ") + path;
      continue;
    }
    // RTLD_NOW makes unresolved functions fail here rather than in the middle of a run; RTLD_LOCAL
    // keeps the module's symbols from later loaded libraries.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      const char* why = dlerror();
      return platform::fail(std::string("the window device cannot start: ") + (why ? why : path));
    }
    const auto open = reinterpret_cast<velmo_window_open_fn>(dlsym(module, VELMO_WINDOW_OPEN));
    if (!open) return platform::fail("the window device cannot start: " + path + " has no " + VELMO_WINDOW_OPEN);
    // The cleanup function is optional, and is registered before the window opens so that a signal
    // during opening finds it.
    if (const auto remove = reinterpret_cast<velmo_window_cleanup_fn>(dlsym(module, VELMO_WINDOW_CLEANUP)))
      also_remove_on_signal(remove);
    std::array<char, 512> why{};
    velmo_window window{};
    if (open(VELMO_WINDOW_INTERFACE_VERSION, &window, why.data(), why.size()) != VELMO_WINDOW_OK)
      return platform::fail(std::string(why.data()));
    return device_from_module(window);
  }
  return platform::fail(missing_module_message(program_dir, tried));
}

std::string missing_module_message(const std::string& program_dir, const std::string& tried) {
  std::string message = "the window device cannot start: its module is missing (looked for " + tried + ")";
  // A program of the Debian package: the module is a package of its own.
  std::filesystem::path dir = std::filesystem::path(program_dir).lexically_normal();
  // A trailing slash leaves an empty file name, so "/usr/bin/" becomes "/usr/bin" before the
  // comparison.
  if (!dir.has_filename()) dir = dir.parent_path();
  if (dir == "/usr/bin") message += "; install the package velmoraati-window";
  return message;
}

std::unique_ptr<platform::Device> device_from_module(const velmo_window& window) {
  return std::make_unique<ModuleDevice>(window);
}

}  // namespace velmo::app
