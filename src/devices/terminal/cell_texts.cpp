#include "devices/terminal/cell_texts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "devices/terminal/cell_marks.h"

namespace velmo::platform::terminal {
namespace {

using Block = FrameText::Block;

// A text without the spaces around it (they would cover other words); lead is
// how many were before it.
struct Word {
  const FrameText* t = nullptr;
  std::string text;
  int lead = 0;
  int mark = -1;  // the mark it labels
  int len() const { return static_cast<int>(text.size()); }
};

double centre_y(const FrameText& t) { return (t.top + t.bottom + 1) / 2.0; }

// How many cells a label may stand off its object, at most.
constexpr int kLabelReach = 4;

// Texts on one line in one colour (the numbers of a scale, a line of words)
// are runs; a text alone on its line is single. Labels and blocks are neither.
std::vector<bool> in_runs(const std::vector<Word>& words) {
  const auto loose = [](const Word& w) { return !w.text.empty() && w.mark < 0 && w.t->block == Block::none; };
  std::vector<bool> run(words.size(), false);
  for (std::size_t i = 0; i < words.size(); ++i)
    for (std::size_t j = i + 1; j < words.size(); ++j) {
      if (!loose(words[i]) || !loose(words[j])) continue;
      const FrameText& a = *words[i].t;
      const FrameText& b = *words[j].t;
      if (!a.upward && !b.upward && a.top == b.top && a.bottom == b.bottom && a.colour == b.colour &&
          (b.left > a.right || a.left > b.right))
        run[i] = run[j] = true;
    }
  return run;
}

class TextLayout {
 public:
  TextLayout(const Frame& frame, CellLayer& layer) : frame_(frame), layer_(layer) {
    words_.resize(frame.texts.size());
    for (std::size_t k = 0; k < frame.texts.size(); ++k) {
      Word& w = words_[k];
      w.t = &frame.texts[k];
      const std::string& s = w.t->text;
      const std::size_t first = s.find_first_not_of(' ');
      if (first == std::string::npos) continue;
      w.text = s.substr(first, s.find_last_not_of(' ') + 1 - first);
      w.lead = static_cast<int>(first);
    }
    for (std::size_t m = 0; m < frame.marks.size(); ++m) {
      const int label = frame.marks[m].label;
      if (label >= 0 && static_cast<std::size_t>(label) < words_.size()) words_[label].mark = static_cast<int>(m);
    }
  }

  // The marks that go with a legend's line rather than at their own place.
  std::vector<bool> legend_samples() const {
    std::vector<bool> out(frame_.marks.size(), false);
    for (const Word& w : words_)
      if (w.mark >= 0 && w.t->block == Block::legend) out[static_cast<std::size_t>(w.mark)] = true;
    return out;
  }

  void write_all() {
    write_legends();
    const std::vector<bool> run = in_runs(words_);
    std::vector<std::size_t> moved;
    for (std::size_t k = 0; k < words_.size(); ++k) {
      const Word& w = words_[k];
      if (run[k] || w.text.empty() || w.mark >= 0 || w.t->block != Block::none) continue;
      int col = 0, row = 0;
      place_single(w, col, row);
      if (layer_.free_at(col, row, w.len()))
        layer_.write(w.text, w.t->colour, col, row);
      else
        moved.push_back(k);
    }
    write_runs(run);
    write_labels();
    write_paragraphs();
    for (const std::size_t k : moved) write_near(words_[k]);
  }

 private:
  // Where a single text would stand: its row, and its first column (an upward
  // text is written across, centred where it stands).
  void place_single(const Word& w, int& col, int& row) const {
    const FrameText& t = *w.t;
    row = layer_.row_of(centre_y(t));
    col = t.upward ? layer_.col_of((t.left + t.right + 1) / 2.0) - w.len() / 2 : layer_.col_of(t.left) + w.lead;
    col = clamp_col(col, w.len());
  }
  int clamp_col(int col, int len) const {
    return std::clamp(col, layer_.area().left, std::max(layer_.area().left, layer_.right_end() - len));
  }

