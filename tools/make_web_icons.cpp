// Writes the web page's icons, drawn as the desktop icons are:
//   make_web_icons DIR  ->  DIR/icon-192.png, DIR/icon-512.png, DIR/favicon.ico
// The favicon holds the 16, 32 and 48 pixel drawings as PNG images.
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/graphics/program_icon.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Returns an empty vector on failure. The pixels must be size by size, four bytes each, with no
// padding between rows.
Bytes encode_png(const velmo::platform::IconImage& icon) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(icon.size);
  image.height = static_cast<png_uint_32>(icon.size);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // With no buffer, this call only reports the size needed; the second call writes the image and
  // sets the size actually used.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, icon.rgba.data(), 0, nullptr)) return {};
  Bytes out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, icon.rgba.data(), 0, nullptr)) return {};
  out.resize(size);
  return out;
}

// Low byte first, as ICO requires: 0x0120 is stored as 20 01. put32 builds on this, low half
// first.
void put16(Bytes& b, unsigned v) {
  b.push_back(static_cast<std::uint8_t>(v & 0xFF));
  b.push_back(static_cast<std::uint8_t>(v >> 8 & 0xFF));
}
void put32(Bytes& b, std::size_t v) {
  put16(b, static_cast<unsigned>(v & 0xFFFF));
  put16(b, static_cast<unsigned>(v >> 16 & 0xFFFF));
}

// An ICO file of PNG images: a header, a directory entry for each, the images.
Bytes ico_of(const std::vector<std::pair<int, Bytes>>& images) {
  Bytes out;
  put16(out, 0);
  put16(out, 1);  // an icon
  put16(out, static_cast<unsigned>(images.size()));
  // Image data starts after the 6-byte header and 16 bytes per entry, so three images put the
  // first at 54.
  std::size_t offset = 6 + 16 * images.size();
  for (const auto& [size, png] : images) {
    // Width and height have one byte each: 16, 32 and 48 fit, and 256 would wrap to 0, which the
    // format reads as 256.
    out.push_back(static_cast<std::uint8_t>(size));
    out.push_back(static_cast<std::uint8_t>(size));
    out.push_back(0);  // no palette
    out.push_back(0);
    put16(out, 1);   // colour planes
    put16(out, 32);  // bits per pixel
    put32(out, png.size());
    // Offsets count from the start of the file, so the images must be appended below in the same
    // order as their entries.
    put32(out, offset);
    offset += png.size();
  }
  for (const auto& image : images) out.insert(out.end(), image.second.begin(), image.second.end());
  return out;
}

bool write(const std::filesystem::path& path, const Bytes& data) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
  out.close();
  // Empty data is what encode_png returns on failure, so it counts as an error here, although the
  // file has been created by then.
  if (data.empty() || !out) {
    std::fprintf(stderr, "make_web_icons: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_web_icons DIR\n");
    return 2;
  }
  using velmo::platform::draw_program_icon;
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  // The error code keeps this from throwing; if the directory cannot be made, the first write
  // fails and reports it.
  std::filesystem::create_directories(dir, ec);
  std::vector<std::pair<int, Bytes>> favicon;
  for (const int size : {16, 32, 48}) favicon.emplace_back(size, encode_png(draw_program_icon(size)));
  // The first failure stops the chain, so later files are not written and the exit code is 1.
  const bool ok = write(dir / "icon-192.png", encode_png(draw_program_icon(192))) &&
                  write(dir / "icon-512.png", encode_png(draw_program_icon(512))) &&
                  write(dir / "favicon.ico", ico_of(favicon));
  return ok ? 0 : 1;
}
