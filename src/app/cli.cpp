#include "app/cli.h"

#include <cctype>

#include "astro/calendar.h"

namespace velmo::app {

const char* usage_text() {
  return "usage: velmoraati [--device window|terminal|headless] [--now YYYY-MM-DDTHH:MM]\n"
         "                  [--graphics vga|ega|herc|none] [--keys TOKENS | --script FILE]\n"
         "       velmoraati --help | --version\n"
         "exit status: 0 done; 1 the device cannot start; 2 bad arguments, script or token;\n"
         "             3 the script ran out; 4 a snapshot (or this text) could not be written\n";
}

std::optional<platform::LocalDateTime> parse_now(const std::string& s) {
  // YYYY-MM-DDTHH:MM exactly.
  if (s.size() != 16 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':') return std::nullopt;
  for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u, 11u, 12u, 14u, 15u})
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return std::nullopt;
  const auto num = [&](std::size_t at, std::size_t n) { return std::stoi(s.substr(at, n)); };
  platform::LocalDateTime t{num(0, 4), num(5, 2), num(8, 2), num(11, 2), num(14, 2)};
  // The program's own calendar: every fourth year is a leap year, 1900 included.
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.hour > 23 || t.minute > 59) return std::nullopt;
  if (t.day > astro::days_in_month(t.month, t.year)) return std::nullopt;
  return t;
}

ParseResult parse_command_line(const std::vector<std::string>& args) {
  ParseResult r;
  auto fail = [&](const std::string& msg) {
    r.error = msg;
    return r;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      r.line.help = true;
    } else if (a == "--version") {
      r.line.version = true;
    } else if (a == "--device") {
      if (!value(v)) return fail("--device needs a value");
      if (v == "window") r.line.device = DeviceKind::window;
      else if (v == "terminal") r.line.device = DeviceKind::terminal;
      else if (v == "headless") r.line.device = DeviceKind::headless;
      else return fail("unknown device: " + v);
    } else if (a == "--now") {
      if (!value(v)) return fail("--now needs a value");
      r.line.now = parse_now(v);
      if (!r.line.now) return fail("malformed --now (want YYYY-MM-DDTHH:MM): " + v);
      // Every view and dialog works in 1900-2099; a moment outside could not even be corrected.
      if (r.line.now->year < 1900 || r.line.now->year > 2099) return fail("--now must lie in 1900-2099: " + v);
    } else if (a == "--graphics") {
      if (!value(v)) return fail("--graphics needs a value");
      const auto mode = platform::parse_graphics_mode(v);
      if (!mode) return fail("unknown graphics adapter: " + v);
      r.line.graphics = *mode;
    } else if (a == "--keys") {
      if (!value(v)) return fail("--keys needs a value");
      r.line.keys = v;
    } else if (a == "--script") {
      if (!value(v)) return fail("--script needs a value");
      r.line.script = v;
    } else {
      return fail("unknown option: " + a);
    }
  }
  if (r.line.keys && r.line.script) return fail("--keys and --script cannot be used together");
  if ((r.line.keys || r.line.script) && r.line.device != DeviceKind::headless &&
      r.line.device != DeviceKind::automatic)
    return fail("--keys and --script need --device headless");
  if (r.line.keys || r.line.script) r.line.device = DeviceKind::headless;
  return r;
}

}  // namespace velmo::app
