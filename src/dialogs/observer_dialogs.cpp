#include "dialogs/observer_dialogs.h"

namespace velmo::dialogs {

void date_time_dialog(shell::Program&) {}
void coordinates_dialog(shell::Program&) {}
bool zone_dialog(shell::Program&, bool) { return false; }
bool year_dialog(shell::Program& p) {
  p.saved_moment = {p.observer.day, p.observer.month, p.observer.year, p.observer.hour, p.observer.minute};
  return false;
}
void clear_dialog_area(platform::TextScreen&) {}

}  // namespace velmo::dialogs
