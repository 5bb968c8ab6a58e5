// The observer dialogs driven with typed keys over the main screen: what each step accepts,
// the message of every rejection, and what reaches the observer state.
#include "dialogs/observer_dialogs.h"

#include <gtest/gtest.h>

#include <optional>

#include "astro/time_base.h"
#include "dialog_fixture.h"
#include "platform/cp437.h"
#include "shell/main_menu.h"

namespace velmo::dialogs {
namespace {

using testing::cells;

// Typed from the first cell of the template (every step starts there), then Enter.
std::string typed(std::string_view utf8) {
  // Builds one quoted piece of the key script: 01.02 becomes "01.02" Enter. A quote or backslash
  // in the text is escaped, since a bare quote, as in the latitude case ending in one, would close
  // the piece early.
  std::string t = "\"";
  for (char c : utf8) {
    if (c == '"' || c == '\\') t += '\\';
    t += c;
  }
  return t + "\" Enter";
}

std::string shade(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "░";
  return s;
}

// The start state is 1 May 1997 14:30, zone +3, TARTU 58°23' 26°45' (see DialogFixture).
struct Dialogs : testing::DialogFixture {
  // These wrappers return the status of run: -1 when the dialog came back by itself, 3 when the
  // script ended while the dialog still waited for a key. The tests use 3 to stop in the middle of
  // a step and look at the screen.
  int date_time(const std::string& keys) {
    return run(keys, [&] { date_time_dialog(f.harness.console, f.program.model); });
  }
  int coordinates(const std::string& keys) {
    return run(keys, [&] { coordinates_dialog(f.harness.console, f.program.model); });
  }
  int year(const std::string& keys) {
    return run(keys, [&] {
      year_answer = year_dialog(f.harness.console, f.program.model.observer);
      year_returned = true;
    });
  }
  const astro::Observer& observer() const { return f.program.model.observer; }
  // The text line of the field at row 19: prompt and template, without the box around them.
  std::string field() const {
    // Column 3 is where the prompt begins. The result is UTF-8, so its length in bytes exceeds the
    // number of cells wherever a letter such as ä or a degree sign appears.
    std::string line = cells(screen(), 19, 3, 29);
    const std::string solid = "█";
    // The solid block is three bytes long and is compared and removed as a whole. The size test
    // comes first because the unsigned subtraction would wrap around on a shorter line.
    while (line.size() >= solid.size() && line.compare(line.size() - solid.size(), solid.size(), solid) == 0)
      line.erase(line.size() - solid.size());
    return line;
  }
  // The dialog area (columns 1..33, rows 18..21) shows only the main screen's shade.
  bool dialog_area_clear() const {
    for (int row = 18; row <= 21; ++row)
      if (cells(screen(), row, 1, 33) != shade(33)) return false;
    return true;
  }
  // A rejection is showing: its message, one tone of 1000 Hz started and stopped, and
  // nothing stored.
  void expect_rejected(std::string_view message, const std::string& what) {
    // Meant for a script with exactly one rejection, whose message is still open: a second
    // rejection would add tones, and the key that closes the message would hide it.
    EXPECT_TRUE(message_showing()) << what;
    EXPECT_EQ(this->message(), platform::cp437_to_utf8(message)) << what;
    const auto& tones = f.harness.device.tones();
    // Stops here on a wrong count, because the lines below index both tones. ASSERT leaves only
    // this helper, so the calling test goes on with its next case.
    ASSERT_EQ(tones.size(), 2u) << what;
    EXPECT_EQ(tones[0].hz, 1000) << what;
    EXPECT_EQ(tones[1].hz, 0) << what;
    // Compares with the state before the dialog, so it also shows that steps accepted before the
    // rejected one have not been stored.
    EXPECT_EQ(testing::observer_fields(observer()), testing::observer_fields(start)) << what;
  }

