#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/frame.h"
#include "platform/result.h"

namespace velmo::platform {

enum class PngFilter { none, sub, up, average, paeth, adaptive };

struct PngEncoding {
  int zlib_level;
  PngFilter filter;
};

// What snapshots use, chosen by measurement (bench/png_bench.cpp, BM_PngEncode): the
// fastest level and filter whose files are at most 10% larger than the 8-bit files at
// zlib's default level that they replace. Filters only grow these palette pictures.
inline constexpr PngEncoding kSnapshotEncoding{3, PngFilter::none};

// A text chunk: a standard PNG keyword ("Title", "Description", "Software")
// and its text in UTF-8, written as tEXt when Latin-1 holds it, else as iTXt.
struct PngText {
  std::string keyword;
  std::string text;
  bool operator==(const PngText&) const = default;
};

// The frame as a palette PNG in memory: 4 bits a pixel, or 1 bit for a monochrome frame.
// palette[i] for index i; a monochrome frame has palette[0] dark and palette[15] lit.
// Fails with libpng's message.
Result<std::vector<std::uint8_t>> encode_png(const Frame& frame, const std::array<Rgb, 16>& palette,
                                             PngEncoding encoding = kSnapshotEncoding,
                                             const std::vector<PngText>& texts = {});

// Writes the frame in the standard palette by the output rule (atomic_file.h). Fails
// with a message when the file cannot be written.
Result<void> write_png(const Frame& frame, const std::string& path);

// A palette PNG (1 to 8 bits a pixel) read back into indices (for tests).
Result<Frame> read_png(const std::string& path);
// The text chunks of a PNG, in UTF-8 (for tests).
Result<std::vector<PngText>> read_png_texts(const std::string& path);

}  // namespace velmo::platform
