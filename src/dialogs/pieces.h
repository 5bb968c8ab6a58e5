#pragma once
// Whole numbers read out of a piece of an entered text.
#include <optional>
#include <string_view>

namespace velmo::dialogs {

// Leading spaces, an optional '+' or '-', then decimal digits (or '$' and hexadecimal
// digits) up to the end of the piece. Empty and blank pieces fail, and so does any other
// character, a trailing space included. Values beyond signed 16 bits fail too.
std::optional<int> read_piece(std::string_view piece);

// Characters from..from+length-1 of text, counted from 1; cut short at the end of text.
std::string_view piece_at(std::string_view text, int from, int length);

// Character at position (from 1), or '\0' past the end of text.
char char_at(std::string_view text, int position);

}  // namespace velmo::dialogs
