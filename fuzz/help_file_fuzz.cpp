// Arbitrary help files shown page by page.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz_support.h"
#include "help/help_menus.h"
#include "help/help_viewer.h"

namespace {

// A private working directory, so the file is found by its relative name.
void enter_work_dir() {
  static const bool done = [] {
    const auto dir = std::filesystem::temp_directory_path() / ("velmo-help-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    return true;
  }();
  (void)done;
}

// The first byte picks what velmorat.hlp is: mostly the other bytes as a file, or the shipped
// file with them written over it, or a file that cannot be read as text at all. True when it
// holds text.
bool make_help_file(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  const fs::path path = "velmorat.hlp";
  fs::remove_all(path);
  const auto bytes = [&](std::size_t from) {
    return std::string(reinterpret_cast<const char*>(data) + from, size - from);
  };
  const int kind = size == 0 ? 0 : data[0] % 8;
  switch (kind) {
    case 4: {  // the shipped file, changed from the offset in the next two bytes on
      std::ifstream in(VELMO_SHIPPED_HELP_FILE, std::ios::binary);
      std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      if (size >= 3 && !text.empty()) {
        const std::size_t at = ((std::size_t{data[1]} << 8) | data[2]) % text.size();
        text.replace(at, size - 3, bytes(3));
      }
      std::ofstream(path, std::ios::binary) << text;
      break;
    }
    case 5:
      fs::create_directory(path);
      return false;
    case 6:
      ::mkfifo(path.c_str(), 0600);
      return false;
    case 7:
      fs::create_symlink(data[1 % size] % 2 ? "/dev/zero" : "/proc/self/mem", path);
      return false;
    default:
      std::ofstream(path, std::ios::binary) << bytes(size == 0 ? 0 : 1);
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  enter_work_dir();
  // Every page, left at once: Esc on the pages, Esc in the menus. A file that is not text
  // gives every page the same answer at its first read, so page 1 stands for them all (an
  // endless file is read up to its bound for each page shown).
  const int last_page = make_help_file(data, size) ? 10 : 1;
  for (int page = 1; page <= last_page; ++page) {
    std::vector<velmo::platform::ScriptToken> tokens(3);
    for (auto& t : tokens) t.keys = {27};
    velmo::fuzz::run_headless(std::move(tokens), [page](velmo::platform::Console& c) {
      velmo::platform::Menu first(c), second(c);
      velmo::help::build_first_help_menu(first);
      velmo::help::build_second_help_menu(second);
      const int next = velmo::help::show_help_page({c, first, second, {}}, page);
      // A page to show next, 11 (the file is invalid) or 12 (leave), and nothing written off the screen.
      if (next < 1 || next > 12 || c.screen().outside_writes() != 0) {
        std::fprintf(stderr, "rule broken: page %d gave %d, %llu writes off the screen\n", page, next,
                     static_cast<unsigned long long>(c.screen().outside_writes()));
        std::abort();
      }
    });
  }
  return 0;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  velmo::fuzz::absolute_path_arguments(argc, argv);
  return 0;
}
