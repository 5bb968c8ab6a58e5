#pragma once
// Code page 437: the byte encoding of every text inside the program.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmo::platform {

// Unicode code point shown for a CP437 byte. 0x93 is shown as U+00F5 (õ):
// the program stores the Estonian õ in that byte in both cases.
char32_t cp437_to_unicode(std::uint8_t byte);

// CP437 byte for a code point, if it has one (õ and Õ both give 0x93).
std::optional<std::uint8_t> unicode_to_cp437(char32_t code_point);

// CP437 bytes to UTF-8.
std::string cp437_to_utf8(std::string_view cp437);

// UTF-8 to CP437 bytes; characters without a CP437 byte become '?'.
std::string utf8_to_cp437(std::string_view utf8);

// Appends one code point to a UTF-8 string.
void append_utf8(std::string& out, char32_t code_point);

// Decodes the code point at utf8[pos], advancing pos; malformed bytes give U+FFFD.
char32_t next_utf8(std::string_view utf8, std::size_t& pos);

// Text a user gave, for an error message: at most 40 characters, and every byte that is not
// printable UTF-8 written as \xNN (a backslash as \\), so neither a huge value nor control
// or binary bytes reach the terminal.
std::string shown_in_message(std::string_view utf8);

}  // namespace velmo::platform
