// Random keys and clicks into the whole program, from start-up.
#include "fuzz_support.h"
#include "shell/program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 400) return 0;  // long enough to reach every view and dialog
  velmo::fuzz::run_headless(velmo::fuzz::tokens_from(data, size),
                            [](velmo::platform::Console& c) { velmo::shell::run_program(c); });
  return 0;
}
