// The dialogs' text checks and piece reading on arbitrary text.
#include <string_view>

#include "dialogs/entries.h"
#include "dialogs/pieces.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  using namespace velmo::dialogs;
  (void)read_piece(text);
  // The starts run from 0 to one past the size, so an empty text and a position beyond its end are
  // tried on each input.
  for (int from = 0; from <= static_cast<int>(size) + 1; ++from) (void)piece_at(text, from, 3);
  (void)check_date(text).ok();
  (void)check_time(text);
  (void)check_zone(text);
  (void)check_latitude(text);
  (void)check_longitude(text);
  // No result is compared here, so a run only fails when one of the calls itself does.
  const auto year = check_year(text);
  (void)year;
  return 0;
}
