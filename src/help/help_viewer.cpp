#include "help/help_viewer.h"

#include <algorithm>

#include "dialogs/message_box.h"
#include "help/help_file.h"
#include "help/help_menus.h"
#include "platform/keys.h"
#include "text/cp437.h"

namespace velmo::help {
namespace {

constexpr int kRowWidth = 74;  // columns 4..77
constexpr int kLastRow = 24;   // row counter; screen row 25
constexpr std::size_t kMaxWord = 50;

// The file in the current directory, else the first of the folders that has one. A file
// that exists but cannot be read ends the search: it is invalid, not missing.
platform::Result<void, HelpFileProblem> open_help_file(const std::vector<std::string>& dirs, HelpFileReader& reader) {
  platform::Result<void, HelpFileProblem> result = reader.open(std::string(kHelpFileName));
  for (const std::string& dir : dirs) {
    if (result || result.error() != HelpFileProblem::missing) break;
    if (!dir.empty()) result = reader.open(dir + "/" + std::string(kHelpFileName));
  }
  return result;
}

void write_at(platform::TextScreen& s, int column, int row, std::string_view text) {
  s.cursor_to(column, row);
  s.write(text);
}

void draw_frame(platform::TextScreen& s, std::string_view header) {
  s.set_background(0);
  s.clear();
  s.set_text_colour(8);
  for (int row = 2; row <= 24; ++row) {
    write_at(s, 1, row, "░░"_cp437);
    write_at(s, 78, row, "░░"_cp437);
  }
  write_at(s, 1, 1, std::string(79, text::glyph::shade));
  s.set_text_colour(7);
  const std::string_view title = header.substr(1);
  if (title.empty()) return;
  const int length = static_cast<int>(header.size());
  // Header lines longer than the layout allows start at column 1 and are cut at column 79.
  const int column = std::max(1, platform::TextScreen::kColumns / 2 - (length + 1) / 2);
  std::string text = " " + std::string(title) + " ";
  text.resize(std::min<std::size_t>(text.size(), static_cast<std::size_t>(platform::TextScreen::kColumns - column)));
  write_at(s, column, 1, text);
}

// Finds page N's header line; false when the file breaks the rules first.
bool find_header(HelpFileReader& reader, int page, std::string& header) {
  int count = 0;
  while (count < page) {
    if (!reader.read_line(header) || reader.at_end() || header.size() > kMaxLine) return false;
    if (is_header(header)) ++count;
  }
  return true;
}

// Lays out the page text up to the next header or the end of the file.
bool lay_out_text(platform::TextScreen& s, HelpFileReader& reader) {
  s.set_text_colour(7);
  int row = 1;
  int column = 0;
  std::string word;
  std::string line;
  for (;;) {
    if (!reader.read_line(line) || line.size() > kMaxLine) return false;
    if (is_header(line)) return true;
    line += ' ';
    for (const char ch : line) {
      if (ch == '{') {
        s.set_text_colour(15);
      } else if (ch == '}') {
        s.set_text_colour(7);
      } else if (ch != '@') {
        word += ch;
      }
      if (word.size() > kMaxWord) return false;
      if (ch == ' ' || ch == '@') {
        if (static_cast<int>(word.size()) + column > kRowWidth) {
          column = 0;
          if (++row > kLastRow) return false;
        }
        write_at(s, column + 4, row + 1, word);
        column += static_cast<int>(word.size());
        word.clear();
      }
      if (ch == '@') {
        column = 0;
        if (++row > kLastRow) return false;
      }
    }
    if (reader.at_end()) return true;
  }
}

enum class Answer { none, enter, esc };

// A page with the return bar answers Esc, and Enter where it leads on; a left click
// counts only where Enter does. An extended key reads as two keys.
constexpr std::uint8_t kEnterOrEsc[] = {platform::key::enter, platform::key::esc};
constexpr std::uint8_t kEscOnly[] = {platform::key::esc};
constexpr platform::KeyWait kEnterPageWait{.extended = platform::ExtendedKey::two_keys, .accepted = kEnterOrEsc};
constexpr platform::KeyWait kEscPageWait{
    .left_click = std::nullopt, .extended = platform::ExtendedKey::two_keys, .accepted = kEscOnly};

Answer wait_on_bar_page(platform::Console& console, bool enter_counts) {
  dialogs::flush_keys(console);
  const platform::KeyPress k = platform::next_key_or_click(console, enter_counts ? kEnterPageWait : kEscPageWait);
  return k.key == platform::key::enter ? Answer::enter : Answer::esc;
}

int bar_page(platform::Console& console, int enter_page, int esc_page) {
  platform::TextScreen& s = console.screen();
  s.set_text_colour(8);
  s.set_background(0);
  write_at(s, 1, 25, kReturnBar);
  const Answer a = wait_on_bar_page(console, enter_page != 0);
  return a == Answer::enter ? enter_page : esc_page;
}

// Draws a topic menu and lets the reader choose until an item or Esc decides.
int menu_page(platform::Menu& menu, int esc_page, int (*page_of)(std::int32_t)) {
  int result = 0;
  menu.redraw();
  while (result == 0) {
    const platform::MenuChoice c = menu.choose();
    if (c.cancelled())
      result = esc_page;
    else if (c.chosen())
      result = page_of(c.code);
  }
  menu.erase_all(false);
  return result;
}

int first_menu_page(std::int32_t id) {
  if (id == help_id::user_guide) return 2;
  if (id == help_id::sky_motions) return 4;
  return 0;
}

int second_menu_page(std::int32_t id) {
  constexpr int kFirstTopicPage = 5;  // the topics of page 4 are pages 5 to 9
  return id >= help_id::first_topic && id <= help_id::last_topic ? id - help_id::first_topic + kFirstTopicPage : 0;
}

int finish_page(const HelpContext& h, int page) {
  platform::TextScreen& s = h.console.screen();
  switch (page) {
    case 1:
      s.set_text_colour(7);
      s.set_background(0);
      write_at(s, 10, 17, "Kui tekib  probleeme  programmi");
      write_at(s, 10, 18, "       juhtimisega,  siis vaata");
      write_at(s, 10, 20, "Kui   tahad   paremini   mõista"_cp437);
      write_at(s, 10, 21, "taevakehade liikumist, siis loe");
      return menu_page(h.first_menu, kLeaveHelp, first_menu_page);
    case 2:
      return bar_page(h.console, 3, 1);
    case 3:
      return bar_page(h.console, 10, 2);
    case 4:
      s.set_text_colour(7);
      s.set_background(0);
      write_at(s, 6, 19, "Taevakehade liikumisest selgema ettekujutuse saamiseks loe:");
      return menu_page(h.second_menu, 1, second_menu_page);
    case 10:
      return bar_page(h.console, 0, 3);
    default:
      return bar_page(h.console, 0, 4);
  }
}

}  // namespace

int show_help_page(const HelpContext& h, int page) {
  HelpFileReader reader;
  if (const auto opened = open_help_file(h.help_dirs, reader); !opened) {
    if (opened.error() == HelpFileProblem::unusable) return kInvalidFile;
    dialogs::message_box(h.console, "Pole faili: VELMORAT.HLP");
    return kLeaveHelp;
  }
  std::string header;
  if (!find_header(reader, page, header)) return kInvalidFile;
  platform::TextScreen& s = h.console.screen();
  draw_frame(s, header);
  if (!lay_out_text(s, reader)) return kInvalidFile;
  return finish_page(h, page);
}

void show_help(const HelpContext& h) {
  platform::TextScreen& s = h.console.screen();
  s.hide_cursor();
  int page = 1;
  while (page <= 10) page = show_help_page(h, page);
  if (page == kInvalidFile) dialogs::message_box(h.console, "Vigane fail: VELMORAT.HLP");
  s.normal_cursor();
}

}  // namespace velmo::help
