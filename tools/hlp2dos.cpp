// Converts the help text, kept in the repository as UTF-8 with LF line ends, into the
// DOS text file the program reads: CP437 bytes, CR LF line ends.
//   hlp2dos INPUT.txt OUTPUT.hlp
// Fails on a character without a CP437 byte, so a typo cannot turn into '?'.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/cp437.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: hlp2dos INPUT.txt OUTPUT.hlp\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "hlp2dos: cannot read %s\n", argv[1]);
    return 1;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string out;
  int line = 1;
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t cp = velmo::platform::next_utf8(text, pos);
    if (cp == U'\n') {
      out += "\r\n";
      ++line;
      continue;
    }
    const auto byte = velmo::platform::unicode_to_cp437(cp);
    if (!byte || cp < 0x20) {
      std::fprintf(stderr, "hlp2dos: %s:%d: U+%04X has no place in the help file\n", argv[1], line,
                   static_cast<unsigned>(cp));
      return 1;
    }
    out += static_cast<char>(*byte);
  }
  std::ofstream o(argv[2], std::ios::binary);
  o << out;
  return o ? 0 : 1;
}