  // Tells a cancelled dialog from one still waiting for keys, since year_answer is empty in both.
  bool year_returned = false;
  std::optional<int> year_answer;
};

// The cases fix the order of the checks by combining errors: 32.13.2100 is wrong in day, month and
// year but gets the year message, and the same numbers with slashes get not_understood. A piece
// may start with a blank, a sign or $ for hexadecimal, so "$A" is day 10, while "5 " with a blank
// behind the digit cannot be read.
TEST(DateStep, ChecksPiecesThenYearThenMonthThenDay) {
  struct Case {
    const char* text;
    std::string_view message;  // empty: accepted
    int day = 0, month = 0, year = 0;
  } cases[] = {
      {"29.02.1900", {}, 29, 2, 1900},  // every fourth year is a leap year, 1900 too
      {"29.02.1996", {}, 29, 2, 1996},         {"31.12.2099", {}, 31, 12, 2099},
      {"01.01.1900", {}, 1, 1, 1900},          {" 5.05.1997", {}, 5, 5, 1997},
      {"+9.05.1997", {}, 9, 5, 1997},          {"$A.05.1997", {}, 10, 5, 1997},
      {"29.02.1997", message::bad_date},       {"31.04.1997", message::bad_date},
      {"00.05.1997", message::bad_date},       {"-1.05.1997", message::bad_date},
      {"01.13.1997", message::bad_date},       {"01.00.1997", message::bad_date},
      {"32.13.1997", message::bad_date},       {"01.05.2100", message::bad_year},
      {"01.05.1899", message::bad_year},       {"32.13.2100", message::bad_year},  // the year is checked first
      {"01/05/1997", message::not_understood}, {"01.05/1997", message::not_understood},
      {"5 .05.1997", message::not_understood}, {"01.05.19 7", message::not_understood},
      {"  .05.1997", message::not_understood}, {"ab.05.1997", message::not_understood},
      {"32/13/2100", message::not_understood},  // the pieces and separators come first
  };
  for (const Case& c : cases) {
    Dialogs d;
    if (c.message.empty()) {
      // The two further Enters accept the offered time and zone unchanged; the dialog stores
      // nothing until its last step is accepted.
      ASSERT_EQ(d.date_time(typed(c.text) + " Enter Enter"), -1) << c.text;
      EXPECT_EQ(d.observer().day, c.day) << c.text;
      EXPECT_EQ(d.observer().month, c.month) << c.text;
      EXPECT_EQ(d.observer().year, c.year) << c.text;
      EXPECT_EQ(d.observer().hour, 14) << c.text;
      EXPECT_EQ(d.observer().minute, 30) << c.text;
      EXPECT_EQ(d.observer().zone, 3) << c.text;
      EXPECT_TRUE(d.f.harness.device.tones().empty()) << c.text;
    } else {
      ASSERT_EQ(d.date_time(typed(c.text)), 3) << c.text;  // the script ends at the message
      d.expect_rejected(c.message, c.text);
    }
  }
}

// A readable number outside the range gets bad_time, an unreadable piece or a wrong separator gets
// not_understood. So "-1.30" is a bad time, because -1 is a valid number, whereas "12.5 " fails on
// its trailing blank and "12. 5" reads as 12:05.
TEST(TimeStep, HourAndMinuteRanges) {
  struct Case {
    const char* text;
    std::string_view message;
    int hour = 0, minute = 0;
  } cases[] = {
      {"23.59", {}, 23, 59},
      {"00.00", {}, 0, 0},
      {" 7.05", {}, 7, 5},
      {"24.00", message::bad_time},
      {"12.60", message::bad_time},
      {"-1.30", message::bad_time},
      {"12:30", message::not_understood},
      {"12. 5", {}, 12, 5},
      {"12.5 ", message::not_understood},
      {"1x.30", message::not_understood},
  };
  for (const Case& c : cases) {
    Dialogs d;
    // The leading Enter accepts the offered date, which brings the dialog to the time step.
    const std::string keys = "Enter " + typed(c.text);
    if (c.message.empty()) {
      ASSERT_EQ(d.date_time(keys + " Enter"), -1) << c.text;
      EXPECT_EQ(d.observer().hour, c.hour) << c.text;
      EXPECT_EQ(d.observer().minute, c.minute) << c.text;
      EXPECT_EQ(d.observer().day, 1) << c.text;
    } else {
      ASSERT_EQ(d.date_time(keys), 3) << c.text;
      d.expect_rejected(c.message, c.text);
    }
  }
}

// The sign is a character of its own and must be + or -; the two characters after it are read as a
// number. "+ 5" therefore gives 5, since the value may start with a blank, while " 05" fails for
// its missing sign.
TEST(ZoneStep, SignThenValueFromMinusTwelveToTwelve) {
  struct Case {
    const char* text;
    std::string_view message;
    int zone = 0;
  } cases[] = {
      {"-12", {}, -12},
      {"+12", {}, 12},
      {"+00", {}, 0},
      {"-00", {}, 0},
      {"+ 5", {}, 5},
      {"+13", message::bad_zone},
      {"-13", message::bad_zone},
      {" 05", message::not_understood},  // a blank sign
      {"x05", message::not_understood},
      {"+5 ", message::not_understood},
      {"+  ", message::not_understood},
  };
  for (const Case& c : cases) {
    Dialogs d;
    // Date and time are passed with Enter. The zone is the last step, so an accepted text ends the
    // dialog without another key.
    const std::string keys = "Enter Enter " + typed(c.text);
    if (c.message.empty()) {
      ASSERT_EQ(d.date_time(keys), -1) << c.text;
      EXPECT_EQ(d.observer().zone, c.zone) << c.text;
    } else {
      ASSERT_EQ(d.date_time(keys), 3) << c.text;
      d.expect_rejected(c.message, c.text);
    }
  }
}

// The sign is stored in both parts because 0 degrees cannot carry one: -00°30' becomes 0 and -30.
// In "+-5°00'" the sign is + and the degree piece "-5" reads as -5, which is a range error and not
// an unreadable piece.
TEST(LatitudeStep, NinetyDegreesOnlyWithZeroMinutesAndTheSignOnBothParts) {
  struct Case {
    const char* text;
    std::string_view message;
    int deg = 0, min = 0;
  } cases[] = {
      {"+90°00'", {}, 90, 0},
      {"-90°00'", {}, -90, 0},
      {"+89°59'", {}, 89, 59},
      {"-00°30'", {}, 0, -30},
      {"-33°52'", {}, -33, -52},
      {"+00°00'", {}, 0, 0},
      {"+90°01'", message::bad_latitude},
      {"+91°00'", message::bad_latitude},
      {"+45°60'", message::bad_latitude},
      {"+-5°00'", message::bad_latitude},
      {"+45.30'", message::not_understood},
      {"+45°30\"", message::not_understood},
      {" 45°30'", message::not_understood},
      {"+4 °30'", message::not_understood},
      {"+45°3 '", message::not_understood},
  };
  for (const Case& c : cases) {
    Dialogs d;
    if (c.message.empty()) {
      ASSERT_EQ(d.coordinates(typed(c.text) + " Enter Enter"), -1) << c.text;
      EXPECT_EQ(d.observer().lat_deg, c.deg) << c.text;
      EXPECT_EQ(d.observer().lat_min, c.min) << c.text;
      // Adding works for southern latitudes as well because the minutes are negative too: -33°52'
      // gives -33 - 52/60 = -33.87.
      EXPECT_DOUBLE_EQ(d.observer().lat_decimal, c.deg + c.min / 60.0) << c.text;
    } else {
      ASSERT_EQ(d.coordinates(typed(c.text)), 3) << c.text;
      d.expect_rejected(c.message, c.text);
    }
  }
}

// As for latitude, but with three digits for the degrees. At the limit, 180°00' passes with either
// sign and 180°30' does not; minutes of 60 are refused whatever the degrees.
TEST(LongitudeStep, OneHundredEightyDegreesOnlyWithZeroMinutes) {
  struct Case {
    const char* text;
    std::string_view message;
    int deg = 0, min = 0;
  } cases[] = {
      {"+180°00'", {}, 180, 0},
      {"-180°00'", {}, -180, 0},
      {"-179°59'", {}, -179, -59},
      {"-000°30'", {}, 0, -30},
      {"+180°30'", message::bad_longitude},
      {"+181°00'", message::bad_longitude},
      {"+026°60'", message::bad_longitude},
      {"+026.45'", message::not_understood},
      {"*026°45'", message::not_understood},
      {"+026°45 ", message::not_understood},
  };
  for (const Case& c : cases) {
    Dialogs d;
    // Enter keeps the offered latitude, and the Enter added below for accepted texts takes the
    // offered zone.
    const std::string keys = "Enter " + typed(c.text);
    if (c.message.empty()) {
      ASSERT_EQ(d.coordinates(keys + " Enter"), -1) << c.text;
      EXPECT_EQ(d.observer().lon_deg, c.deg) << c.text;
      EXPECT_EQ(d.observer().lon_min, c.min) << c.text;
      EXPECT_DOUBLE_EQ(d.observer().lon_decimal, c.deg + c.min / 60.0) << c.text;
    } else {
      ASSERT_EQ(d.coordinates(keys), 3) << c.text;
      d.expect_rejected(c.message, c.text);
    }
  }
}

// The offered zone is the longitude in degrees divided by 15 and rounded: -74 / 15 = -4.93 gives
// -05, 7.5 / 15 = 0.5 gives +01, and 26.77 / 15 = 1.78 gives +02. For -5 degrees the quotient of
// -0.33 rounds to 0, and the minus sign is still shown.
TEST(ZoneProposal, OfferedFromANewlyTypedLongitudeOtherwiseTheCurrentZone) {
  struct Case {
    const char* longitude;
    const char* offered;
  } cases[] = {
      {"-074°00'", "-05"}, {"+007°30'", "+01"},  // 0.5 rounds away from zero
      {"-007°30'", "-01"}, {"+026°46'", "+02"},  // a changed minute is a new longitude
      {"+180°00'", "+12"}, {"-005°00'", "-00"},  // the sign comes from the typed degrees
      {"+026°45'", "+03"},                       // unchanged: the current (summer) zone
  };
  for (const Case& c : cases) {
    Dialogs d;
    // The script ends in the zone step, so the field still shows the offer before any key has
    // touched it.
    ASSERT_EQ(d.coordinates("Enter " + typed(c.longitude)), 3) << c.longitude;
    EXPECT_EQ(d.field(), std::string("   Ajavöönd:  GMT") + c.offered) << c.longitude;
  }

  // The proposal is offered again after a rejection, and it is what Enter stores.
  Dialogs d;
  // +13 is refused and x closes its message; the zone step then starts over from the proposal of
  // -05 and not from the stored +3.
  ASSERT_EQ(d.coordinates("Enter " + typed("-074°00'") + " " + typed("+13") + " x"), 3);
  EXPECT_EQ(d.field(), "   Ajavöönd:  GMT-05");
  Dialogs accepted;
  ASSERT_EQ(accepted.coordinates("Enter " + typed("-074°00'") + " Enter"), -1);
  EXPECT_EQ(accepted.observer().zone, -5);
  EXPECT_EQ(accepted.observer().lon_deg, -74);
}

// Retyping the stored values counts as no change and keeps both the name and zone 3. A new
// latitude, even if only its sign differs, empties the name but leaves the offered zone alone,
// because the proposal depends on longitude only.
TEST(CoordinatesDialog, PlaceNameIsEmptiedOnlyWhenACoordinateChanges) {
  struct Case {
    const char* keys;
    const char* place;
    int zone;
  } cases[] = {
      {"Enter Enter \"+02\" Enter", "TARTU", 2}, {"\"+58°23'\" Enter \"+026°45'\" Enter Enter", "TARTU", 3},
      {"Enter \"+026°46'\" Enter Enter", "", 2}, {"\"+58°24'\" Enter Enter Enter", "", 3},
      {"\"-58°23'\" Enter Enter Enter", "", 3},
  };
  for (const Case& c : cases) {
    Dialogs d;
    ASSERT_EQ(d.coordinates(c.keys), -1) << c.keys;
    EXPECT_EQ(d.observer().place_name, c.place) << c.keys;
    EXPECT_EQ(d.observer().zone, c.zone) << c.keys;
  }
}

TEST(ObserverDialogs, AcceptedDialogsStoreEverythingRecomputeAndClearTheArea) {
  Dialogs d;
  ASSERT_EQ(d.date_time(typed("02.06.1998") + " " + typed("01.02") + " " + typed("-05")), -1);
  // Starts as a copy of the initial state, so a field not set here has to come out of the dialog
  // unchanged.
  astro::Observer expected = d.start;
  expected.day = 2, expected.month = 6, expected.year = 1998, expected.hour = 1, expected.minute = 2;
  expected.zone = -5;
  astro::Sky sky;
  // Runs the same recomputation on the hand-set observer; the dialog must leave equal lines and
  // positions in the model, which shows that it recomputed after storing.
  astro::recompute_positions(expected, sky, true);
  EXPECT_EQ(testing::observer_fields(d.observer()), testing::observer_fields(expected));
  EXPECT_EQ(d.f.program.model.sky.date_line, sky.date_line);
  EXPECT_EQ(d.f.program.model.sky.place_line, sky.place_line);
  EXPECT_EQ(d.f.program.model.sky.ra_deg, sky.ra_deg);
  EXPECT_TRUE(d.dialog_area_clear());

  // Runs on the same fixture, so it starts from the date, time and zone stored by the first
  // dialog. The final Enter accepts the proposed zone in place of -5.
  ASSERT_EQ(d.coordinates(typed("-33°52'") + " " + typed("-118°07'") + " Enter"), -1);
  expected.lat_deg = -33, expected.lat_min = -52, expected.lon_deg = -118, expected.lon_min = -7;
  expected.zone = -8;  // proposed: -118.12 / 15 = -7.87
  expected.place_name.clear();
  astro::recompute_positions(expected, sky, true);
  EXPECT_EQ(testing::observer_fields(d.observer()), testing::observer_fields(expected));
  EXPECT_EQ(d.f.program.model.sky.place_line, sky.place_line);
  EXPECT_TRUE(d.dialog_area_clear());

  // The next dialog offers the stored values, the signs taken from the decimal angles.
  ASSERT_EQ(d.coordinates("Enter"), 3);
  // The sign has to come back although degrees and minutes are stored as signed numbers: -118 and
  // -7 are shown as one minus in front of 118°07'.
  EXPECT_EQ(d.field(), " Geogr. pikkus: -118°07'");
}

// Texts accepted in earlier steps stay pending, and the refused text is thrown away. In the time
// case the new date has been accepted, yet the time step still offers the stored 14.30.
TEST(ObserverDialogs, AfterARejectionTheStepOffersTheStoredValuesAgain) {
  struct Case {
    const char* name;
    int dialog;  // 0 date and time, 1 coordinates, 2 year
    std::string keys;
    const char* field;
    // Counted in cells, not bytes: the date prompt has 12 characters, ä being one of them, so the
    // template starts at 3 + 12 = 15.
    int first_cell;  // column of the first template character: 3 + the prompt's length
  } cases[] = {
      {"date", 0, typed("29.02.1997") + " x", "   Kuupäev: 01.05.1997", 15},
      {"time", 0, typed("02.06.1998") + " " + typed("24.00") + " x", "     Kellaaeg: 14.30", 18},
      {"zone", 0, "Enter Enter " + typed("+13") + " x", "   Ajavöönd:  GMT+03", 20},
      {"latitude", 1, typed("+90°01'") + " x", "  Geogr. laius: +58°23'", 19},
      {"longitude", 1, typed("+00°00'") + " " + typed("+180°30'") + " x", " Geogr. pikkus: +026°45'", 19},
      {"year", 2, typed("2100") + " x", "       Aasta: 1997", 17},
  };
  for (const Case& c : cases) {
    Dialogs d;
    // The x at the end of each script closes the message; it must not turn up in the field
    // compared below.
    const int status = c.dialog == 0 ? d.date_time(c.keys) : c.dialog == 1 ? d.coordinates(c.keys) : d.year(c.keys);
    ASSERT_EQ(status, 3) << c.name;
    EXPECT_FALSE(d.message_showing()) << c.name;
    EXPECT_EQ(d.field(), c.field) << c.name;
    EXPECT_EQ(d.screen().cursor_column(), c.first_cell) << c.name;
    EXPECT_EQ(d.screen().cursor_row(), 19) << c.name;
    EXPECT_EQ(testing::observer_fields(d.observer()), testing::observer_fields(d.start)) << c.name;
  }
}

// If the closing key got through, Enter would accept the offered date and show the time step, and
// Esc or a right click would end the dialog with -1. Status 3 together with an untouched date
// field rules out both.
TEST(ObserverDialogs, TheKeyThatClosesAMessageDoesNotReachTheField) {
  for (const char* closing : {"Enter", "Esc", "LeftClick", "RightClick", "F1"}) {
    Dialogs d;
    ASSERT_EQ(d.date_time(typed("29.02.1997") + " " + closing), 3) << closing;  // still in the date step
    EXPECT_EQ(d.field(), "   Kuupäev: 01.05.1997") << closing;
    EXPECT_FALSE(d.message_showing()) << closing;
  }
}

// Covers a cancel in the first step, in later steps with accepted values pending, with text typed
// but not entered, and after a rejection has been closed.
TEST(ObserverDialogs, EscOrARightClickInAnyStepLeavesTheObserverAsItWas) {
  struct Case {
    int dialog;  // 0 date and time, 1 coordinates
    std::string keys;
  } cases[] = {
      {0, "Esc"},
      {0, typed("02.06.1998") + " Esc"},
      {0, typed("02.06.1998") + " " + typed("01.02") + " Esc"},
      {0, typed("02.06.1998") + " " + typed("01.02") + " " + typed("+13") + " x Esc"},
      {0, typed("02.06.1998") + " " + typed("01.02") + " \"-05\" RightClick"},
      {0, typed("29.02.1997") + " x RightClick"},
      {1, "Esc"},
      {1, typed("-33°52'") + " Esc"},
      {1, typed("-33°52'") + " " + typed("-118°07'") + " Esc"},
      {1, typed("-33°52'") + " " + typed("-118°07'") + " \"+00\" RightClick"},
      {1, typed("-33°52'") + " " + typed("+180°30'") + " x RightClick"},
  };
  for (const Case& c : cases) {
    Dialogs d;
    // Both status lines are kept as text, to show that a cancelled dialog leaves the computed sky
    // alone as well as the observer.
    const std::string before = d.f.program.model.sky.date_line + d.f.program.model.sky.place_line;
    ASSERT_EQ(c.dialog == 0 ? d.date_time(c.keys) : d.coordinates(c.keys), -1) << c.keys;
    // Status -1 would also come from a dialog that ended too early; a finished script shows that
    // the last key was the one that cancelled.
    EXPECT_TRUE(d.f.harness.device.script_done()) << c.keys;
    EXPECT_EQ(testing::observer_fields(d.observer()), testing::observer_fields(d.start)) << c.keys;
    EXPECT_EQ(d.f.program.model.sky.date_line + d.f.program.model.sky.place_line, before) << c.keys;
    EXPECT_TRUE(d.dialog_area_clear()) << c.keys;  // the last box was erased with its shadow
  }
}

// The year is handed back to the caller and the observer is left alone. Hexadecimal works here
// too: $7CF is 7*256 + 12*16 + 15 = 1999. " 999" can be read, since the blank leads, and so fails
// on its range.
TEST(YearDialog, ReturnsTheYearOnlyWhenAccepted) {
  struct Case {
    const char* text;
    std::string_view message;
    int year = 0;
  } cases[] = {
      {"2001", {}, 2001},
      {"1900", {}, 1900},
      {"2099", {}, 2099},
      {"$7CF", {}, 1999},
      {"2100", message::bad_year},
      {"1899", message::bad_year},
      {" 999", message::bad_year},
      {"19 7", message::not_understood},
      {"197 ", message::not_understood},
  };
  for (const Case& c : cases) {
    Dialogs d;
    if (c.message.empty()) {
      ASSERT_EQ(d.year(typed(c.text)), -1) << c.text;
      EXPECT_EQ(d.year_answer, c.year) << c.text;
      // The field shows the text as typed, so the hexadecimal case keeps $7CF on the screen and
      // not 1999.
      EXPECT_EQ(d.field(), std::string("       Aasta: ") + c.text) << c.text;  // the box stays
      EXPECT_EQ(testing::observer_fields(d.observer()), testing::observer_fields(d.start)) << c.text;
    } else {
      ASSERT_EQ(d.year(typed(c.text)), 3) << c.text;
      d.expect_rejected(c.message, c.text);
      EXPECT_FALSE(d.year_returned) << c.text;
    }
  }

  // A cancel gives an empty optional even when a valid year has been typed but not entered. Unlike
  // an accepted year, it also clears the box.
  for (const char* cancel : {"Esc", "\"2001\" RightClick"}) {
    Dialogs d;
    ASSERT_EQ(d.year(cancel), -1) << cancel;
    EXPECT_EQ(d.year_answer, std::nullopt) << cancel;
    EXPECT_EQ(testing::observer_fields(d.observer()), testing::observer_fields(d.start)) << cancel;
    EXPECT_TRUE(d.dialog_area_clear()) << cancel;
  }
}

// Fills one row above and below the area and one column to its right with x, so that clearing a
// cell too many or too few shows up at those edges.
TEST(ClearDialogArea, ShadesColumnsOneToThirtyThreeOfRowsEighteenToTwentyOne) {
  Dialogs d;
  platform::TextScreen& s = d.f.harness.console.screen();
  // Differs from the 0x08 that the clearing sets, which lets the attribute check tell repainted
  // cells from untouched ones.
  s.set_attribute(0x1E);
  for (int row = 17; row <= 22; ++row) {
    s.cursor_to(1, row);
    s.write(std::string(34, 'x'));
  }
  clear_dialog_area(s);
  for (int row = 18; row <= 21; ++row) {
    EXPECT_EQ(cells(s, row, 1, 34), shade(33) + "x") << row;
    // Columns 33 and 34 are the last cell inside and the first one outside the area.
    EXPECT_EQ(testing::attrs(s, row, 33, 34), "08 1E") << row;
  }
  EXPECT_EQ(cells(s, 17, 1, 1), "x");
  EXPECT_EQ(cells(s, 22, 1, 1), "x");
  // The call leaves 0x08 as the current attribute and does not restore the 0x1E set before it.
  EXPECT_EQ(s.attribute(), 0x08);
}

}  // namespace
}  // namespace velmo::dialogs
