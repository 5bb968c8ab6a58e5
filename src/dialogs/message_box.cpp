#include "dialogs/message_box.h"

namespace velmo::dialogs {

void message_box(platform::Console&, std::string_view) {}
void flush_keys(platform::Console&) {}
void wait_key_or_click(platform::Console&) {}

}  // namespace velmo::dialogs
