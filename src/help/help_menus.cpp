#include "help/help_menus.h"

namespace velmo::help {
namespace {

constexpr std::string_view kNoFrame = "\xff\xff\xff\xff\xff\xff";
constexpr platform::MenuColours kColours{0x00, 0x00, 0x0F, 0x50, 0x0F, 0x08, 0x00, 0x00};

struct TopicItem {
  int row;
  std::string_view text;
  int id;
};

void build(platform::Menu& menu, int column, int row, std::initializer_list<TopicItem> items) {
  menu.open_window(column, row, 25, platform::Orientation::vertical, kNoFrame, kColours, "");
  menu.set_style(false, false, false);
  for (const TopicItem& item : items) menu.add_item(item.text, item.row, 1, item.id, kReturnBar);
  menu.close_window();
}

}  // namespace

void build_first_help_menu(platform::Menu& menu) {
  build(menu, 42, 18,
        {{1, " \x9a" "LDIST KASUTAMISJUHENDIT ", help_id::user_guide},
         {4, " TAEVAKEHADE LIIKUMISE S\x9aSTEEMIST ", help_id::sky_motions}});
}

void build_second_help_menu(platform::Menu& menu) {
  build(menu, 16, 20,
        {{1, " TAEVAKOORDINAATIDE S\x9aSTEEMIST", 61},
         {2, " P\x8eIKESE LIIKUMISEST", 62},
         {3, " T\x8eHTEDE LIIKUMISE S\x93LTUVUSEST VAATAMISE KOHAST ", 63},
         {4, " T\x8eHE VAADELDAVUSE MUUTUMISEST AASTA JOOKSUL", 64},
         {5, " KUU LIIKUMISEST JA FAASIDEST", 65}});
}

}  // namespace velmo::help
