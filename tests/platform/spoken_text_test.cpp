/*
 * Checks what can be read from a text screen as plain UTF-8: the words of each row, and the name
 * of the item a menu has in focus. The first test writes CP437 bytes straight to a screen, while
 * the second runs choose on a harness whose bursts read the focus between keys.
 */
#include "platform/spoken_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_fixture.h"
#include "platform/keys.h"
#include "platform/menu.h"
#include "support/bursts.h"
#include "support/harness.h"

namespace velmo::platform {
namespace {

using testing::Harness;

TEST(SpokenText, RowsLeaveOutFramesShadesAndBlocksAndSpeakCp437AsUtf8) {
  TextScreen s;
  testing::shade_screen(s);
  s.cursor_to(1, 1);
  s.write(
      "\xC9\xCD\xCD\xBB  AEG:      21. M\x84rts   \xDB\xB2 58\xF8"
      "23'pl \xFF\xFF x");
  const std::vector<std::string> rows = spoken_rows(s);
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[0], "AEG: 21. Märts 58°23'pl x");
  EXPECT_EQ(rows[1], "");   // all shade
  EXPECT_EQ(rows[24], "");  // a bar of spaces
}

TEST(SpokenText, AMenuNamesItsCurrentItemWhileChoosingAndNothingAfter) {
  Harness h;
  testing::shade_screen(h.console.screen());
  Menu m(h.console);
  testing::build_main_menu(m);
  std::vector<std::string> named;
  // Each burst notes the focus before pushing its key, so a name shows the state the previous key
  // left. Two Downs lead from item 1 to item 3, which Enter chooses.
  const auto down_after_noting = [&](platform::Input& in) {
    named.push_back(spoken_focus(h.console.screen()));
    in.push_char(key::extended);
    in.push_char(scan::down);
  };
  h.device.bursts = {down_after_noting, down_after_noting, [&](platform::Input& in) {
                       named.push_back(spoken_focus(h.console.screen()));
                       in.push_char(key::enter);
                     }};
  MenuChoice c;
  ASSERT_EQ(h.run([&] { c = m.choose(); }), -1);
  EXPECT_EQ(c.code, 3);
  EXPECT_EQ(named, (std::vector<std::string>{"VELMORAATI", "MURSELOKANTIV", "TABELID"}));
  EXPECT_EQ(h.console.screen().focus(), Focus{});
  EXPECT_EQ(spoken_focus(h.console.screen()), "");
}

}  // namespace
}  // namespace velmo::platform
