// Converts a Hershey font in James Hurt's .jhf format into the C++ table of the
// stroked font (src/platform/graphics/stroked_font_data.h), indexed by CP437 byte.
//   jhf2cpp INPUT.jhf OUTPUT.cpp
//
// The format: one record per glyph, in ASCII order from the space. A record is a
// five-character number, a three-character count of coordinate pairs, and the
// pairs, which may run on over further lines. Each coordinate is a character
// whose code minus 'R' is the value; the first pair is the left and right edge
// of the glyph, and the pair " R" lifts the pen.
//
// The letters the source has no glyph for are composed here: õ with a tilde,
// â with a circumflex (both taken from the font's own ~ and ^, scaled down),
// ä ö ü Ä Ö Ü with two short strokes, and the degree sign as a small circle.
// The small a is redrawn two-storeyed, so that it does not read as o.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Point {
  int x = 0, y = 0;
  bool pen_up = false;
};

struct Glyph {
  bool present = false;
  int left = 0, right = 0;
  std::vector<Point> points;  // strokes, separated by pen_up points
};

struct Box {
  int x0 = 1000, y0 = 1000, x1 = -1000, y1 = -1000;
  void add(int x, int y) {
    x0 = std::min(x0, x);
    y0 = std::min(y0, y);
    x1 = std::max(x1, x);
    y1 = std::max(y1, y);
  }
};

Box ink_box(const Glyph& g) {
  Box b;
  for (const Point& p : g.points)
    if (!p.pen_up) b.add(p.x, p.y);
  return b;
}

bool parse_jhf(const std::string& text, std::vector<Glyph>& glyphs, std::string& error) {
  std::size_t pos = 0;
  const auto next_char = [&]() -> std::optional<char> {
    while (pos < text.size() && (text[pos] == '\n' || text[pos] == '\r')) ++pos;
    if (pos >= text.size()) return std::nullopt;
    return text[pos++];
  };
  while (true) {
    while (pos < text.size() && (text[pos] == '\n' || text[pos] == '\r')) ++pos;
    if (pos >= text.size()) return true;
    if (pos + 8 > text.size()) {
      error = "truncated record header";
      return false;
    }
    int pairs = 0;
    try {
      pairs = std::stoi(text.substr(pos + 5, 3));
    } catch (...) {
      error = "bad pair count in record " + std::to_string(glyphs.size() + 1);
      return false;
    }
    pos += 8;
    if (pairs < 1) {
      error = "record without edges";
      return false;
    }
    Glyph g;
    g.present = true;
    for (int i = 0; i < pairs; ++i) {
      const auto a = next_char(), b = next_char();
      if (!a || !b) {
        error = "truncated record " + std::to_string(glyphs.size() + 1);
        return false;
      }
      if (i == 0) {
        g.left = *a - 'R';
        g.right = *b - 'R';
      } else if (*a == ' ' && *b == 'R') {
        g.points.push_back({0, 0, true});
      } else {
        g.points.push_back({*a - 'R', *b - 'R', false});
      }
    }
    glyphs.push_back(std::move(g));
  }
}

// A mark's outline as one path: its first stroke, with the strokes that meet
// it end to end joined on (the two sides of ^). Other strokes, such as the
// second pass the font gives ~ for weight, are left out.
std::vector<Point> mark_path(const Glyph& g) {
  std::vector<std::vector<Point>> strokes(1);
  for (const Point& p : g.points) {
    if (p.pen_up) {
      strokes.emplace_back();
      continue;
    }
    strokes.back().push_back(p);
  }
  std::vector<Point> path = strokes.front();
  const auto same = [](const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; };
  for (std::size_t i = 1; i < strokes.size() && !path.empty(); ++i) {
    const std::vector<Point>& s = strokes[i];
    if (s.empty()) continue;
    if (same(s.front(), path.front())) {
      path.insert(path.begin(), s.rbegin(), s.rend() - 1);
    } else if (same(s.front(), path.back())) {
      path.insert(path.end(), s.begin() + 1, s.end());
    }
  }
  return path;
}

