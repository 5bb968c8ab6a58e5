// Helper of the terminal display scripts: the stars of a sky map PNG, found
// from its pixels alone.
//
//   png_stars MAP.png CX CY R MIN
//     Prints "x y size" for every blob of white (palette 15) pixels inside the
//     circle of centre (CX, CY) and radius R that is a filled square-ish disc
//     at least MIN pixels across: its middle, and its width.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/frame.h"
#include "platform/png_writer.h"

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: png_stars MAP.png CX CY R MIN\n");
    return 2;
  }
  const auto read = velmo::platform::read_png(argv[1]);
  if (!read) {
    std::fprintf(stderr, "png_stars: %s\n", read.error().c_str());
    return 2;
  }
  const velmo::platform::Frame& f = *read;
  const int cx = std::atoi(argv[2]), cy = std::atoi(argv[3]), r = std::atoi(argv[4]), min = std::atoi(argv[5]);
  const auto white = [&](int x, int y) {
    return f.colour_of(f.at(x, y)).r == 0xFF && f.colour_of(f.at(x, y)).b == 0xFF;
  };
  std::vector<char> seen(f.pixels.size(), 0);
  for (int y = 0; y < f.height; ++y)
    for (int x = 0; x < f.width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * f.width + x;
      if (seen[i] || !white(x, y)) continue;
      // The blob, 4-connected.
      int x0 = x, x1 = x, y0 = y, y1 = y, count = 0;
      std::vector<std::pair<int, int>> todo{{x, y}};
      seen[i] = 1;
      while (!todo.empty()) {
        const auto [px, py] = todo.back();
        todo.pop_back();
        ++count;
        x0 = std::min(x0, px), x1 = std::max(x1, px), y0 = std::min(y0, py), y1 = std::max(y1, py);
        const int next[4][2] = {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}};
        for (const auto& n : next) {
          if (n[0] < 0 || n[1] < 0 || n[0] >= f.width || n[1] >= f.height) continue;
          const std::size_t j = static_cast<std::size_t>(n[1]) * f.width + n[0];
          if (!seen[j] && white(n[0], n[1])) {
            seen[j] = 1;
            todo.push_back({n[0], n[1]});
          }
        }
      }
      const int w = x1 - x0 + 1, h = y1 - y0 + 1, mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
      const bool disc = w == h && count * 2 >= w * h;
      if (disc && w >= min && (mx - cx) * (mx - cx) + (my - cy) * (my - cy) < r * r)
        std::printf("%d %d %d\n", mx, my, w);
    }
  return 0;
}
