#include "devices/terminal/cell_texts.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/cp437.h"

namespace velmo::platform::terminal {
namespace {

// Texts on one line in one colour (the words of a paragraph, the numbers of a
// scale) are runs; a text alone on its line is single.
std::vector<bool> in_runs(const std::vector<FrameText>& texts) {
  std::vector<bool> run(texts.size(), false);
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      if (texts[i].text.empty() || texts[j].text.empty()) continue;
      const FrameText& a = texts[i];
      const FrameText& b = texts[j];
      if (!a.upward && !b.upward && a.top == b.top && a.bottom == b.bottom && a.colour == b.colour &&
          (b.left > a.right || a.left > b.right))
        run[i] = run[j] = true;
    }
  return run;
}

class TextLayer {
 public:
  TextLayer(const Frame& frame, const CellArea& area, TermGrid& g)
      : frame_(frame), area_(area), g_(g), taken_(g.cells.size(), 0) {}

  int col_of(double x) const { return area_.left + static_cast<int>(std::floor(x * area_.width / frame_.width)); }
  int row_of(double y) const { return area_.top + static_cast<int>(std::floor(y * area_.height / frame_.height)); }
  int right_end() const { return area_.left + area_.width; }  // one past the last column

  // The cells free, and a cell on each side free of other text, so words stay apart.
  bool free_at(int c0, int r, int len) const {
    if (r < area_.top || r >= area_.top + area_.height || c0 < area_.left || c0 + len > right_end()) return false;
    for (int c = std::max(c0 - 1, area_.left); c < std::min(c0 + len + 1, right_end()); ++c)
      if (taken_[cell(c, r)]) return false;
    return true;
  }

  void write(const FrameText& t, int c0, int r) {
    if (r < 1 || r > g_.rows) return;
    const std::uint8_t fg = frame_.monochrome ? (t.colour ? 15 : 0) : t.colour & 15;
    for (std::size_t i = 0; i < t.text.size(); ++i) {
      const int c = c0 + static_cast<int>(i);
      if (c < area_.left || c >= right_end()) continue;
      TermCell& out = g_.at(c, r);
      std::uint8_t bg = out.bg;
      if (bg == fg) bg = fg == 0 ? 15 : 0;
      out = TermCell{cp437_to_unicode(static_cast<std::uint8_t>(t.text[i])), fg, bg};
      taken_[cell(c, r)] = 1;
    }
  }