// Scales a mark into the box of width w and height h whose top middle is (cx, top).
std::vector<Point> fit(const std::vector<Point>& mark, double cx, double top, double w, double h) {
  Box b;
  for (const Point& p : mark) b.add(p.x, p.y);
  const double sx = w / std::max(1, b.x1 - b.x0), sy = h / std::max(1, b.y1 - b.y0);
  const double mid = (b.x0 + b.x1) / 2.0;
  std::vector<Point> out;
  out.reserve(mark.size());
  for (const Point& p : mark)
    out.push_back({static_cast<int>(std::lround(cx + (p.x - mid) * sx)),
                   static_cast<int>(std::lround(top + (p.y - b.y0) * sy)), false});
  return out;
}

void append_stroke(Glyph& g, const std::vector<Point>& stroke) {
  if (!g.points.empty()) g.points.push_back({0, 0, true});
  g.points.insert(g.points.end(), stroke.begin(), stroke.end());
}

struct Layout {
  int cap_top, x_top, baseline, bottom;
  // Where marks stand: the dots over small letters and the foot of their
  // tilde and circumflex, and the dots over capitals. The stroked font hints
  // these lines to rows of their own, clear of the letter below.
  int small_mark() const { return x_top - 6; }
  int cap_mark() const { return cap_top - 5; }
};

// The source's single-storey a is a ring with a stem that, a few pixels high,
// reads as o. A two-storey a of our own replaces it, on the source's x-height,
// baseline and width: a top bar running into the stem, and the bowl below.
Glyph two_storey_a(const Glyph& source, const Layout& l) {
  Glyph g;
  g.present = true;
  g.left = source.left;
  g.right = source.right;
  const Box b = ink_box(source);
  const int h = l.baseline - l.x_top;
  const auto y = [&](int fourteenths) { return l.x_top + static_cast<int>(std::lround(h * fourteenths / 14.0)); };
  append_stroke(g, {{b.x0 + 2, y(0), false}, {b.x1 - 2, y(0), false}, {b.x1, y(2), false}, {b.x1, y(14), false}});
  append_stroke(g, {{b.x1, y(6), false},
                    {b.x0 + 3, y(6), false},
                    {b.x0, y(8), false},
                    {b.x0, y(12), false},
                    {b.x0 + 2, y(14), false},
                    {b.x1 - 2, y(14), false},
                    {b.x1, y(12), false}});
  return g;
}

// Two dots, each a single point, over the middle of the letter.
Glyph with_dots(const Glyph& base, const Layout& l, bool capital) {
  Glyph g = base;
  const Box b = ink_box(base);
  const double cx = (b.x0 + b.x1) / 2.0;
  const int half_gap = capital ? 4 : 3;
  const int y = capital ? l.cap_mark() : l.small_mark();
  for (const int side : {-1, 1}) {
    const int x = static_cast<int>(std::lround(cx + side * half_gap));
    append_stroke(g, {{x, y, false}});
  }
  return g;
}

// A mark of the font scaled into w x h units, its foot on
// the small letters' mark line.
Glyph with_mark(const Glyph& base, const Glyph& mark, const Layout& l, double w, double h) {
  Glyph g = base;
  const Box b = ink_box(base);
  const double cx = (b.x0 + b.x1) / 2.0;
  append_stroke(g, fit(mark_path(mark), cx, l.small_mark() - h, w, h));
  return g;
}

// The period, comma, colon and semicolon on the baseline: the source sets its
// period three units above it, which at small sizes reads as a raised dot.
// Dots are single points; the comma's tail runs down to the left.
Glyph punctuation(const Glyph& source, const Layout& l, bool upper_dot, bool tail) {
  Glyph g;
  g.present = true;
  g.left = source.left;
  g.right = source.right;
  const int dot_y = l.baseline - 1;
  if (upper_dot) append_stroke(g, {{0, l.x_top + 5, false}});
  if (tail) {
    append_stroke(g, {{0, dot_y, false}, {0, dot_y + 2, false}, {-2, dot_y + 4, false}});
  } else {
    append_stroke(g, {{0, dot_y, false}});
  }
  return g;
}

