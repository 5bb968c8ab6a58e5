#include "platform/png_writer.h"

#include <png.h>

#include "platform/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace velmo::platform {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

namespace {

// libpng's errors end the write by a jump back into write_png, with the message kept.
[[noreturn]] void on_png_error(png_structp png, png_const_charp message) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = message;
  png_longjmp(png, 1);
}

void on_png_warning(png_structp, png_const_charp) {}

// Writes through the file's stream; a short write names its cause (a full disk).
void write_to_stream(png_structp png, png_bytep data, png_size_t length) {
  if (std::fwrite(data, 1, length, static_cast<std::FILE*>(png_get_io_ptr(png))) != length)
    png_error(png, std::strerror(errno));
}

void flush_stream(png_structp) {}  // the file's commit flushes

}  // namespace

bool write_png(const Frame& frame, const std::string& path, std::string& error) {
  AtomicFile file;
  if (!file.open(path, error)) return false;
  if (!write_png(frame, kPalette, file.stream(), error)) {
    error = "cannot write " + path + ": " + error;
    return false;
  }
  return file.commit(error);
}

bool write_png(const Frame& frame, const std::array<Rgb, 16>& colours, std::FILE* stream, std::string& error) {
  std::string png_message;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &png_message, on_png_error, on_png_warning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, &info);
    error = "out of memory";
    return false;
  }
  std::vector<png_color> palette;
  if (frame.monochrome) {
    for (const Rgb& c : {colours[0], colours[15]}) palette.push_back({c.r, c.g, c.b});
  } else {
    for (const Rgb& c : colours) palette.push_back({c.r, c.g, c.b});
  }
  std::vector<png_byte> row(static_cast<std::size_t>(frame.width));
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    error = png_message;
    return false;
  }
  png_set_write_fn(png, stream, write_to_stream, flush_stream);
  png_set_IHDR(png, info, static_cast<png_uint_32>(frame.width),
               static_cast<png_uint_32>(frame.height), 8, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  png_write_info(png, info);
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const std::uint8_t v = frame.at(x, y);
      row[static_cast<std::size_t>(x)] = frame.monochrome ? (v ? 1 : 0) : (v & 15);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool read_png(const std::string& path, Frame& frame, std::string& error) {
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    error = "cannot read " + path;
    return false;
  }
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_read_struct(&png, &info, nullptr);
    error = "out of memory reading " + path;
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    error = "libpng failed reading " + path;
    return false;
  }
  png_init_io(png, file.get());
  png_read_info(png, info);
  if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE || png_get_bit_depth(png, info) != 8) {
    png_destroy_read_struct(&png, &info, nullptr);
    error = path + " is not an 8-bit palette PNG";
    return false;
  }
  png_colorp plte = nullptr;
  int colours = 0;
  png_get_PLTE(png, info, &plte, &colours);
  const int w = static_cast<int>(png_get_image_width(png, info));
  const int h = static_cast<int>(png_get_image_height(png, info));
  frame = Frame(w, h, colours == 2);
  std::vector<png_byte> row(static_cast<std::size_t>(w));
  for (int y = 0; y < h; ++y) {
    png_read_row(png, row.data(), nullptr);
    for (int x = 0; x < w; ++x) frame.at(x, y) = row[static_cast<std::size_t>(x)];
  }
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace velmo::platform
