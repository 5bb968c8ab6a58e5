/*
 * Runs the whole program on scripted input and reports a rule it broke. The tokens go through a
 * device that tests the rules at idle polls and throws RuleBroken, which passes out through the
 * program's own loop and becomes the violation text. When the tokens run out the program is ended
 * with status 3, and an end by ProgramExit is judged by its status. The device has to be told its
 * console and program before the program starts, since the checks read both through pointers that
 * begin as null.
 */
#include "support/checked_run.h"

#include <deque>
#include <utility>

#include "astro/text_helpers.h"
#include "devices/headless/headless_device.h"
#include "dialogs/entries.h"
#include "platform/console.h"
#include "shell/main_loop.h"
#include "shell/main_menu.h"
#include "shell/startup.h"
#include "shell/state.h"

namespace velmo::testing {
namespace {

struct RuleBroken {
  std::string what;
};

// A headless device that checks the rules whenever the program waits for input (the
// write counts only grow, so none is missed between), counts the polls in between, and
// ends the program quietly when its tokens run out.
class CheckedDevice : public platform::HeadlessDevice {
 public:
  CheckedDevice(const std::vector<platform::ScriptToken>& tokens, std::uint64_t poll_bound)
      : tokens_(tokens.begin(), tokens.end()), poll_bound_(poll_bound) {}

  std::uint64_t graphics_idles = 0;
  std::uint64_t main_menu_idles = 0;

  void watch(const platform::Console& console, const shell::Program& program) {
    console_ = &console;
    program_ = &program;
  }

  void pump(platform::Input&) override {
    // Each idle sets the count back to 0, so only an unbroken run of polls trips it: with a bound
    // of 3, the fourth poll in a row throws.
    if (++polls_since_idle_ > poll_bound_)
      broken("the program polled " + std::to_string(poll_bound_) + " times without waiting for input");
  }

  void idle(platform::Console& console) override {
    polls_since_idle_ = 0;
    check_writes();
    if (console.graphics()) ++graphics_idles;
    if (program_->main_menu.choosing()) {
      ++main_menu_idles;
      const std::string fault = observer_fault(program_->model.observer);
      if (!fault.empty()) broken("the main menu waits with " + fault);
    }
    // This must leave by an exception, which run_checked catches as ProgramExit: front() on an
    // empty deque would be undefined.
    if (tokens_.empty()) console.exit_program(3);
    platform::ScriptToken token = std::move(tokens_.front());
    tokens_.pop_front();
    // Wrapped only now because the result depends on the screen shown at this idle; that is also
    // why the tokens wait in tokens_ and reach the base class one at a time.
    if (token.at) token.at = onto_screen(console, *token.at);
    add_tokens({token});
    HeadlessDevice::idle(console);
  }

  // Also after the program ended; the counts take in the graphics screens closed.
  void check_writes() const {
    if (console_->screen().outside_writes() != 0) broken("a text write outside the 80x25 cells");
    if (console_->outside_graphics_aims() != 0) broken("a drawing aimed outside the graphics mode");
  }

 private:
  [[noreturn]] void broken(const std::string& what) const {
    throw RuleBroken{what + " (after " + std::to_string(idle_count()) + " tokens)"};
  }

  // A click position wrapped onto the screen shown now, text cells or pixels.
  static std::pair<int, int> onto_screen(const platform::Console& console, std::pair<int, int> at) {
    // Pixels count from 0, so max_x() + 1 is the width: with max_x() 639, x 700 lands on 60.
    if (const platform::GraphicsSurface* g = console.graphics())
      return {at.first % (g->max_x() + 1), at.second % (g->max_y() + 1)};
    constexpr int kColumns = platform::TextScreen::kColumns, kRows = platform::TextScreen::kRows;
    // Cells count from 1, so the value is shifted down, wrapped and shifted back: of 80 columns,
    // 80 stays 80, 81 becomes 1 and 0 becomes 80.
    return {(at.first + kColumns - 1) % kColumns + 1, (at.second + kRows - 1) % kRows + 1};
  }

  std::deque<platform::ScriptToken> tokens_;
  std::uint64_t poll_bound_;
  std::uint64_t polls_since_idle_ = 0;
  const platform::Console* console_ = nullptr;
  const shell::Program* program_ = nullptr;
};

std::string field(const char* name, const std::string& cp437) { return std::string(name) + " " + cp437; }

// The check accepted the text as want.
template <class T>
bool accepted_as(const dialogs::Checked<T>& c, const T& want) {
  // The test of c comes first, so a refused text is never dereferenced.
  return c && *c == want;
}

}  // namespace

// Each field is written out by its template and read back by its check. A field fails when it is
// refused and also when it reads back as another value, so a rounding or a swapped part shows too.
std::string observer_fault(const astro::Observer& o) {
  using namespace dialogs;
  const std::string date = date_template(o);
  if (!accepted_as(check_date(date), DateEntry{o.day, o.month, o.year})) return field("date", date);
  const std::string time = time_template(o);
  if (!accepted_as(check_time(time), TimeEntry{o.hour, o.minute})) return field("time", time);
  const std::string zone = zone_template(astro::sign_char(o.zone), o.zone);
  if (!accepted_as(check_zone(zone), o.zone)) return field("zone", zone);
  const std::string lat = latitude_template(o);
  if (!accepted_as(check_latitude(lat), AngleEntry{o.lat_deg, o.lat_min})) return field("latitude", lat);
  const std::string lon = longitude_template(o);
  if (!accepted_as(check_longitude(lon), AngleEntry{o.lon_deg, o.lon_min})) return field("longitude", lon);
  // The place is tested for length alone: 14 bytes pass, 15 are a fault, and an empty name passes.
  if (o.place_name.size() > 14) return field("place", o.place_name);
  return {};
}

CheckedRun run_checked(const std::vector<platform::ScriptToken>& tokens, const CheckedRunOptions& options) {
  CheckedRun run;
  // The whole list is looked through before anything runs, so a refused list leaves every count at
  // 0 and the status at its default.
  for (const platform::ScriptToken& t : tokens) {
    if (t.kind != platform::ScriptToken::Kind::keys && t.kind != platform::ScriptToken::Kind::click) {
      run.violation = "a snapshot token: " + t.source;
      return run;
    }
  }
  CheckedDevice device(tokens, options.poll_bound);
  platform::Console console(device, options.adapter);
  console.set_fixed_now(options.now);
  shell::Program program(console);
  program.help_dirs = {options.help_dir};
  device.watch(console, program);
  // The inner try turns the program's exit into a status; the outer one takes RuleBroken both from
  // the running program and from the last check_writes, which follows the exit.
  try {
    try {
      shell::start_up(program);
      shell::main_loop(program);
    } catch (const platform::ProgramExit& e) {
      run.status = e.status;
      if (e.status == 0 && program.last_choice != shell::code::quit)
        run.violation = "the program ended with status 0 without \"V\xC3\x84LJA\"";
      else if (e.status != 0 && e.status != 3)
        run.violation = "the program ended with status " + std::to_string(e.status);
    }
    device.check_writes();
  } catch (const RuleBroken& b) {
    run.violation = b.what;
  }
  // Filled in after a violation as well, so the counts tell how far the run got.
  run.idles = static_cast<std::uint64_t>(device.idle_count());
  run.graphics_idles = device.graphics_idles;
  run.main_menu_idles = device.main_menu_idles;
  if (options.keep_final_screen) run.final_screen = console.screen().to_utf8() + console.screen().attributes_hex();
  return run;
}

}  // namespace velmo::testing