  // The texts of each block of a kind, in the order the blocks were drawn.
  std::vector<std::vector<const Word*>> blocks(Block kind) const {
    std::vector<int> ids;
    std::vector<std::vector<const Word*>> out;
    for (const Word& w : words_) {
      if (w.t->block != kind || w.text.empty()) continue;
      auto it = std::find(ids.begin(), ids.end(), w.t->block_id);
      if (it == ids.end()) {
        ids.push_back(w.t->block_id);
        out.emplace_back();
        it = ids.end() - 1;
      }
      out[static_cast<std::size_t>(it - ids.begin())].push_back(&w);
    }
    return out;
  }

  // The cells the pictures of a block's texts (and samples) covered, cleared.
  void blank_under(const std::vector<const Word*>& words) {
    int left = layer_.right_end(), right = 0, top = layer_.bottom_end(), bottom = 0;
    for (const Word* w : words) {
      int x0 = w->t->left, x1 = w->t->right;
      if (w->mark >= 0) {
        const FrameMark& m = frame_.marks[static_cast<std::size_t>(w->mark)];
        x0 = std::min({x0, m.x, m.x2});
      }
      left = std::min(left, layer_.col_of(x0));
      right = std::max(right, layer_.col_of(x1));
      top = std::min(top, layer_.row_of(centre_y(*w->t)));
      bottom = std::max(bottom, layer_.row_of(centre_y(*w->t)));
    }
    for (int r = top; r <= bottom; ++r)
      for (int c = left; c <= right; ++c) layer_.blank(c, r);
  }

  // A legend's lines one below the other in the order drawn, each with its
  // sample (a star, a line, a symbol) before it; the legends from the top down,
  // each below what an earlier one took.
  void write_legends() {
    auto legends = blocks(Block::legend);
    for (auto& lines : legends)
      std::stable_sort(lines.begin(), lines.end(), [](const Word* a, const Word* b) { return a->t->top < b->t->top; });
    std::stable_sort(legends.begin(), legends.end(),
                     [](const auto& a, const auto& b) { return a.front()->t->top < b.front()->t->top; });
    for (const auto& lines : legends) {
      blank_under(lines);
      int previous = 0;
      for (const Word* w : lines) {
        int col = clamp_col(layer_.col_of(w->t->left) + w->lead, w->len());
        const FrameMark* sample = w->mark >= 0 ? &frame_.marks[static_cast<std::size_t>(w->mark)] : nullptr;
        int from = col;
        if (sample) {
          from = sample_column(*sample, col);
          col = std::max(col, from + sample_width(*sample) + 1);
          col = clamp_col(col, w->len());
        }
        int row = std::max(layer_.row_of(centre_y(*w->t)), previous + 1);
        while (row + 1 < layer_.bottom_end() && !layer_.free_at(from, row, col + w->len() - from)) ++row;
        previous = row;
        if (sample)
          for (int i = 0; i < sample_width(*sample); ++i)
            layer_.put_glyph(from + i, row, mark_glyph(*sample), sample->colour);
        layer_.write(w->text, w->t->colour, col, row);
      }
    }
  }
  static int sample_width(const FrameMark& m) { return is_line_sample(m) ? 2 : 1; }
  // Where a sample goes before a line that starts at col: at its own place, or
  // moved left to leave a cell before the line.
  int sample_column(const FrameMark& m, int col) const {
    return std::max(layer_.area().left, std::min(layer_.col_of(std::min(m.x, m.x2)), col - sample_width(m) - 1));
  }

