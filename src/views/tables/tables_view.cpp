#include "views/tables/tables_view.h"

namespace velmo::views {

void show_tables_view(shell::Program&) {}

}  // namespace velmo::views
