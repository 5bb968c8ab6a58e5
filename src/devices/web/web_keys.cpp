#include "devices/web/web_keys.h"

#include <array>

#include "platform/cp437.h"
#include "platform/keys.h"

namespace velmo::platform::web {
namespace {

struct Named {
  std::string_view key;
  std::uint8_t code;  // the key code, or key::extended
  std::uint8_t scan;
};

// Names of KeyboardEvent.key, with the older names some browsers still send.
constexpr std::array<Named, 21> kNamed = {{
    {"Enter", key::enter, 0},    {"Escape", key::esc, 0},
    {"Esc", key::esc, 0},        {"Backspace", key::backspace, 0},
    {"Tab", key::tab, 0},        {"ArrowUp", 0, scan::up},
    {"Up", 0, scan::up},         {"ArrowDown", 0, scan::down},
    {"Down", 0, scan::down},     {"ArrowLeft", 0, scan::left},
    {"Left", 0, scan::left},     {"ArrowRight", 0, scan::right},
    {"Right", 0, scan::right},   {"Home", 0, scan::home},
    {"End", 0, scan::end},       {"PageUp", 0, scan::pgup},
    {"PageDown", 0, scan::pgdn}, {"Insert", 0, scan::ins},
    {"Delete", 0, scan::del},    {"Del", 0, scan::del},
    {"Spacebar", key::space, 0},
}};

std::vector<std::uint8_t> extended(std::uint8_t s) { return {key::extended, s}; }

// F1..F10 as scan codes; anything else (F11, F12, F13...) gives nothing.
std::vector<std::uint8_t> function_key(std::string_view name) {
  if (name.size() < 2 || name.size() > 3 || name[0] != 'F') return {};
  int n = 0;
  for (char c : name.substr(1)) {
    if (c < '0' || c > '9') return {};
    n = n * 10 + (c - '0');
  }
  if (n < 1 || n > 10 || name[1] == '0') return {};
  return extended(static_cast<std::uint8_t>(scan::f1 + n - 1));
}

}  // namespace

std::vector<std::uint8_t> map_key(std::string_view name, KeyMods mods) {
  for (const Named& n : kNamed) {
    if (n.key != name) continue;
    if (n.code) return {n.code};
    return extended(n.scan);
  }
  if (name.empty()) return {};
  std::size_t pos = 0;
  const char32_t c = next_utf8(name, pos);
  if (pos != name.size()) return function_key(name);  // a name, not one character

  const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  // Ctrl+Alt is AltGr on some systems: it types the character.
  if (mods.ctrl && !mods.alt) {
    if (letter) return {key::ctrl(static_cast<char>(c & ~0x20))};
    return {};
  }
  // Alt or the command key with a plain letter or digit is a browser shortcut.
  if ((mods.alt && !mods.ctrl) || mods.meta) {
    if (c < 0x80) return {};
  }
  if (const auto b = unicode_to_cp437(c)) return {*b};
  return {};
}

}  // namespace velmo::platform::web
