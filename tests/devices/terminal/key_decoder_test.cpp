/*
 * Feeds KeyDecoder the bytes terminals send for keys and mouse buttons, and checks the inputs that
 * come out. Time is passed in as plain milliseconds, so the tests settle when a waiting Esc
 * becomes a key without ever sleeping. feed() appends finished inputs to a vector, expire()
 * settles what is still pending, and describe() turns the vector into a short text to compare.
 * ClickChord is tested at the end on mouse inputs built by hand.
 */
#include "devices/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input.h"

namespace velmo::platform::terminal {
namespace {

// Inputs as text: "13" a key, "0:72" an extended key, "L+10,5" / "R-3,4" a mouse
// button pressed / released at a cell.
std::string describe(const std::vector<TermInput>& inputs) {
  std::string s;
  for (const TermInput& in : inputs) {
    // The blank goes before each input but the first, so an empty vector gives an empty string;
    // the table uses that for bytes that must produce nothing.
    if (!s.empty()) s += ' ';
    switch (in.kind) {
      case TermInput::Kind::key:
        s += std::to_string(in.code);
        break;
      case TermInput::Kind::extended:
        s += "0:" + std::to_string(in.code);
        break;
      case TermInput::Kind::mouse:
        s += in.button == MouseButton::left ? 'L' : 'R';
        s += in.pressed ? '+' : '-';
        s += std::to_string(in.column) + "," + std::to_string(in.row);
        break;
    }
  }
  return s;
}

// All bytes at once, then the timeout.
std::string decode_whole(const std::string& bytes) {
  KeyDecoder d;
  std::vector<TermInput> out;
  d.feed(bytes, 1000, out);
  // The time is exactly the deadline of an Esc that arrived at 1000, which is enough for it to
  // come out as a key.
  d.expire(1000 + KeyDecoder::kEscTimeoutMs, out);
  return describe(out);
}

// One byte a millisecond, as a slow line delivers them, then the timeout.
std::string decode_bytewise(const std::string& bytes) {
  KeyDecoder d;
  std::vector<TermInput> out;
  std::uint64_t t = 1000;
  // Building the one-character string with a count keeps a zero byte, which a C string would lose.
  // After the loop t is one past the last byte's time, so the expiry below lies beyond the
  // timeout.
  for (char c : bytes) d.feed(std::string(1, c), t++, out);
  d.expire(t + KeyDecoder::kEscTimeoutMs, out);
  return describe(out);
}

// A row of the table: a name for failure messages, the raw bytes, and the text describe() must
// give for them.
struct Case {
  const char* name;
  std::string bytes;
  std::string expected;
};

// Old-style mouse reports add 32 to each value: in "\x1b[M *%" the blank is button 0, '*' (42)
// column 10 and '%' (37) row 5. Its '#' is 3, a release that doesn't say which button, so both are
// reported as released. In the newer form, 18 is right button 2 plus 16 for Ctrl. The capital Õ
// has no byte in CP437 and gives 147, the same as the small one. A control byte inside a sequence
// ends it and still counts as a key.
const std::vector<Case> kCases = {
    {"enter is 13", "\r", "13"},
    {"lone esc", "\x1b", "27"},
    {"backspace from 127", "\x7f", "8"},
    {"backspace from 8", "\b", "8"},
    {"tab", "\t", "9"},
    {"ctrl letters", "\x01\x05\x11\x13\x17\x1a", "1 5 17 19 23 26"},
    {"printable", "aZ5 ", "97 90 53 32"},
    {"ctrl space dropped", std::string("\0", 1), ""},
    {"arrows", "\x1b[A\x1b[B\x1b[C\x1b[D", "0:72 0:80 0:77 0:75"},
    {"application arrows", "\x1bOA\x1bOB\x1bOC\x1bOD", "0:72 0:80 0:77 0:75"},
    {"home end letters", "\x1b[H\x1b[F\x1bOH\x1bOF", "0:71 0:79 0:71 0:79"},
    {"tilde keys", "\x1b[1~\x1b[2~\x1b[3~\x1b[4~\x1b[5~\x1b[6~\x1b[7~\x1b[8~",
     "0:71 0:82 0:83 0:79 0:73 0:81 0:71 0:79"},
    {"f1 to f4", "\x1bOP\x1bOQ\x1bOR\x1bOS", "0:59 0:60 0:61 0:62"},
    {"f1 to f5 tilde", "\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~", "0:59 0:60 0:61 0:62 0:63"},
    {"f6 to f10", "\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~", "0:64 0:65 0:66 0:67 0:68"},
    {"linux console f keys", "\x1b[[A\x1b[[E", "0:59 0:63"},
    {"modifiers ignored", "\x1b[1;5A\x1b[3;2~\x1b[1;2P", "0:72 0:83 0:59"},
    {"keypad enter", "\x1bOM", "13"},
    {"shift tab", "\x1b[Z", "0:15"},
    {"estonian letters", "õÕäÄöÖüÜ", "147 147 132 142 148 153 129 154"},
    {"degree sign", "°", "248"},
    {"no cp437 byte", "€ŋ", ""},
    {"invalid utf8", "\xff\xc3(", "40"},
    {"sgr mouse left", "\x1b[<0;10;5M\x1b[<0;10;5m", "L+10,5 L-10,5"},
    {"sgr mouse right with ctrl", "\x1b[<18;3;4M\x1b[<18;3;4m", "R+3,4 R-3,4"},
    {"sgr mouse far cell", "\x1b[<0;200;60M", "L+200,60"},
    {"wheel motion middle ignored", "\x1b[<64;1;1M\x1b[<32;2;2M\x1b[<1;3;3M", ""},
    {"a report of no cell ignored", "\x1b[<0;0;5M\x1b[<0;;5M\x1b[<2;3;0m\x1b[M  %", ""},
    {"old mouse protocol", "\x1b[M *%\x1b[M#*%", "L+10,5 L-10,5 R-10,5"},
    {"reports ignored", "\x1b[?1;2c\x1b[I\x1b[O\x1b[>0;1c", ""},
    {"esc esc", "\x1b\x1b", "27 27"},
    {"alt key is esc then key", "\x1bx", "27 120"},
    {"esc before sequence", "\x1b\x1b[A", "27 0:72"},
    {"mixed", "a\x1b[Bb\r", "97 0:80 98 13"},
    {"broken sequence", "\x1b[1\x01", "1"},
    {"overlong parameters dropped", "\x1b[" + std::string(40, '1') + "~x", "120"},
};

TEST(KeyDecoder, DecodesTheTableWholeAndByteByByte) {
  // Both ways have to give the same text, because a read may cut a sequence at any byte. The
  // checks are not fatal, so one bad row doesn't hide the others.
  for (const Case& c : kCases) {
    EXPECT_EQ(decode_whole(c.bytes), c.expected) << c.name;
    EXPECT_EQ(decode_bytewise(c.bytes), c.expected) << c.name << " (byte by byte)";
  }
}

TEST(KeyDecoder, LoneEscWaitsForTheTimeout) {
  KeyDecoder d;
  std::vector<TermInput> out;
  d.feed("\x1b", 500, out);
  EXPECT_EQ(describe(out), "");
  // The deadline is empty when nothing is pending, so it's tested before it is read.
  ASSERT_TRUE(d.deadline_ms());
  EXPECT_EQ(*d.deadline_ms(), 500 + KeyDecoder::kEscTimeoutMs);
  // One millisecond early must give nothing and the exact deadline must give the key; the limit
  // itself counts as expired.
  d.expire(500 + KeyDecoder::kEscTimeoutMs - 1, out);
  EXPECT_EQ(describe(out), "");
  d.expire(500 + KeyDecoder::kEscTimeoutMs, out);
  EXPECT_EQ(describe(out), "27");
  EXPECT_FALSE(d.deadline_ms());
}

TEST(KeyDecoder, SequenceSplitWithinTheTimeoutIsOneKey) {
  KeyDecoder d;
  std::vector<TermInput> out;
  d.feed("\x1b", 0, out);
  d.feed("[", 10, out);
  d.feed("1", 20, out);
  // The four pieces join to "\x1b[15~", which is F5. Once the sequence is complete there is no
  // deadline left to wait for.
  d.feed("5~", 30, out);
  EXPECT_EQ(describe(out), "0:63");
  EXPECT_FALSE(d.deadline_ms());
}

TEST(KeyDecoder, BytesAfterTheTimeoutAreKeysOfTheirOwn) {
  KeyDecoder d;
  std::vector<TermInput> out;
  d.feed("\x1b", 0, out);
  // Nobody calls expire() in between, so feed() has to notice from the new time that the Esc is
  // overdue and settle it before reading these bytes.
  d.feed("[A", 100, out);  // Esc, then [ and A typed later
  EXPECT_EQ(describe(out), "27 91 65");
}

TEST(KeyDecoder, CutSequencesAtTheTimeout) {
  // Feeds a beginning, lets it time out, then feeds the rest at 200, so what follows meets a
  // decoder that has already settled the first part.
  const auto settle = [](const std::string& start, const std::string& later) {
    KeyDecoder d;
    std::vector<TermInput> out;
    d.feed(start, 0, out);
    d.expire(KeyDecoder::kEscTimeoutMs, out);
    d.feed(later, 200, out);
    return describe(out);
  };
  // A bare introducer may be two keys typed by hand and is kept as such. With parameters already
  // begun, as in the rows further down, it can't be, and the part received is dropped.
  EXPECT_EQ(settle("\x1b[", ""), "27 91");  // Esc and [ by hand
  EXPECT_EQ(settle("\x1bO", ""), "27 79");  // Esc and O by hand
  EXPECT_EQ(settle("\x1b[1;", "A"), "65");  // a cut sequence is given up
  // The rest of the cut report no longer belongs to anything, so ';', '5' and 'M' come out as the
  // keys 59, 53 and 77.
  EXPECT_EQ(settle("\x1b[<0;10", ";5M"), "59 53 77");
  // Together the bytes C3 B5 would be õ. Split by the timeout, neither half gives a key, and just
  // the x remains.
  EXPECT_EQ(settle("\xc3", "\xb5x"), "120");  // a cut character is dropped
  EXPECT_EQ(settle("a\x1b", "b"), "97 27 98");
}

TEST(ClickChord, ButtonsToKeyWordsAtThePlaceOfTheFirstPress) {
  const auto press = [](MouseButton b, int c, int r) {
    TermInput m;
    m.kind = TermInput::Kind::mouse;
    m.button = b;
    m.pressed = true;
    m.column = c;
    m.row = r;
    return m;
  };
  const auto release = [&](MouseButton b, int c, int r) {
    TermInput m = press(b, c, r);
    m.pressed = false;
    return m;
  };
  ClickChord chord;
  // A press alone reports nothing, as a second button may still follow. The click comes with the
  // release and carries the place of the press, 5,6, not that of the release, 7,8.
  EXPECT_FALSE(chord.handle(press(MouseButton::left, 5, 6)));
  auto click = chord.handle(release(MouseButton::left, 7, 8));
  ASSERT_TRUE(click);
  EXPECT_EQ(click->word, kMouseLeft);
  EXPECT_EQ(click->column, 5);
  EXPECT_EQ(click->row, 6);

  EXPECT_FALSE(chord.handle(press(MouseButton::right, 1, 2)));
  click = chord.handle(release(MouseButton::right, 1, 2));
  ASSERT_TRUE(click);
  EXPECT_EQ(click->word, kMouseRight);

  // Both buttons: one click, when the last is up.
  EXPECT_FALSE(chord.handle(press(MouseButton::left, 3, 3)));
  EXPECT_FALSE(chord.handle(press(MouseButton::right, 4, 4)));
  // The right button is still down, so this release must not end the click.
  EXPECT_FALSE(chord.handle(release(MouseButton::left, 4, 4)));
  click = chord.handle(release(MouseButton::right, 4, 4));
  ASSERT_TRUE(click);
  EXPECT_EQ(click->word, kMouseBoth);
  // The left button went down first, at 3,3, so its place is used for the pair and not the 4,4 of
  // the later events.
  EXPECT_EQ(click->column, 3);

  // A release with no press (the old protocol's release of both) is nothing.
  EXPECT_FALSE(chord.handle(release(MouseButton::right, 1, 1)));
  TermInput key;
  EXPECT_FALSE(chord.handle(key));
}

}  // namespace
}  // namespace velmo::platform::terminal
