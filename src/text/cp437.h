#pragma once
// Code page 437 at compile time: the table, and texts written in the source as they
// read, in UTF-8, that the compiler turns into CP437 bytes: "Kuupäev: "_cp437.
// A character with no CP437 byte makes the program fail to compile.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace velmo::text {

// Upper half of the standard table, with 0x93 replaced by õ: the program stores the
// Estonian õ in that byte in both cases.
inline constexpr std::array<char32_t, 128> kCp437High = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F5, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8
};

// The CP437 byte of a code point from the space up, if it has one (õ and Õ give 0x93).
constexpr std::optional<std::uint8_t> unicode_to_cp437(char32_t cp) {
  if (cp >= 0x20 && cp < 0x7F) return static_cast<std::uint8_t>(cp);
  if (cp == 0x00D5) return 0x93;  // Õ shares the byte of õ
  for (std::size_t i = 0; i < kCp437High.size(); ++i)
    if (kCp437High[i] == cp) return static_cast<std::uint8_t>(0x80 + i);
  return std::nullopt;
}

// Decodes the code point at utf8[pos], advancing pos; malformed bytes give U+FFFD.
constexpr char32_t next_utf8(std::string_view s, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char b0 = byte(pos);
  int extra = 0;
  char32_t cp = 0;
  if (b0 < 0x80) {
    ++pos;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    cp = b0 & 0x07;
  } else {
    ++pos;
    return 0xFFFD;
  }
  if (pos + static_cast<std::size_t>(extra) >= s.size()) {
    pos = s.size();
    return 0xFFFD;
  }
  for (int i = 1; i <= extra; ++i) {
    const unsigned char b = byte(pos + static_cast<std::size_t>(i));
    if ((b & 0xC0) != 0x80) {
      pos += static_cast<std::size_t>(i);
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  pos += static_cast<std::size_t>(extra) + 1;
  return cp;
}

// The CP437 byte of one character, as a char; no byte: a compile error.
consteval char cp437(char32_t cp) {
  const std::optional<std::uint8_t> b = unicode_to_cp437(cp);
  if (!b) throw "this character has no CP437 byte";
  return static_cast<char>(*b);
}

// The glyphs the screens share.
namespace glyph {
inline constexpr char shade = cp437(U'░');  // the main screen's dark-grey fill
inline constexpr char solid = cp437(U'█');  // the input field's box
inline constexpr char degree = cp437(U'°');
}  // namespace glyph

namespace detail {

// A UTF-8 string literal as a template argument.
template <std::size_t N>
struct Utf8Literal {
  char bytes[N]{};
  consteval Utf8Literal(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = s[i];
  }
  constexpr std::string_view view() const { return {bytes, N - 1}; }
};

consteval std::size_t code_points(std::string_view utf8) {
  std::size_t n = 0;
  for (std::size_t pos = 0; pos < utf8.size(); ++n) next_utf8(utf8, pos);
  return n;
}

template <std::size_t N>
struct Cp437Literal {
  char bytes[N + 1]{};  // and a closing NUL
};

template <Utf8Literal S>
consteval auto encode() {
  Cp437Literal<code_points(S.view())> out;
  std::size_t i = 0;
  for (std::size_t pos = 0; pos < S.view().size();) out.bytes[i++] = cp437(next_utf8(S.view(), pos));
  return out;
}

template <Utf8Literal S>
inline constexpr auto kEncoded = encode<S>();

}  // namespace detail

}  // namespace velmo::text

namespace velmo {

// The CP437 bytes of a UTF-8 literal, as a NUL-terminated array with static storage.
// Declared in velmo itself, so that every namespace of the program finds it.
template <text::detail::Utf8Literal S>
constexpr const auto& operator""_cp437() {
  return text::detail::kEncoded<S>.bytes;
}

}  // namespace velmo
