/*
 * Reads the text of a script into key, click and snapshot tokens. read_script_token does the work
 * for both users: parse_script collects all the tokens at once, while ScriptReader checks the
 * whole text when it is built and then reads it again one token at a time. A token is either a
 * quoted text or a word that ends at white space, and a word is tried as a snapshot, a named key,
 * a click and a single character, in that order. Errors carry the offending text, cut and escaped.
 */
#include "devices/headless/script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

#include "platform/cp437.h"
#include "platform/input.h"

namespace velmo::platform {
namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  // tolower is defined for unsigned char values, and the bytes of non-ASCII UTF-8 text can be
  // negative as plain char, hence the lambda's parameter type.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::optional<std::vector<std::uint8_t>> named_key(std::string_view token) {
  struct Named {
    const char* name;
    std::uint8_t first, second;
    bool extended;
  };
  static constexpr std::array<Named, 15> kNamed = {{
      {"enter", key::enter, 0, false},
      {"esc", key::esc, 0, false},
      {"space", key::space, 0, false},
      {"backspace", key::backspace, 0, false},
      {"tab", key::tab, 0, false},
      {"up", 0, scan::up, true},
      {"down", 0, scan::down, true},
      {"left", 0, scan::left, true},
      {"right", 0, scan::right, true},
      {"home", 0, scan::home, true},
      {"end", 0, scan::end, true},
      {"pgup", 0, scan::pgup, true},
      {"pgdn", 0, scan::pgdn, true},
      {"ins", 0, scan::ins, true},
      {"del", 0, scan::del, true},
  }};
  const std::string name = lower(token);
  for (const Named& k : kNamed) {
    if (name == k.name) {
      // An extended key is sent as two bytes, 0 and then its scan code, so "up" gives 0 and
      // scan::up.
      if (k.extended) return std::vector<std::uint8_t>{0, k.second};
      return std::vector<std::uint8_t>{k.first};
    }
  }
  if (name.size() >= 2 && name[0] == 'f') {
    int n = 0;
    const auto [p, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
    // The number must fill the rest of the name and lie in 1..10: "f3" gives 0 and scan::f1 + 2,
    // while "f11" and "f1x" are not keys. A lone "f" is too short for this branch and is later
    // typed as a letter.
    if (ec == std::errc() && p == name.data() + name.size() && n >= 1 && n <= 10)
      return std::vector<std::uint8_t>{0, static_cast<std::uint8_t>(scan::f1 + n - 1)};
  }
  // Control letters are numbered from 1, so ctrl+a gives 1 and ctrl+z gives 26.
  if (name.size() == 6 && name.rfind("ctrl+", 0) == 0 && name[5] >= 'a' && name[5] <= 'z')
    return std::vector<std::uint8_t>{static_cast<std::uint8_t>(name[5] - 'a' + 1)};
  return std::nullopt;
}

// A click token; a click name with a bad position sets bad_position.
std::optional<ScriptToken> click_token(std::string_view token, bool& bad_position) {
  const std::string name = lower(token);
  const auto at = name.find('@');
  // Without an '@', at is npos and substr returns the whole name.
  const std::string base = name.substr(0, at);
  ScriptToken t;
  t.kind = ScriptToken::Kind::click;
  if (base == "leftclick")
    t.mouse_word = kMouseLeft;
  else if (base == "rightclick")
    t.mouse_word = kMouseRight;
  else if (base == "bothclick")
    t.mouse_word = kMouseBoth;
  else
    return std::nullopt;
  if (at != std::string::npos) {
    const std::string pos = name.substr(at + 1);
    const auto comma = pos.find(',');
    // Set before the checks, so that each early return below is reported as a bad position and not
    // as an unknown token; it is cleared once the position has passed.
    bad_position = true;
    if (comma == std::string::npos) return std::nullopt;
    int a = 0, b = 0;
    const char* s = pos.data();
    const auto r1 = std::from_chars(s, s + comma, a);
    const auto r2 = std::from_chars(s + comma + 1, s + pos.size(), b);
    // Both numbers must be read to their very ends: "leftclick@12,5" passes, while
    // "leftclick@12,5x" and "leftclick@,5" fail.
    if (r1.ec != std::errc() || r1.ptr != s + comma || r2.ec != std::errc() || r2.ptr != s + pos.size() || a < 0 ||
        b < 0)
      return std::nullopt;
    // No screen is larger than 720 x 480 pixels; each click is checked against its own
    // screen when it comes up.
    if (a >= kLargestScreenWidth || b >= kLargestScreenHeight) return std::nullopt;
    bad_position = false;
    t.at = std::make_pair(a, b);
  }
  return t;
}

// The token for an error message, cut and escaped.
std::string shown(std::string_view token) { return shown_in_message(token); }

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Where the next token starts, after white space and comments.
std::size_t skip_blanks(std::string_view s, std::size_t i) {
  // A '#' opens a comment only where a token could start. Inside a word, as in "text:a#b", it
  // belongs to the word, and typing a lone '#' takes quotes.
  while (i < s.size()) {
    if (is_space(s[i])) {
      ++i;
    } else if (s[i] == '#') {
      while (i < s.size() && s[i] != '\n') ++i;
    } else {
      break;
    }
  }
  return i;
}

}  // namespace

