// Texts in src/ are written as they read: no CP437 byte from 0x80 up as a \x escape.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(SourceTexts, NoHighByteIsWrittenAsAnEscape) {
  const std::regex high_escape(R"(\\x[89a-fA-F][0-9a-fA-F])");
  std::string found;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(VELMO_SOURCE_DIR) / "src")) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".cxx")) continue;
    std::ifstream in(entry.path());
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      if (std::regex_search(line, high_escape))
        found += "  " + entry.path().filename().string() + ":" + std::to_string(number) + ": " + line + "\n";
    }
  }
  EXPECT_TRUE(found.empty()) << "write these as UTF-8 with _cp437 (text/cp437.h):\n" << found;
}

}  // namespace
