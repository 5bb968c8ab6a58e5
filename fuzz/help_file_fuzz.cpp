// Arbitrary help files shown page by page.
#include <unistd.h>

#include <filesystem>
#include <fstream>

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  enter_work_dir();
  {
    std::ofstream out("velmorat.hlp", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  // Every page, left at once: Esc on the pages, Esc in the menus.
  for (int page = 1; page <= 10; ++page) {
    std::vector<velmo::platform::ScriptToken> tokens(3);
    for (auto& t : tokens) t.keys = {27};
    velmo::fuzz::run_headless(std::move(tokens), [page](velmo::platform::Console& c) {
      velmo::platform::Menu first(c), second(c);
      velmo::help::build_first_help_menu(first);
      velmo::help::build_second_help_menu(second);
      (void)velmo::help::show_help_page({c, first, second, {}}, page);
    });
  }
  return 0;
}
