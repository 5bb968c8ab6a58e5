#pragma once
#include <string_view>

#include "platform/text_screen.h"

namespace velmo::shell {

// The line on the light-grey bar of row 25; it ends by column 77, where the views' own key rows end.
inline constexpr std::string_view kCreditLine =
    " Taevakaart, taevakalender ja tabelid.    Nooled ja ENTER: vali   ESC: tagasi";

// Black screen, the light-grey bar with the credit line, rows 1-24 of dark-grey shade.
void draw_main_screen(platform::TextScreen& screen);

}  // namespace velmo::shell