  // The words of each line of runs, laid out from their places so that they stay
  // apart and inside the area. Lines in one colour closer than a row take a row
  // each; a line so moved is written after the others.
  void write_runs(const std::vector<bool>& run) {
    struct Line {
      int top, row;
      bool moved;
      std::vector<const Word*> words;
    };
    std::vector<Line> lines;
    for (std::size_t k = 0; k < words_.size(); ++k) {
      if (!run[k]) continue;
      const Word& w = words_[k];
      auto it = std::find_if(lines.begin(), lines.end(), [&](const Line& l) {
        return l.top == w.t->top && l.words.front()->t->colour == w.t->colour;
      });
      if (it == lines.end()) {
        lines.push_back(Line{w.t->top, 0, false, {}});
        it = lines.end() - 1;
      }
      it->words.push_back(&w);
    }
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.top < b.top; });
    for (std::size_t i = 0; i < lines.size(); ++i) {
      Line& line = lines[i];
      const FrameText& first = *line.words.front()->t;
      line.row = layer_.row_of(centre_y(first));
      for (std::size_t j = i; j-- > 0;) {
        if (lines[j].words.front()->t->colour != first.colour) continue;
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
        const auto& words = line.words;
        std::vector<int> col(words.size());
        for (std::size_t i = 0; i < words.size(); ++i) {
          col[i] = layer_.col_of(words[i]->t->left) + words[i]->lead;
          if (i > 0) col[i] = std::max(col[i], col[i - 1] + words[i - 1]->len() + 1);
        }
        // A line that fits is moved back from the right edge; a longer one loses its end.
        int needed = -1;
        for (const Word* w : words) needed += w->len() + 1;
        if (needed <= layer_.area().width)
          for (std::size_t i = words.size(); i-- > 0;) {
            const int limit = i + 1 < words.size() ? col[i + 1] - 1 : layer_.right_end();
            col[i] = std::max(std::min(col[i], limit - words[i]->len()), layer_.area().left);
          }
        // A word whose cells are taken moves on a cell or two, before the next word.
        for (std::size_t i = 0; i < words.size(); ++i)
          for (int shift = 0; shift <= 2; ++shift) {
            const int c = col[i] + shift;
            if (layer_.free_at(c, line.row, words[i]->len()) &&
                (i + 1 == words.size() || c + words[i]->len() < col[i + 1])) {
              layer_.write(words[i]->text, words[i]->t->colour, c, line.row);
              break;
            }
          }
      }
    }
  }

  // Each label beside its own object: after it on its row, else on the row
  // above or below, else before it; the brightest objects first.
  void write_labels() {
    std::vector<const Word*> labels;
    for (const Word& w : words_)
      if (w.mark >= 0 && !w.text.empty() && w.t->block == Block::none) labels.push_back(&w);
    std::stable_sort(labels.begin(), labels.end(), [&](const Word* a, const Word* b) {
      const FrameMark& ma = frame_.marks[static_cast<std::size_t>(a->mark)];
      const FrameMark& mb = frame_.marks[static_cast<std::size_t>(b->mark)];
      return ma.star_class < mb.star_class;
    });
    for (const Word* w : labels) {
      const FrameMark& m = frame_.marks[static_cast<std::size_t>(w->mark)];
      const int mc = layer_.col_of(m.x), mr = layer_.row_of(m.y), len = w->len();
      const int after = mc + 1, before = mc - len;
      // After it on its row, then on the rows next to it, starting at it or
      // ending at it, then a little further along.
      std::vector<std::pair<int, int>> tries = {{after, mr}, {after + 1, mr}, {before, mr}, {before - 1, mr}};
      for (const int dr : {-1, 1})
        for (const int c : {after, mc, mc - 1, before + 1, before}) tries.emplace_back(c, mr + dr);
      for (int shift = 2; shift <= kLabelReach; ++shift)
        for (const int dr : {0, -1, 1}) {
          tries.emplace_back(after + shift, mr + dr);
          tries.emplace_back(before - shift, mr + dr);
        }
      bool done = false;
      for (const auto& [c, r] : tries) {
        if (!layer_.free_at(c, r, len)) continue;
        layer_.write(w->text, w->t->colour, c, r);
        done = true;
        break;
      }
      // No free place near: where it hides the least (brighter objects never,
      // then as few other words as may be, then the faintest stars).
      if (!done) {
        int best = -1, best_c = clamp_col(after, len), best_r = mr;
        for (const auto& [c, r] : tries) {
          if (c < layer_.area().left || c + len > layer_.right_end() || !layer_.inside(c, r)) continue;
          int hidden = 0;
          for (int i = -1; i <= len; ++i)
            hidden += layer_.strong_glyph_at(c + i, r) * (i >= 0 && i < len ? 100 : 0) + layer_.word_at(c + i, r) * 10 +
                      layer_.glyph_at(c + i, r);
          if (best < 0 || hidden < best) {
            best = hidden;
            best_c = c;
            best_r = r;
          }
        }
        for (int i = 0; i < len; ++i)
          if (!layer_.strong_glyph_at(best_c + i, best_r))
            layer_.write(std::string_view(w->text).substr(static_cast<std::size_t>(i), 1), w->t->colour, best_c + i,
                         best_r);
      }
    }
  }

