/*
 * Fills two vertical menus with topics whose ids the viewer maps to help pages once one is chosen;
 * every item shares the return bar as its help line.
 */
#include "help/help_menus.h"

#include "text/cp437.h"

namespace velmo::help {
namespace {

constexpr platform::MenuColours kColours{0x00, 0x00, 0x0F, 0x50, 0x0F, 0x08, 0x00, 0x00};

struct TopicItem {
  int row;
  std::string_view text;
  int id;
};

// Each item names its own row, so gaps are possible: the first menu uses rows 1 and 4.
void build(platform::Menu& menu, int column, int row, std::initializer_list<TopicItem> items) {
  menu.open_window(column, row, 25, platform::Orientation::vertical, platform::kNoFrame, kColours, "");
  menu.set_style(false, false, false);
  for (const TopicItem& item : items) menu.add_item(item.text, item.row, 1, item.id, kReturnBar);
  menu.close_window();
}

}  // namespace

void build_first_help_menu(platform::Menu& menu) {
  build(menu, 42, 18,
        {{1, " ÜLDIST KASUTAMISJUHENDIT "_cp437, help_id::user_guide},
         {4, " TAEVAKEHADE LIIKUMISE SÜSTEEMIST "_cp437, help_id::sky_motions}});
}

void build_second_help_menu(platform::Menu& menu) {
  // The ids run from 61 to 65 without gaps because the viewer computes the page from the offset:
  // 63 gives page 7.
  build(menu, 16, 20,
        {{1, " TAEVAKOORDINAATIDE SÜSTEEMIST"_cp437, help_id::first_topic + 0},
         {2, " PÄIKESE LIIKUMISEST"_cp437, help_id::first_topic + 1},
         {3, " TÄHTEDE LIIKUMISE SõLTUVUSEST VAATAMISE KOHAST "_cp437, help_id::first_topic + 2},
         {4, " TÄHE VAADELDAVUSE MUUTUMISEST AASTA JOOKSUL"_cp437, help_id::first_topic + 3},
         {5, " KUU LIIKUMISEST JA FAASIDEST", help_id::last_topic}});
}

}  // namespace velmo::help