 private:
  std::size_t cell(int c, int r) const {
    return static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(g_.columns) + static_cast<std::size_t>(c - 1);
  }
  const Frame& frame_;
  const CellArea& area_;
  TermGrid& g_;
  std::vector<std::uint8_t> taken_;
};

// Where a single text would stand: its row, and its first column (an upward
// text is written across, centred where it stands).
void place_single(const TextLayer& layer, const CellArea& area, const FrameText& t, int lead, int& col, int& row) {
  const int len = static_cast<int>(t.text.size());
  row = layer.row_of((t.top + t.bottom + 1) / 2.0);
  col = t.upward ? layer.col_of((t.left + t.right + 1) / 2.0) - len / 2 : layer.col_of(t.left) + lead;
  col = std::clamp(col, area.left, std::max(area.left, layer.right_end() - len));
}

// The words of each line of runs, laid out from their places so that they stay
// apart and inside the area. Lines in one colour closer than a row (a
// paragraph's) take a row each; a line so moved is written after the others.
void write_runs(TextLayer& layer, const CellArea& area, const std::vector<FrameText>& texts,
                const std::vector<int>& lead, const std::vector<bool>& run) {
  struct Line {
    int top, row;
    bool moved;
    std::vector<const FrameText*> words;
    std::vector<int> leads;
  };
  std::vector<Line> lines;
  for (std::size_t k = 0; k < texts.size(); ++k) {
    if (!run[k] || texts[k].text.empty()) continue;
    auto it = std::find_if(lines.begin(), lines.end(), [&](const Line& l) {
      return l.top == texts[k].top && l.words.front()->colour == texts[k].colour;
    });
    if (it == lines.end()) {
      lines.push_back(Line{texts[k].top, 0, false, {}, {}});
      it = lines.end() - 1;
    }
    it->words.push_back(&texts[k]);
    it->leads.push_back(lead[k]);
  }
  std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.top < b.top; });
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Line& line = lines[i];
    const FrameText& first = *line.words.front();
    line.row = layer.row_of((first.top + first.bottom + 1) / 2.0);
    for (std::size_t j = i; j-- > 0;) {
      if (lines[j].words.front()->colour != first.colour) continue;
      if (lines[j].row >= line.row) {
        line.row = lines[j].row + 1;
        line.moved = true;
      }
      break;
    }
  }
  for (const bool moved : {false, true}) {
    for (Line& line : lines) {
      if (line.moved != moved) continue;
      // Left to right (the words of a line are drawn in that order).
      const auto& words = line.words;
      std::vector<int> col(words.size()), len(words.size());
      for (std::size_t i = 0; i < words.size(); ++i) {
        len[i] = static_cast<int>(words[i]->text.size());
        col[i] = layer.col_of(words[i]->left) + line.leads[i];
        if (i > 0) col[i] = std::max(col[i], col[i - 1] + len[i - 1] + 1);
      }
      // A line that fits is moved back from the right edge; a longer one loses its end.
      int needed = -1;
      for (const int l : len) needed += l + 1;
      if (needed <= area.width)
        for (std::size_t i = words.size(); i-- > 0;) {
          const int limit = i + 1 < words.size() ? col[i + 1] - 1 : layer.right_end();
          col[i] = std::max(std::min(col[i], limit - len[i]), area.left);
        }
      for (std::size_t i = 0; i < words.size(); ++i)
        if (layer.free_at(col[i], line.row, len[i]) && (i + 1 == words.size() || col[i] + len[i] < col[i + 1]))
          layer.write(*words[i], col[i], line.row);
    }
  }
}

}  // namespace

void write_cell_texts(const Frame& frame, const CellArea& area, TermGrid& g) {
  TextLayer layer(frame, area, g);
  // Spaces around a text are not written: they would cover other words.
  std::vector<FrameText> texts = frame.texts;
  std::vector<int> lead(texts.size(), 0);
  for (std::size_t k = 0; k < texts.size(); ++k) {
    std::string& s = texts[k].text;
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) {
      s.clear();
      continue;
    }
    s = s.substr(first, s.find_last_not_of(' ') + 1 - first);
    lead[k] = static_cast<int>(first);
  }
  const std::vector<bool> run = in_runs(texts);
  std::vector<std::size_t> moved;
  for (std::size_t k = 0; k < texts.size(); ++k) {
    const FrameText& t = texts[k];
    if (run[k] || t.text.empty()) continue;
    int col = 0, row = 0;
    place_single(layer, area, t, lead[k], col, row);
    if (layer.free_at(col, row, static_cast<int>(t.text.size())))
      layer.write(t, col, row);
    else
      moved.push_back(k);
  }
  write_runs(layer, area, texts, lead, run);
  for (const std::size_t k : moved) {
    const FrameText& t = texts[k];
    const int len = static_cast<int>(t.text.size());
    int col = 0, row = 0;
    place_single(layer, area, t, lead[k], col, row);
    int best_c = col, best_r = row;
    bool found = false;
    for (const int max_shift : {2, len}) {
      for (const int dr : {0, 1, -1, 2, -2, 3, -3}) {
        for (int dc = 0; dc <= max_shift && !found; ++dc)
          for (const int sign : {1, -1})
            if (!found && layer.free_at(col + sign * dc, row + dr, len)) {
              best_c = col + sign * dc;
              best_r = row + dr;
              found = true;
            }
        if (found) break;
      }
      if (found) break;
    }
    layer.write(t, best_c, best_r);
  }
}

}  // namespace velmo::platform::terminal
