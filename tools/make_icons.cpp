// Writes the program's icon at every desktop size:
//   make_icons DIR   ->  DIR/<N>x<N>/apps/velmoraati.png
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/graphics/program_icon.h"

// Draws the icon once for each listed size and saves it as an RGBA PNG in that size's own
// directory tree. The first failure ends the run with status 1, and sizes already written stay on
// disk.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_icons DIR\n");
    return 2;
  }
  for (const int size : velmo::platform::kIconSizes) {
    const velmo::platform::IconImage icon = velmo::platform::draw_program_icon(size);
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / name / "apps";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::string path = (dir / "velmoraati.png").string();
    // libpng's simplified interface needs the structure zeroed and its version set before use.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(icon.size);
    image.height = static_cast<png_uint_32>(icon.size);
    image.format = PNG_FORMAT_RGBA;
    // A directory error skips the write, and the message then comes from ec instead of libpng.
    if (ec || !png_image_write_to_file(&image, path.c_str(), 0, icon.rgba.data(), 0, nullptr)) {
      std::fprintf(stderr, "make_icons: cannot write %s: %s\n", path.c_str(),
                   ec ? ec.message().c_str() : image.message);
      return 1;
    }
  }
  return 0;
}
