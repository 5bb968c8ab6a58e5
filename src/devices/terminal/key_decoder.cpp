#include "devices/terminal/key_decoder.h"

#include "platform/cp437.h"
#include "platform/input.h"

namespace velmo::platform::terminal {
namespace {

constexpr std::uint8_t kEsc = 0x1B;
// A sequence with longer parameters is not a key: it is dropped, and one that
// has not ended after kMaxHeld bytes is dropped without waiting for its end.
constexpr std::size_t kMaxParams = 32;
constexpr std::size_t kMaxHeld = 256;

std::uint8_t byte_at(std::string_view s, std::size_t i) { return static_cast<std::uint8_t>(s[i]); }

TermInput key(std::uint8_t code) { return {TermInput::Kind::key, code}; }
TermInput extended(std::uint8_t scan_code) { return {TermInput::Kind::extended, scan_code}; }
TermInput mouse(MouseButton b, bool pressed, int column, int row) {
  TermInput m;
  m.kind = TermInput::Kind::mouse;
  m.button = b;
  m.pressed = pressed;
  m.column = column;
  m.row = row;
  return m;
}

// The numbers of a parameter string "1;5" (empty fields are 0).
std::vector<int> numbers_of(std::string_view params) {
  std::vector<int> n(1, 0);
  for (char c : params) {
    if (c == ';') {
      n.push_back(0);
    } else if (c >= '0' && c <= '9') {
      if (n.back() < 100000) n.back() = n.back() * 10 + (c - '0');
    }
  }
  return n;
}

// A mouse report: b is the button byte (0 left, 1 middle, 2 right, 3 release
// in the old protocol; +32 motion, +64 wheel; +4/8/16 modifiers).
// A report of no cell (a column or row before the first) is no click either.
void add_mouse(int b, int column, int row, bool release, std::vector<TermInput>& out) {
  if (b & (32 | 64)) return;  // motion and the wheel are no clicks
  if (column < 1 || row < 1) return;
  switch (b & 3) {
    case 0:
      out.push_back(mouse(MouseButton::left, !release, column, row));
      break;
    case 2:
      out.push_back(mouse(MouseButton::right, !release, column, row));
      break;
    case 3:  // the old protocol's release does not say which button
      out.push_back(mouse(MouseButton::left, false, column, row));
      out.push_back(mouse(MouseButton::right, false, column, row));
      break;
    default:
      break;
  }
}

std::optional<std::uint8_t> tilde_key(int n) {
  switch (n) {
    case 1:
    case 7:
      return scan::home;
    case 2:
      return scan::ins;
    case 3:
      return scan::del;
    case 4:
    case 8:
      return scan::end;
    case 5:
      return scan::pgup;
    case 6:
      return scan::pgdn;
    default:
      break;
  }
  if (n >= 11 && n <= 15) return static_cast<std::uint8_t>(scan::f1 + (n - 11));
  if (n >= 17 && n <= 21) return static_cast<std::uint8_t>(scan::f1 + 5 + (n - 17));
  return std::nullopt;
}

std::optional<std::uint8_t> letter_key(char final) {
  switch (final) {
    case 'A':
      return scan::up;
    case 'B':
      return scan::down;
    case 'C':
      return scan::right;
    case 'D':
      return scan::left;
    case 'H':
      return scan::home;
    case 'F':
      return scan::end;
    case 'P':
      return scan::f1;
    case 'Q':
      return static_cast<std::uint8_t>(scan::f1 + 1);
    case 'R':
      return static_cast<std::uint8_t>(scan::f1 + 2);
    case 'S':
      return static_cast<std::uint8_t>(scan::f1 + 3);
    default:
      return std::nullopt;
  }
}

// A complete control sequence ESC [ params final.
void interpret_csi(std::string_view params, char final, std::vector<TermInput>& out) {
  if (!params.empty() && params[0] == '<') {
    if (final != 'M' && final != 'm') return;
    const std::vector<int> n = numbers_of(params.substr(1));
    if (n.size() >= 3) add_mouse(n[0], n[1], n[2], final == 'm', out);
    return;
  }
  if (!params.empty() && (params[0] == '?' || params[0] == '>' || params[0] == '=')) return;
  if (final == '~') {
    if (auto k = tilde_key(numbers_of(params)[0])) out.push_back(extended(*k));
    return;
  }
  if (final == 'Z') {
    out.push_back(extended(15));  // Shift+Tab
    return;
  }
  // Modifiers ("1;5A") are ignored: the key is the key.
  if (auto k = letter_key(final)) out.push_back(extended(*k));
}

}  // namespace

// Each parse step returns the bytes it used, or 0 when it needs more bytes.
namespace {

std::size_t parse_csi(std::string_view s, bool at_timeout, std::vector<TermInput>& out) {
  if (s.size() < 3) {
    if (!at_timeout) return 0;
    out.push_back(key(kEsc));  // Esc and '[' typed by hand
    out.push_back(key('['));
    return 2;
  }
  if (s[2] == '[') {  // the Linux console's F1..F5: ESC [ [ A..E
    if (s.size() < 4) return at_timeout ? s.size() : 0;
    if (s[3] >= 'A' && s[3] <= 'E') {
      out.push_back(extended(static_cast<std::uint8_t>(scan::f1 + (s[3] - 'A'))));
      return 4;
    }
    return 3;
  }
  if (s[2] == 'M') {  // the old mouse protocol: three bytes follow
    if (s.size() < 6) return at_timeout ? s.size() : 0;
    add_mouse(byte_at(s, 3) - 32, byte_at(s, 4) - 32, byte_at(s, 5) - 32, false, out);
    return 6;
  }
  std::size_t i = 2;
  while (i < s.size() && byte_at(s, i) >= 0x20 && byte_at(s, i) <= 0x3F) ++i;
  if (i == s.size()) return at_timeout || s.size() > kMaxHeld ? s.size() : 0;
  const std::uint8_t final = byte_at(s, i);
  if (final < 0x40 || final > 0x7E) return i;  // broken off: the next byte starts anew
  if (i - 2 <= kMaxParams) interpret_csi(s.substr(2, i - 2), static_cast<char>(final), out);
  return i + 1;
}

std::size_t parse_ss3(std::string_view s, bool at_timeout, std::vector<TermInput>& out) {
  if (s.size() >= 3) {
    if (s[2] == 'M') {  // keypad Enter
      out.push_back(key(key::enter));
      return 3;
    }
    if (auto k = letter_key(s[2])) {
      out.push_back(extended(*k));
      return 3;
    }
  } else if (!at_timeout) {
    return 0;
  }
  out.push_back(key(kEsc));  // Esc and 'O', not a sequence
  out.push_back(key('O'));
  return 2;
}

std::size_t parse_escape(std::string_view s, bool at_timeout, std::vector<TermInput>& out) {
  if (s.size() == 1) {
    if (!at_timeout) return 0;
    out.push_back(key(kEsc));
    return 1;
  }
  if (s[1] == '[') return parse_csi(s, at_timeout, out);
  if (s[1] == 'O') return parse_ss3(s, at_timeout, out);
  // Esc followed by anything else (Alt+key, Esc Esc) is Esc, then that key.
  out.push_back(key(kEsc));
  return 1;
}

std::size_t parse_utf8(std::string_view s, bool at_timeout, std::vector<TermInput>& out) {
  const std::uint8_t b0 = byte_at(s, 0);
  std::size_t len = 0;
  char32_t cp = 0, least = 0;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2, cp = b0 & 0x1F, least = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3, cp = b0 & 0x0F, least = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4, cp = b0 & 0x07, least = 0x10000;
  } else {
    return 1;  // not a lead byte
  }
  for (std::size_t i = 1; i < len; ++i) {
    if (i == s.size()) return at_timeout ? s.size() : 0;
    const std::uint8_t b = byte_at(s, i);
    if ((b & 0xC0) != 0x80) return i;  // broken off: the next byte starts anew
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return len;
  if (auto c = unicode_to_cp437(cp)) out.push_back(key(*c));
  return len;
}

std::size_t parse_one(std::string_view s, bool at_timeout, std::vector<TermInput>& out) {
  const std::uint8_t b = byte_at(s, 0);
  if (b == kEsc) return parse_escape(s, at_timeout, out);
  if (b >= 0x80) return parse_utf8(s, at_timeout, out);
  if (b == 0) return 1;  // Ctrl+Space: a 0 would read as the start of an extended key
  out.push_back(key(b == 0x7F ? 8 : b));
  return 1;
}

}  // namespace

void KeyDecoder::feed(std::string_view bytes, std::uint64_t now_ms, std::vector<TermInput>& out) {
  expire(now_ms, out);
  if (bytes.empty()) return;
  held_.append(bytes);
  last_byte_ms_ = now_ms;
  decode(out, false);
}

void KeyDecoder::expire(std::uint64_t now_ms, std::vector<TermInput>& out) {
  if (!held_.empty() && now_ms - last_byte_ms_ >= kEscTimeoutMs) decode(out, true);
}

std::optional<std::uint64_t> KeyDecoder::deadline_ms() const {
  if (held_.empty()) return std::nullopt;
  return last_byte_ms_ + kEscTimeoutMs;
}

void KeyDecoder::decode(std::vector<TermInput>& out, bool at_timeout) {
  std::size_t pos = 0;
  while (pos < held_.size()) {
    const std::size_t used = parse_one(std::string_view(held_).substr(pos), at_timeout, out);
    if (used == 0) break;
    pos += used;
  }
  held_.erase(0, pos);
}

std::optional<ClickChord::Click> ClickChord::handle(const TermInput& m) {
  if (m.kind != TermInput::Kind::mouse) return std::nullopt;
  const pointer::Button button = m.button == MouseButton::left ? pointer::Button::left : pointer::Button::right;
  if (m.pressed) {
    if (chord_.press(button)) {
      column_ = m.column;
      row_ = m.row;
    }
    return std::nullopt;
  }
  if (const auto word = chord_.release(button)) return Click{*word, column_, row_};
  return std::nullopt;
}

}  // namespace velmo::platform::terminal
