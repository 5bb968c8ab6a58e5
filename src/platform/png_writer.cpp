/*
 * Encodes frames of palette indices as PNG bytes with libpng, and reads palette pictures and text
 * chunks back. Writing goes through memory: encode_png collects libpng's output in a vector, and
 * write_png passes on the finished bytes, so an encoding that fails touches no file. Both readers
 * start with open_png, whose PngFile owns the open file and libpng's structures. libpng reports
 * errors by a long jump, so encode_png and the readers each set a jump point before the calls that
 * encode or decode.
 */
#include "platform/png_writer.h"

#include <png.h>

#include "platform/atomic_file.h"
#include "platform/cp437.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace velmo::platform {
namespace {

// unique_ptr calls this only for a non-null pointer, so a failed fopen never reaches fclose.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

namespace {

// libpng's errors end the encoding by a jump back into encode_png, with the message kept.
[[noreturn]] void on_png_error(png_structp png, png_const_charp message) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = message;
  // Makes setjmp in encode_png return 1, which takes its failure branch; a libpng error handler
  // must not return.
  png_longjmp(png, 1);
}

// Drops warnings, which libpng would print to stderr if it were given no handler.
void on_png_warning(png_structp, png_const_charp) {}

// The io pointer is the vector that encode_png gave to png_set_write_fn; each call adds the next
// piece at its end.
void append_to_buffer(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// Has nothing to do, but must be given: without it libpng uses its default flush, which treats the
// io pointer as a FILE.
void no_flush(png_structp) {}

// The results are libpng's mask bits, so PNG_ALL_FILTERS lets it pick a filter for each row.
int png_filter_flags(PngFilter filter) {
  switch (filter) {
    case PngFilter::none:
      return PNG_FILTER_NONE;
    case PngFilter::sub:
      return PNG_FILTER_SUB;
    case PngFilter::up:
      return PNG_FILTER_UP;
    case PngFilter::average:
      return PNG_FILTER_AVG;
    case PngFilter::paeth:
      return PNG_FILTER_PAETH;
    case PngFilter::adaptive:
      return PNG_ALL_FILTERS;
  }
  return PNG_ALL_FILTERS;
}

int bits_per_pixel(const Frame& frame) { return frame.monochrome ? 1 : 4; }

// One row packed: two pixels a byte (high nibble first), or eight a byte when monochrome.
void pack_row(const Frame& frame, int y, std::vector<png_byte>& row) {
  // Pixels are OR-ed in below, so the bits of the row before have to go first.
  std::fill(row.begin(), row.end(), png_byte{0});
  const std::uint8_t* px = &frame.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width)];
  if (frame.monochrome) {
    // The leftmost pixel takes the highest bit: x = 10 sets 0x80 >> 2 = 0x20 in byte 1. Any index
    // but 0 is lit.
    for (int x = 0; x < frame.width; ++x)
      if (px[x]) row[static_cast<std::size_t>(x >> 3)] |= static_cast<png_byte>(0x80 >> (x & 7));
  } else {
    // x = 4 goes to the high nibble of byte 2 and x = 5 to its low one.
    for (int x = 0; x < frame.width; ++x)
      row[static_cast<std::size_t>(x >> 1)] |= static_cast<png_byte>((px[x] & 15) << ((x & 1) ? 0 : 4));
  }
}

// The text in Latin-1, when every character of it is one of Latin-1's.
std::optional<std::string> latin1(std::string_view utf8) {
  std::string out;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const char32_t c = next_utf8(utf8, pos);
    // One character above U+00FF rules out Latin-1 for the whole text, which TextChunks then
    // writes as iTXt.
    if (c > 0xFF) return std::nullopt;
    out += static_cast<char>(c);
  }
  return out;
}

std::string utf8_of_latin1(std::string_view latin1_text) {
  std::string out;
  for (unsigned char c : latin1_text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      // Two bytes hold 0x80 to 0xFF: 0xE9 becomes 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// The texts as libpng's chunks, which point into kept: libpng reads them when the
// info is written.
struct TextChunks {
  std::vector<std::string> kept;
  std::vector<png_text> chunks;

  explicit TextChunks(const std::vector<PngText>& texts) : chunks(texts.size()) {
    // Room for a keyword and a text each. If the vector grew later, it would move its strings, and
    // pointers to short ones stored inside the string object would dangle.
    kept.reserve(texts.size() * 2);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      png_text& chunk = chunks[i];
      kept.push_back(texts[i].keyword);
      chunk.key = kept.back().data();
      const std::optional<std::string> plain = latin1(texts[i].text);
      kept.push_back(plain ? *plain : texts[i].text);
      chunk.compression = plain ? PNG_TEXT_COMPRESSION_NONE : PNG_ITXT_COMPRESSION_NONE;
      chunk.text = kept.back().data();
      (plain ? chunk.text_length : chunk.itxt_length) = kept.back().size();
      chunk.lang = nullptr;
      chunk.lang_key = nullptr;
    }
  }
  // A copy's chunks would still point into the strings of the first object.
  TextChunks(const TextChunks&) = delete;
  TextChunks& operator=(const TextChunks&) = delete;
};

}  // namespace

