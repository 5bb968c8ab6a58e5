/*
 * Checks the text description of a year's calendar for one chosen day. The expected times are not
 * written out: the first test computes the year table for the same model, exports it as CSV and
 * picks out the day's row, so description and table must agree to the minute. The second test
 * covers a day whose night has no start or end.
 */
#include "views/calendar/calendar_description.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "views/calendar/calendar_fixture.h"
#include "views/calendar/year_table.h"

namespace velmo::testing {
namespace {

// "06.19" from the CSV's "1993-03-21T06:19+02:00".
std::string clock_of(const std::string& date_time) { return date_time.substr(11, 2) + "." + date_time.substr(14, 2); }

// The date must stand in the table below its first line, because the search needs a newline before
// it.
std::vector<std::string> csv_fields(const std::string& csv, const std::string& date) {
  const std::size_t at = csv.find("\n" + date + ",");
  const std::string line = csv.substr(at + 1, csv.find('\n', at + 1) - at - 1);
  // Starting with one empty field keeps back() valid and preserves empty columns, so "a,,b" gives
  // three fields and later indices do not shift.
  std::vector<std::string> fields{""};
  for (char c : line) {
    if (c == ',')
      fields.emplace_back();
    else
      fields.back().push_back(c);
  }
  return fields;
}

TEST(CalendarDescription, NamesTheChartItsLegendAndTheDaysTimesAsTheTableHasThem) {
  CalendarFixture f;
  f.set_place(tartu);
  const model::Model& m = f.program.model;
  const std::vector<std::string> lines = views::describe_calendar(m, 1993, 3, 21);
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[0], "MURSELOKANTIV 1993, TARTU, 58°23'pl 26°45'ip, GMT+02, efemeriid classic");
  EXPECT_EQ(lines[1].rfind("Ristkülikukujulise murselokantivi igale punktile", 0), 0u) << lines[1];
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Veenus: helesinine joon"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Siirius: helehall joon"), lines.end());

  // Columns 1 to 11 used below must hold full date-times, since clock_of's substr(11, 2) throws on
  // an empty field.
  const std::vector<std::string> row = csv_fields(
      views::year_table_csv(views::compute_year_table(*m.ephemeris, m.observer, 1993), views::chart_clock(m.observer)),
      "1993-03-21");
  const auto day =
      std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("21. märts: ", 0) == 0; });
  ASSERT_NE(day, lines.end());
  EXPECT_EQ(*day, "21. märts: päikesetõus " + clock_of(row[1]) + ", päikeseloojang " + clock_of(row[2]) +
                      ", öö algus " + clock_of(row[3]) + ", öö lõpp " + clock_of(row[4]) + ", öö keskpaik " +
                      clock_of(row[5]));
  EXPECT_EQ(*(day + 1), "Siirius: tõus " + clock_of(row[6]) + ", loojang " + clock_of(row[7]));
  // Each body takes two columns and one line, so two lines after Sirius means columns 10 and 11.
  EXPECT_EQ(*(day + 3), "Veenus: tõus " + clock_of(row[10]) + ", loojang " + clock_of(row[11]));
}

TEST(CalendarDescription, ADayWithoutNightSaysSo) {
  // Midsummer in the far north: no astronomical night, the Sun still rises and sets.
  CalendarFixture f;
  f.set_place({"", 66, 0, 25, 0, 2});
  const std::vector<std::string> lines = views::describe_calendar(f.program.model, 1993, 6, 21);
  const auto day =
      std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("21. juuni: ", 0) == 0; });
  ASSERT_NE(day, lines.end());
  // A missing time reads "puudub" in place of the clock time.
  EXPECT_NE(day->find("öö algus puudub, öö lõpp puudub"), std::string::npos) << *day;
}

}  // namespace
}  // namespace velmo::testing