Result<std::optional<ScriptToken>> read_script_token(std::string_view s, std::size_t& i) {
  i = skip_blanks(s, i);
  if (i >= s.size()) return std::optional<ScriptToken>();
  ScriptToken t;
  if (s[i] == '"') {  // "text": every character typed, spaces included
    const std::size_t start = i++;
    std::string text;
    bool closed = false;
    while (i < s.size()) {
      if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == '"' || s[i + 1] == '\\')) {
        text += s[i + 1];
        i += 2;
      } else if (s[i] == '"') {
        ++i;
        closed = true;
        break;
      } else {
        text += s[i++];
      }
    }
    // The loop also ends when the text does, and a quoted text may span lines, so a forgotten
    // closing quote can swallow everything up to the next quote or the end.
    if (!closed) return fail("unterminated text token: " + shown(s.substr(start)));
    t.kind = ScriptToken::Kind::keys;
    t.source = std::string(s.substr(start, i - start));
    // The script is UTF-8 but the program takes CP437 bytes, so the conversion comes before the
    // text is split into keys.
    for (char c : utf8_to_cp437(text)) t.keys.push_back(static_cast<std::uint8_t>(c));
    return std::optional(std::move(t));
  }
  const std::size_t start = i;
  while (i < s.size() && !is_space(s[i])) ++i;
  const std::string_view word = s.substr(start, i - start);
  t.source = std::string(word);
  const std::string low = lower(word);
  // The prefix is matched in lower case, but the path is cut from the original word and keeps its
  // case. As a word ends at white space, a path cannot contain any.
  if (low.rfind("text:", 0) == 0 || low.rfind("attr:", 0) == 0 || low.rfind("png:", 0) == 0) {
    const auto colon = word.find(':');
    t.path = std::string(word.substr(colon + 1));
    t.kind = low[0] == 't'   ? ScriptToken::Kind::text_snapshot
             : low[0] == 'a' ? ScriptToken::Kind::attr_snapshot
                             : ScriptToken::Kind::png_snapshot;
    if (t.path.empty()) return fail("snapshot token without a path: " + shown(t.source));
    return std::optional(std::move(t));
  }
  if (auto keys = named_key(word)) {
    t.keys = *keys;
    return std::optional(std::move(t));
  }
  bool bad_position = false;
  if (auto click = click_token(word, bad_position)) {
    // click_token leaves source empty, so the text is handed over before t is replaced.
    click->source = std::move(t.source);
    t = std::move(*click);
    return std::optional(std::move(t));
  }
  if (bad_position) return fail("bad click position (COL,ROW on the screen): " + shown(t.source));
  std::size_t pos = 0;
  const char32_t cp = next_utf8(word, pos);
  // The word must be exactly one character, and not a control code, with a place in CP437: "x" is
  // typed, while "xy" fails as an unknown token.
  if (pos == word.size() && cp >= 0x20) {
    if (const auto byte = unicode_to_cp437(cp)) {
      t.keys = {*byte};
      return std::optional(std::move(t));
    }
  }
  return fail("unknown script token: " + shown(t.source));
}

Result<std::vector<ScriptToken>> parse_script(std::string_view s) {
  std::vector<ScriptToken> tokens;
  std::size_t i = 0;
  for (;;) {
    auto token = read_script_token(s, i);
    if (!token) return fail(token.error());
    // An empty optional marks the end of the text, not an error.
    if (!token->has_value()) return tokens;
    tokens.push_back(std::move(**token));
  }
}

ScriptReader::ScriptReader(std::string utf8) : text_(std::move(utf8)) {
  // The check uses its own position, so at_ stays at 0 and next() starts from the first token. The
  // tokens are dropped as they are read.
  std::size_t i = 0;
  for (;;) {
    const auto token = read_script_token(text_, i);
    if (!token) error_ = token.error();
    if (!token || !token->has_value()) return;
  }
}

// Trailing blanks and comments count as the end, and so does a script that failed its check.
bool ScriptReader::at_end() const { return !ok() || skip_blanks(text_, at_) >= text_.size(); }

bool ScriptReader::next(ScriptToken& token) {
  if (!ok()) return false;
  // Reading moves at_ past the token, so each call continues where the last one stopped.
  auto read = read_script_token(text_, at_);
  if (!read || !read->has_value()) return false;
  token = std::move(**read);
  return true;
}

}  // namespace velmo::platform