Result<std::vector<std::uint8_t>> encode_png(const Frame& frame, const std::array<Rgb, 16>& colours,
                                             PngEncoding encoding, const std::vector<PngText>& texts) {
  std::vector<std::uint8_t> out;
  std::string png_message;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &png_message, on_png_error, on_png_warning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, &info);
    return fail("out of memory");
  }
  std::vector<png_color> palette;
  if (frame.monochrome) {
    // A lit pixel is packed as bit 1, so colour 15 has to be the second entry.
    for (const Rgb& c : {colours[0], colours[15]}) palette.push_back({c.r, c.g, c.b});
  } else {
    for (const Rgb& c : colours) palette.push_back({c.r, c.g, c.b});
  }
  const TextChunks chunks(texts);
  // Rounded up to whole bytes: 5 pixels of 4 bits take (20 + 7) / 8 = 3 bytes, 10 monochrome ones
  // 2.
  std::vector<png_byte> row(static_cast<std::size_t>((frame.width * bits_per_pixel(frame) + 7) / 8));
  // Every C++ object lives from before the jump point, so a jump back skips no destructor.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return fail(std::move(png_message));
  }
  png_set_write_fn(png, &out, append_to_buffer, no_flush);
  png_set_compression_level(png, encoding.zlib_level);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, png_filter_flags(encoding.filter));
  png_set_IHDR(png, info, static_cast<png_uint_32>(frame.width), static_cast<png_uint_32>(frame.height),
               bits_per_pixel(frame), PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  // Set before png_write_info, so the texts come ahead of the pixels, where read_png_texts looks
  // for them.
  if (!chunks.chunks.empty()) png_set_text(png, info, chunks.chunks.data(), static_cast<int>(chunks.chunks.size()));
  png_write_info(png, info);
  for (int y = 0; y < frame.height; ++y) {
    pack_row(frame, y, row);
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

Result<void> write_png(const Frame& frame, const std::string& path) {
  const auto bytes = encode_png(frame, kPalette);
  if (!bytes) return fail("cannot write " + path + ": " + bytes.error());
  return write_file_atomically(path, {reinterpret_cast<const char*>(bytes->data()), bytes->size()});
}

namespace {

// A PNG file opened for reading, with libpng's structures; all released together. The
// jump point for libpng's errors is the reader's own (setjmp in the function that reads).
struct PngFile {
  File file;
  png_structp png = nullptr;
  png_infop info = nullptr;

  PngFile() = default;
  // Leaves the other object's pointers null, so its destructor does not free the structures a
  // second time.
  PngFile(PngFile&& other) noexcept
      : file(std::move(other.file)), png(std::exchange(other.png, nullptr)), info(std::exchange(other.info, nullptr)) {}
  PngFile(const PngFile&) = delete;
  PngFile& operator=(const PngFile&) = delete;
  PngFile& operator=(PngFile&&) = delete;
  // The body runs before the members are destroyed, so libpng's structures go while their file is
  // still open.
  ~PngFile() {
    if (png) png_destroy_read_struct(&png, &info, nullptr);
  }
};

Result<PngFile> open_png(const std::string& path) {
  PngFile f;
  f.file.reset(std::fopen(path.c_str(), "rb"));
  if (!f.file) return fail("cannot read " + path);
  // With no handlers given, libpng's own print the message to stderr and jump to the reader's
  // setjmp, so the readers' errors name only the path.
  f.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  f.info = f.png ? png_create_info_struct(f.png) : nullptr;
  if (!f.png || !f.info) return fail("out of memory reading " + path);
  // libpng keeps the plain FILE pointer, which stays valid when f is moved into the result.
  png_init_io(f.png, f.file.get());
  return f;
}

}  // namespace

Result<Frame> read_png(const std::string& path) {
  Result<PngFile> opened = open_png(path);
  if (!opened) return fail(opened.error());
  const PngFile& f = *opened;
  Frame frame;
  std::vector<png_byte> row;
  // As in encode_png: nothing with a destructor is made after the jump point.
  if (setjmp(png_jmpbuf(f.png))) return fail("libpng failed reading " + path);
  png_read_info(f.png, f.info);
  // In other colour types the samples are not palette indices, so they could not fill a Frame.
  if (png_get_color_type(f.png, f.info) != PNG_COLOR_TYPE_PALETTE) return fail(path + " is not a palette PNG");
  png_set_packing(f.png);  // 1, 2 and 4 bits a pixel read as one byte each
  png_colorp plte = nullptr;
  int colours = 0;
  png_get_PLTE(f.png, f.info, &plte, &colours);
  const int w = static_cast<int>(png_get_image_width(f.png, f.info));
  const int h = static_cast<int>(png_get_image_height(f.png, f.info));
  // Two palette entries mark a monochrome frame, as encode_png writes one.
  frame = Frame(w, h, colours == 2);
  row.resize(static_cast<std::size_t>(w));
  for (int y = 0; y < h; ++y) {
    png_read_row(f.png, row.data(), nullptr);
    for (int x = 0; x < w; ++x) frame.at(x, y) = row[static_cast<std::size_t>(x)];
  }
  png_read_end(f.png, nullptr);
  return frame;
}

Result<std::vector<PngText>> read_png_texts(const std::string& path) {
  Result<PngFile> opened = open_png(path);
  if (!opened) return fail(opened.error());
  const PngFile& f = *opened;
  std::vector<PngText> texts;
  if (setjmp(png_jmpbuf(f.png))) return fail("libpng failed reading " + path);
  // Reads up to the image data only, so texts placed after the pixels are not returned.
  png_read_info(f.png, f.info);
  png_textp chunks = nullptr;
  const int count = png_get_text(f.png, f.info, &chunks, nullptr);
  for (int i = 0; i < count; ++i) {
    const png_text& c = chunks[i];
    // iTXt keeps its length in a field of its own and is UTF-8 already; the other kinds are
    // Latin-1 and get converted.
    const bool international = c.compression == PNG_ITXT_COMPRESSION_NONE || c.compression == PNG_ITXT_COMPRESSION_zTXt;
    const std::string text(c.text, international ? c.itxt_length : c.text_length);
    texts.push_back({c.key, international ? text : utf8_of_latin1(text)});
  }
  return texts;
}

}  // namespace velmo::platform
