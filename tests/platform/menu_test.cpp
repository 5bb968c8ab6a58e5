// The main menu's windows as the kit draws them, and the keys of choose.
#include <gtest/gtest.h>

#include "menu_fixture.h"
#include "platform/cp437.h"

namespace velmo::testing {
namespace {

using platform::MenuChoice;

std::string same_attr(const std::string& hex, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += (i ? " " : "") + hex;
  return out;
}

TEST(MenuLayout, RootSitsAtColumns6To25Rows4To11WithShadowAndTitleLine) {
  MenuBench b(build_main_menu);
  ASSERT_EQ(b.choose("").key, kRanOut);
  const auto& s = b.screen();
  EXPECT_EQ(cells(s, 4, 5, 27), "░╔" + rep("═", 18) + "╗░░");
  EXPECT_EQ(cells(s, 5, 6, 25), "║ VELMORAATI       ║");
  EXPECT_EQ(cells(s, 6, 6, 25), "║ MURSELOKANTIV    ║");
  EXPECT_EQ(cells(s, 9, 6, 25), "║ UUED LÄHTEANDMED ║");
  EXPECT_EQ(cells(s, 10, 6, 25), "║ VÄLJA            ║");
  EXPECT_EQ(cells(s, 11, 6, 25), "╚" + rep("═", 18) + "╝");
  // Shadow: a column right of rows 5-11 and a row of half blocks below, one cell out.
  for (int r = 5; r <= 11; ++r) EXPECT_EQ(cells(s, r, 26, 27), "█░") << "row " << r;
  EXPECT_EQ(cells(s, 12, 5, 27), "░░" + rep("▀", 20) + "░");
  EXPECT_EQ(attrs(s, 12, 7, 26), same_attr("00", 20));
  EXPECT_EQ(attrs(s, 5, 26, 26), "00");
  EXPECT_EQ(cells(s, 13, 5, 27), rep("░", 23));
  // The current item is a bar of the current colour between the frame sides.
  EXPECT_EQ(attrs(s, 5, 6, 25), "55 " + same_attr("0D", 18) + " 55");
  EXPECT_EQ(attrs(s, 6, 6, 25), "55 " + same_attr("5F", 18) + " 55");
  EXPECT_EQ(attrs(s, 4, 6, 25), same_attr("55", 20));
  // Help line: the whole of row 1.
  EXPECT_EQ(row_utf8(s, 1), kTitleLine);
  EXPECT_EQ(attrs(s, 1, 1, 80), same_attr("70", 80));
}

// One item row of a framed window: side, space, text, spaces to the inner width, side.
std::string item_row(const std::string& cp437_text, int inner_width) {
  return platform::cp437_to_utf8("\xBA" + padded(" " + cp437_text, static_cast<std::size_t>(inner_width)) + "\xBA");
}

TEST(MenuLayout, OptionsWindowIsColumns34To77Rows6To20WithoutShadow) {
  MenuBench b(build_main_menu);
  ASSERT_EQ(b.choose("U").key, kRanOut);
  const auto& s = b.screen();
  EXPECT_EQ(cells(s, 6, 33, 78), "░╔" + rep("═", 42) + "╗░");
  EXPECT_EQ(cells(s, 7, 34, 77), "║ AEG:           R 14.06.1996  22:30 GMT+3 ║");
  EXPECT_EQ(cells(s, 8, 34, 77), "║ KOHT:            TARTU  58°23'N  26°45'E ║");
  EXPECT_EQ(cells(s, 9, 34, 77), "║" + std::string(42, ' ') + "║");  // row 3 stays empty
  EXPECT_EQ(cells(s, 10, 34, 77), "║ TÄHED:                    heleduseni 3.5 ║");
  EXPECT_EQ(cells(s, 15, 34, 77), "║ TÄHTKUJUDE NIMED:          mitte näidata ║");
  EXPECT_EQ(cells(s, 16, 34, 77), "║ MõTTELISED JOONED:               näidata ║");
  EXPECT_EQ(cells(s, 17, 34, 77), "║ PLANEEDID PÄEVAL:          mitte näidata ║");
  EXPECT_EQ(cells(s, 18, 34, 77), "║ TÄHED PÄEVAL:              mitte näidata ║");
  EXPECT_EQ(cells(s, 19, 34, 77), item_row(std::string(17, ' ') + "K\x93IK OK", 42));
  EXPECT_EQ(cells(s, 20, 33, 78), "░╚" + rep("═", 42) + "╝░");
  for (int r = 7; r <= 21; ++r) EXPECT_EQ(cells(s, r, 78, 78), "░") << "row " << r;
  EXPECT_EQ(cells(s, 21, 33, 78), rep("░", 46));
  EXPECT_EQ(attrs(s, 7, 34, 77), "00 " + same_attr("05", 42) + " 00");
  EXPECT_EQ(attrs(s, 9, 35, 76), same_attr("07", 42));
  // The root stays drawn with its opening item current.
  EXPECT_EQ(attrs(s, 9, 7, 24), same_attr("0D", 18));
  EXPECT_EQ(attrs(s, 5, 7, 24), same_attr("5F", 18));
}

TEST(MenuLayout, PlaceWindowIsColumns44To72Rows9To12WithCentredTitle) {
  MenuBench b(build_main_menu);
  ASSERT_EQ(b.choose("U K").key, kRanOut);
  const auto& s = b.screen();
  EXPECT_EQ(cells(s, 9, 44, 72), "╔" + rep("═", 8) + "KOHA VALIK:" + rep("═", 8) + "╗");
  EXPECT_EQ(attrs(s, 9, 52, 64), "33 " + same_attr("3F", 11) + " 33");
  EXPECT_EQ(cells(s, 10, 44, 72), "║ Koordinaatide järgi       ║");
  EXPECT_EQ(cells(s, 11, 44, 72), "║ Etteantud linnade hulgast ║");
  EXPECT_EQ(cells(s, 12, 44, 72), "╚" + rep("═", 27) + "╝");
  EXPECT_EQ(attrs(s, 10, 45, 71), same_attr("0B", 27));
  EXPECT_EQ(attrs(s, 11, 45, 71), same_attr("3F", 27));
  // Shadow over the options window: column 73 rows 10-12, row 13 columns 45-73.
  EXPECT_EQ(cells(s, 9, 73, 73), " ");
  for (int r = 10; r <= 12; ++r) EXPECT_EQ(cells(s, r, 73, 73), "█") << "row " << r;
  EXPECT_EQ(cells(s, 13, 44, 74), "V" + rep("▀", 29) + "t");  // "MUUD TAEVAKEHAD: ... näidata" around it
  EXPECT_EQ(attrs(s, 13, 45, 73), same_attr("00", 29));
}

TEST(MenuLayout, StarLimitWindowIsColumns46To73Rows11To15) {
  MenuBench b(build_main_menu);
  ASSERT_EQ(b.choose("U T").key, kRanOut);
  const auto& s = b.screen();
  EXPECT_EQ(cells(s, 11, 46, 73), "╔" + rep("═", 4) + "TÄHED VELMORAATIL:" + rep("═", 4) + "╗");
  EXPECT_EQ(cells(s, 12, 46, 73), item_row(" n\x84idata heleduseni 3.5", 26));
  EXPECT_EQ(cells(s, 13, 46, 73), item_row(" n\x84idata heleduseni 1.5", 26));
  EXPECT_EQ(cells(s, 14, 46, 73), item_row(" mitte n\x84idata", 26));
  EXPECT_EQ(cells(s, 15, 46, 73), "╚" + rep("═", 26) + "╝");
  EXPECT_EQ(attrs(s, 12, 47, 72), same_attr("0B", 26));
  EXPECT_EQ(cells(s, 11, 74, 74), "t");  // the options text beside the top row is not shadowed
  for (int r = 12; r <= 15; ++r) EXPECT_EQ(cells(s, r, 74, 74), "█") << "row " << r;
  EXPECT_EQ(cells(s, 16, 46, 75), " " + rep("▀", 28) + "a");
}

TEST(MenuLayout, FramelessWindowShowsOnlyItsItemRowsPaddedToTheLongest) {
  MenuBench b(build_first_help_menu);
  const std::string bare = b.screen().to_utf8();
  b.menu.select(51);
  ASSERT_EQ(b.choose("").key, kRanOut);
  const auto& s = b.screen();
  // Item row r on screen row 17 + r, from column 42 without an added space, 34 columns wide.
  EXPECT_EQ(cells(s, 18, 41, 76), "░ ÜLDIST KASUTAMISJUHENDIT         ░");
  EXPECT_EQ(cells(s, 21, 41, 76), "░ TAEVAKEHADE LIIKUMISE SÜSTEEMIST ░");
  EXPECT_EQ(attrs(s, 18, 42, 75), same_attr("50", 34));
  EXPECT_EQ(attrs(s, 21, 42, 75), same_attr("0F", 34));
  for (int r : {17, 19, 20, 22}) EXPECT_EQ(cells(s, r, 41, 76), rep("░", 36)) << "row " << r;
  // No frame, no shadow; the help line is row 25.
  EXPECT_EQ(row_utf8(s, 1), rep("░", 80));
  EXPECT_EQ(row_utf8(s, 25), platform::cp437_to_utf8(kReturnBar) + " ");
  EXPECT_EQ(attrs(s, 25, 1, 80), same_attr("08", 80));
  // The marks are on the leading spaces: no letter chooses; Down and Enter do.
  EXPECT_EQ(b.choose("\"U\" t Down Enter").code, 52);
  EXPECT_EQ(b.choose("LeftClick@75,18").code, 51);  // the padding belongs to the item
  b.menu.erase_all(false);
  EXPECT_EQ(b.screen().to_utf8(), bare);
}

struct KeyCase {
  const char* script;
  MenuChoice expected;
};

class MenuKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(MenuKeys, EndTheChoiceWithTheExpectedCodeAndKey) {
  MenuBench b(build_main_menu);
  const MenuChoice got = b.choose(GetParam().script);
  EXPECT_EQ(got.code, GetParam().expected.code);
  EXPECT_EQ(got.key, GetParam().expected.key);
}

INSTANTIATE_TEST_SUITE_P(
    MainMenu, MenuKeys,
    ::testing::Values(KeyCase{"Enter", {1, 13}}, KeyCase{"Down Down Enter", {3, 13}},
                      KeyCase{"Up Enter", {6, 13}},        // wraps to the last item
                      KeyCase{"End Down Enter", {1, 13}},  // and back to the first
                      KeyCase{"Ctrl+X Ctrl+Z Enter", {3, 13}}, KeyCase{"End Ctrl+E Ctrl+W Enter", {4, 13}},
                      KeyCase{"Down Down Home Enter", {1, 13}}, KeyCase{"End Enter", {6, 13}},
                      KeyCase{"Ctrl+Q c Enter", {6, 13}}, KeyCase{"End Ctrl+Q R Enter", {1, 13}},
                      KeyCase{"Ctrl+Q x Down Enter", {2, 13}},  // an unknown second key is dropped
                      KeyCase{"v", {1, 13}},                    // VELMORAATI and VÄLJA: the first wins
                      KeyCase{"T", {3, 13}}, KeyCase{"s", {4, 13}}, KeyCase{"z Enter", {1, 13}},  // no item marked z
                      KeyCase{"Esc", {1, 27}}, KeyCase{"Down RightClick", {2, 238}},
                      KeyCase{"F1 BothClick Down Enter", {2, 13}},
                      KeyCase{"U Enter", {10, 13}},                   // an item with a window opens it
                      KeyCase{"End Up Right Enter", {10, 13}},        // Right opens the current item's window
                      KeyCase{"U Right Down Enter Enter", {12, 13}},  // Right on an item without a window: nothing
                      KeyCase{"U Down Right Down Enter", {7, 13}}, KeyCase{"U Up Enter", {39, 13}},
                      KeyCase{"U m", {17, 13}}, KeyCase{"U P", {15, 13}},
                      KeyCase{"U Esc Esc", {5, 27}},  // Esc closes the options window, then ends
                      KeyCase{"U RightClick RightClick", {5, 238}},
                      KeyCase{"U K Esc Up Enter", {10, 13}},  // Esc in the place window: back in options
                      KeyCase{"U T n", {44, 13}},             // both "näidata" items: the first match
                      KeyCase{"U T N", {44, 13}}, KeyCase{"U T m", {40, 13}},
                      KeyCase{"U T Down Down Down Down Enter", {42, 13}}, KeyCase{"U T Esc Esc Down Enter", {6, 13}},
                      KeyCase{"U LeftClick@40,19", {39, 13}},       // a click on an item of the innermost window
                      KeyCase{"U LeftClick@10,5 Enter", {10, 13}},  // a click on the root: nothing
                      KeyCase{"U LeftClick@34,7 LeftClick@50,9 Enter", {10, 13}},  // the frame, the empty row
                      KeyCase{"U LeftClick@36,8 LeftClick@71,11", {7, 13}}));

TEST(MenuKeys, MarkedLettersFoldCp437CaseAndSpacesMarkNothing) {
  Harness h;
  platform::Menu m(h.console);
  m.open_window(2, 2, 1, platform::Orientation::vertical, kDoubleFrame, kRootColours, "");
  m.add_item(" blank mark", 1, 1, 1, "");
  m.add_item(
      "\x8E"
      "ike",
      2, 1, 2, "");  // Äike
  m.add_item(
      "\x94"
      "ine",
      3, 1, 3, "");  // öine
  m.add_item(
      "\x81"
      "rgas",
      4, 1, 4, "");  // ürgas
  m.add_item(
      "\x93"
      "htu",
      5, 1, 5, "");  // õhtu: õ is one byte in both cases
  m.close_window();
  const std::pair<const char*, int> cases[] = {{"ä", 2}, {"Ä", 2}, {"Ö", 3}, {"ö", 3},
                                               {"Ü", 4}, {"ü", 4}, {"õ", 5}, {"Õ", 5}};
  for (const auto& [key, code] : cases) {
    h.script(key);
    MenuChoice c;
    ASSERT_EQ(h.run([&] { c = m.choose(); }), -1) << key;
    EXPECT_EQ(c.code, code) << key;
    EXPECT_EQ(c.key, 13) << key;
  }
  h.script("Space Up Enter");  // the space does not choose the first item
  MenuChoice c;
  ASSERT_EQ(h.run([&] { c = m.choose(); }), -1);
  EXPECT_EQ(c.code, 4);
}

TEST(MenuKeys, F1AndABothButtonClickLeaveTheScreenAndStateAlone) {
  MenuBench b(build_main_menu);
  ASSERT_EQ(b.choose("U Down").key, kRanOut);
  const std::string text = b.screen().to_utf8(), attr = b.screen().attributes_hex();
  ASSERT_EQ(b.choose("F1 BothClick@40,8").key, kRanOut);
  EXPECT_EQ(b.screen().to_utf8(), text);
  EXPECT_EQ(b.screen().attributes_hex(), attr);
  EXPECT_EQ(b.menu.open_count(), 2);
  EXPECT_EQ(b.menu.current_code(), 9);
}

// The action of a chosen item runs with the menu still on screen: it shows that item current.
TEST(MenuKeys, ALetterOrAClickShowsTheChosenItemCurrentWhenTheChoiceEnds) {
  MenuBench b(build_main_menu);
  ASSERT_EQ(b.choose("U Down").key, kRanOut);  // the place line current
  const MenuChoice by_letter = b.choose("a");
  EXPECT_EQ(by_letter.code, 10);
  EXPECT_EQ(attrs(b.screen(), 7, 36, 37), "05 05");
  EXPECT_EQ(attrs(b.screen(), 8, 36, 37), "07 07");
  const MenuChoice by_click = b.choose("LeftClick@50,11");
  EXPECT_EQ(by_click.code, 15);
  EXPECT_EQ(attrs(b.screen(), 11, 36, 37), "05 05");
  EXPECT_EQ(attrs(b.screen(), 7, 36, 37), "07 07");
}

}  // namespace
}  // namespace velmo::testing
