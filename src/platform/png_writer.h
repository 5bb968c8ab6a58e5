#pragma once
#include <array>
#include <cstdio>
#include <string>

#include "platform/frame.h"

namespace velmo::platform {

// Writes the frame as an 8-bit palette PNG (monochrome frames as black and white).
// Returns false with a message in error when the file cannot be written.
bool write_png(const Frame& frame, const std::string& path, std::string& error);
// The same into an open stream, in other colours: palette[i] for index i, and for a
// monochrome frame palette[0] dark and palette[15] lit.
bool write_png(const Frame& frame, const std::array<Rgb, 16>& palette, std::FILE* stream, std::string& error);

// Reads an 8-bit palette PNG written by write_png back into indices (for tests).
bool read_png(const std::string& path, Frame& frame, std::string& error);

}  // namespace velmo::platform