Glyph degree_sign(const Layout& l) {
  Glyph g;
  g.present = true;
  g.left = -5;
  g.right = 5;
  const double r = 3, cy = l.cap_top + r;
  std::vector<Point> ring;
  for (int k = 0; k <= 8; ++k) {
    const double t = k * 3.14159265358979323846 / 4;
    ring.push_back(
        {static_cast<int>(std::lround(r * std::cos(t))), static_cast<int>(std::lround(cy - r * std::sin(t))), false});
  }
  append_stroke(g, ring);
  return g;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: jhf2cpp INPUT.jhf OUTPUT.cpp\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "jhf2cpp: cannot read %s\n", argv[1]);
    return 1;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::vector<Glyph> records;
  std::string error;
  if (!parse_jhf(buffer.str(), records, error)) {
    std::fprintf(stderr, "jhf2cpp: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  if (records.size() < 95) {
    std::fprintf(stderr, "jhf2cpp: %s has %zu glyphs, expected the 95 of printable ASCII\n", argv[1], records.size());
    return 1;
  }

  std::array<Glyph, 256> font;
  for (int c = 32; c < 127; ++c) font[static_cast<std::size_t>(c)] = records[static_cast<std::size_t>(c - 32)];
  const auto ascii = [&](char c) -> const Glyph& { return font[static_cast<unsigned char>(c)]; };

  const Layout l{ink_box(ascii('H')).y0, ink_box(ascii('x')).y0, ink_box(ascii('H')).y1,
                 std::max(ink_box(ascii('g')).y1, ink_box(ascii('p')).y1)};

  const auto set = [&](unsigned byte, Glyph g) { font[byte] = std::move(g); };
  set('a', two_storey_a(ascii('a'), l));                   // before the letters composed on it
  set(0x84, with_dots(ascii('a'), l, false));              // ä
  set(0x94, with_dots(ascii('o'), l, false));              // ö
  set(0x81, with_dots(ascii('u'), l, false));              // ü
  set(0x8E, with_dots(ascii('A'), l, true));               // Ä
  set(0x99, with_dots(ascii('O'), l, true));               // Ö
  set(0x9A, with_dots(ascii('U'), l, true));               // Ü
  set(0x93, with_mark(ascii('o'), ascii('~'), l, 13, 4));  // õ (one byte for both cases)
  set(0x83, with_mark(ascii('a'), ascii('^'), l, 8, 3));   // â
  set('.', punctuation(ascii('.'), l, false, false));
  set(',', punctuation(ascii(','), l, false, true));
  set(':', punctuation(ascii(':'), l, true, false));
  set(';', punctuation(ascii(';'), l, true, true));
  set(0xF8, degree_sign(l));  // °

  std::vector<Point> points;
  std::ostringstream table;
  for (std::size_t c = 0; c < 256; ++c) {
    const Glyph& g = font[c];
    table << "    {" << g.left << ", " << g.right << ", " << points.size() << ", " << g.points.size() << ", "
          << (g.present ? "true" : "false") << "},\n";
    points.insert(points.end(), g.points.begin(), g.points.end());
  }
  if (points.size() > 65535) {
    std::fprintf(stderr, "jhf2cpp: too many points\n");
    return 1;
  }

  std::ofstream out(argv[2]);
  out << "// Generated by jhf2cpp from " << argv[1] << "; do not edit.\n"
      << "#include \"platform/graphics/stroked_font_data.h\"\n\n"
      << "namespace velmo::platform::fonts {\nnamespace {\n\n"
      << "constexpr StrokePoint kPoints[] = {\n";
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Point& p = points[i];
    if (p.pen_up)
      out << "{kPenUp, 0},";
    else
      out << "{" << p.x << ", " << p.y << "},";
    out << ((i % 8 == 7) ? "\n" : " ");
  }
  out << "};\n\nconstexpr std::array<StrokeGlyph, 256> kGlyphs = {{\n"
      << table.str() << "}};\n\n"
      << "}  // namespace\n\n"
      << "std::span<const StrokePoint> stroked_points() { return kPoints; }\n"
      << "const std::array<StrokeGlyph, 256>& stroked_glyphs() { return kGlyphs; }\n"
      << "StrokeMetrics stroked_metrics() { return {" << l.cap_top << ", " << l.x_top << ", " << l.baseline << ", "
      << l.bottom << ", " << l.small_mark() << ", " << l.cap_mark() << "}; }\n\n"
      << "}  // namespace velmo::platform::fonts\n";
  if (!out) {
    std::fprintf(stderr, "jhf2cpp: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