  // Each paragraph's words as one text, wrapped again into the free cells of
  // the rows from its first one down. When they do not all fit, the last row
  // keeps the paragraph's end and "…" marks what is left out before it.
  void write_paragraphs() {
    for (const auto& words : blocks(Block::paragraph)) write_paragraph(words);
  }

  struct Span {
    int row, from, width;
  };
  void write_paragraph(const std::vector<const Word*>& words) {
    blank_under(words);
    int left = layer_.right_end();
    for (const Word* w : words) left = std::min(left, layer_.col_of(w->t->left));
    std::vector<Span> spans;
    for (int r = layer_.row_of(centre_y(*words.front()->t)); r < layer_.bottom_end(); ++r) {
      int end = left;
      while (end < layer_.right_end() && layer_.free_at(end, r, 1)) ++end;
      if (end > left) spans.push_back({r, left, end - left});
    }
    if (spans.empty()) return;
    const std::uint8_t colour = words.front()->t->colour;
    // Fills spans[first..last] from word `from` on; returns the first word not placed.
    const auto fill = [&](std::size_t from, std::size_t first, std::size_t last, int keep_free, bool write) {
      std::size_t k = from;
      for (std::size_t s = first; s <= last && k < words.size(); ++s) {
        int at = 0;
        const int room = spans[s].width - (s == last ? keep_free : 0);
        while (k < words.size() && at + words[k]->len() <= room) {
          if (write) write_word(*words[k], colour, spans[s].from + at, spans[s].row);
          at += words[k]->len() + 1;
          ++k;
        }
        if (at == 0 && k < words.size()) break;  // a word longer than the row
      }
      return k;
    };
    const std::size_t last = spans.size() - 1;
    if (fill(0, 0, last, 0, false) == words.size()) {
      fill(0, 0, last, 0, true);
      return;
    }
    // The end on the last row, as many words as fit there.
    std::size_t tail = words.size();
    int used = 0;
    while (tail > 0 && used + words[tail - 1]->len() + (used ? 1 : 0) <= spans[last].width - 2) {
      used += words[tail - 1]->len() + (used ? 1 : 0);
      --tail;
    }
    int at = spans[last].from;
    if (last > 0) {
      fill(0, 0, last - 1, 2, true);
      put_ellipsis(spans[last - 1], colour);
    } else {
      layer_.put_glyph(at, spans[last].row, U'…', colour);
      at += 2;
    }
    for (std::size_t k = tail; k < words.size(); ++k) {
      write_word(*words[k], colour, at, spans[last].row);
      at += words[k]->len() + 1;
    }
  }
  // A paragraph's word with the cell after it cleared, so words read apart.
  void write_word(const Word& w, std::uint8_t colour, int c, int r) {
    layer_.blank(c - 1, r);
    layer_.write(w.text, colour, c, r);
    layer_.blank(c + w.len(), r);
  }
  // "…" after the last word written on a row.
  void put_ellipsis(const Span& s, std::uint8_t colour) {
    int end = s.from;
    for (int c = s.from; c < s.from + s.width; ++c)
      if (layer_.word_at(c, s.row)) end = c + 1;
    layer_.put_glyph(std::min(end + 1, s.from + s.width - 1), s.row, U'…', colour);
  }

  // A text whose place was taken: the nearest free place (rows before columns)
  // or, finding none, over what is there.
  void write_near(const Word& w) {
    const int len = w.len();
    int col = 0, row = 0;
    place_single(w, col, row);
    for (const int max_shift : {2, len})
      for (const int dr : {0, 1, -1, 2, -2, 3, -3})
        for (int dc = 0; dc <= max_shift; ++dc)
          for (const int sign : {1, -1})
            if (layer_.free_at(col + sign * dc, row + dr, len)) {
              layer_.write(w.text, w.t->colour, col + sign * dc, row + dr);
              return;
            }
    layer_.write(w.text, w.t->colour, col, row);
  }

  const Frame& frame_;
  CellLayer& layer_;
  std::vector<Word> words_;
};

}  // namespace

void write_cell_texts(const Frame& frame, const CellArea& area, TermGrid& grid) {
  CellLayer layer(frame, area, grid);
  TextLayout layout(frame, layer);
  draw_cell_marks(frame, layer, layout.legend_samples());
  layout.write_all();
}

}  // namespace velmo::platform::terminal
