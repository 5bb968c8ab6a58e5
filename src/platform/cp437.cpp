/*
 * Converts between the program's single-byte text and Unicode, and prepares user text for
 * messages. The string conversions go character by character through the single-character
 * functions, which take the upper half and the way back from the text namespace. Control bytes
 * turn into visible glyphs on the way out, so a line feed byte does not come out as a line break.
 */
#include "platform/cp437.h"

#include <array>

#include "text/cp437.h"

namespace velmo::platform {
namespace {

// Control range as the usual glyphs of the display adapter.
constexpr std::array<char32_t, 32> kLow = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};

}  // namespace

char32_t cp437_to_unicode(std::uint8_t byte) {
  if (byte < 0x20) return kLow[byte];
  if (byte == 0x7F) return 0x2302;
  if (byte < 0x80) return byte;
  return text::kCp437High[byte - 0x80];
}

std::optional<std::uint8_t> unicode_to_cp437(char32_t cp) { return text::unicode_to_cp437(cp); }

// The lead byte carries the length and the top bits, each following byte six more: U+00E9 gives
// 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29).
void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char32_t next_utf8(std::string_view s, std::size_t& pos) { return text::next_utf8(s, pos); }

std::string cp437_to_utf8(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size() * 2);
  for (char c : cp437) append_utf8(out, cp437_to_unicode(static_cast<std::uint8_t>(c)));
  return out;
}

std::string utf8_to_cp437(std::string_view utf8) {
  std::string out;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const char32_t cp = next_utf8(utf8, pos);
    const auto byte = unicode_to_cp437(cp);
    out += static_cast<char>(byte ? *byte : '?');
  }
  return out;
}

std::string shown_in_message(std::string_view token) {
  constexpr std::size_t kShownChars = 40;
  std::string out;
  std::size_t pos = 0;
  for (std::size_t chars = 0; pos < token.size() && chars < kShownChars; ++chars) {
    const std::size_t start = pos;
    const char32_t cp = next_utf8(token, pos);
    // Malformed bytes decode to U+FFFD, so that value counts as unprintable, and a genuine U+FFFD
    // in the text is escaped with them. The gap from 0x7F to 0x9F holds control codes.
    const bool printable = (cp >= 0x20 && cp < 0x7F && cp != '\\') || (cp >= 0xA0 && cp != 0xFFFD);
    if (printable) {
      out.append(token.substr(start, pos - start));
      continue;
    }
    // The bytes as given are escaped, not the code point: U+0085 comes out as \xc2\x85.
    for (std::size_t i = start; i < pos; ++i) {
      static constexpr char kHex[] = "0123456789abcdef";
      const auto b = static_cast<unsigned char>(token[i]);
      out += b == '\\' ? std::string("\\\\") : std::string{'\\', 'x', kHex[b >> 4], kHex[b & 15]};
    }
  }
  // Input left over means the limit cut the text; exactly 40 characters get no dots.
  if (pos < token.size()) out += "...";
  return out;
}

}  // namespace velmo::platform
