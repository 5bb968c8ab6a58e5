// Script text into the whole program from start-up, with the checked rules on every
// input. The first word may name the adapter (vga, ega, herc, none; vga otherwise).
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "devices/headless/script.h"
#include "support/checked_run.h"

namespace {

constexpr std::size_t kMaxTokens = 200;

// Takes the adapter word off the front of text. The word must end at a space, a newline or the end
// of the text: "ega Esc" gives ega and leaves " Esc", while "egaX" stays whole and gives vga.
velmo::platform::GraphicsMode take_adapter(std::string_view& text) {
  using velmo::platform::GraphicsMode;
  constexpr std::pair<std::string_view, GraphicsMode> kAdapters[] = {{"vga", GraphicsMode::vga},
                                                                     {"ega", GraphicsMode::ega},
                                                                     {"herc", GraphicsMode::herc},
                                                                     {"none", GraphicsMode::none}};
  for (const auto& [name, mode] : kAdapters) {
    if (text.substr(0, name.size()) == name &&
        (text.size() == name.size() || text[name.size()] == '\n' || text[name.size()] == ' ')) {
      text.remove_prefix(name.size());
      return mode;
    }
  }
  return GraphicsMode::vga;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  velmo::testing::CheckedRunOptions options;
  // Must come before parse_script, which would otherwise read the adapter word as part of the
  // script.
  options.adapter = take_adapter(text);
  options.help_dir = VELMO_HELP_DIR;
  const auto script = velmo::platform::parse_script(text);
  // Returning -1 tells libFuzzer to keep the input out of the corpus. The limit on tokens bounds
  // the length of one run.
  if (!script.ok() || script.value().size() > kMaxTokens) return -1;
  for (const auto& t : script.value())
    if (t.kind != velmo::platform::ScriptToken::Kind::keys && t.kind != velmo::platform::ScriptToken::Kind::click)
      return -1;
  const velmo::testing::CheckedRun run = velmo::testing::run_checked(script.value(), options);
  // The message goes out before abort, which makes libFuzzer save the input.
  if (!run.violation.empty()) {
    std::fprintf(stderr, "rule broken: %s\n", run.violation.c_str());
    std::abort();
  }
  return 0;
}
