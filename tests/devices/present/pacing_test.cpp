#include "devices/present/pacing.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmo::platform::present {
namespace {

// The times at which pictures presented at the given times are shown while the
// program draws; the rest waits for it to settle.
std::vector<std::uint64_t> shown_while_drawing(Pacing& pacing, const std::vector<std::uint64_t>& presents) {
  std::vector<std::uint64_t> shown;
  for (std::uint64_t t : presents)
    if (pacing.presented(t)) {
      pacing.shown();
      shown.push_back(t);
    }
  return shown;
}

TEST(Pacing, AScreenDrawnInOneGoIsShownOnceWhenTheProgramSettles) {
  Pacing pacing;
  EXPECT_FALSE(pacing.pending());
  // The year chart: its areas, then its curves a row at a time, all within a few ms.
  EXPECT_TRUE(shown_while_drawing(pacing, {1000, 1001, 1002, 1004}).empty());
  EXPECT_TRUE(pacing.pending()) << "the finished picture is shown when the program settles";
  pacing.shown();
  EXPECT_FALSE(pacing.pending());
}

TEST(Pacing, ALongDrawingLoopIsShownEvery40ms) {
  Pacing pacing;
  std::vector<std::uint64_t> presents;
  for (std::uint64_t t = 5000; t <= 5200; t += 10) presents.push_back(t);
  EXPECT_EQ(shown_while_drawing(pacing, presents), (std::vector<std::uint64_t>{5040, 5090, 5140, 5190}));
  EXPECT_TRUE(pacing.pending()) << "5200 waits for the program to settle";
}

TEST(Pacing, TheWaitStartsAtTheFirstPictureAfterAShow) {
  Pacing pacing;
  EXPECT_FALSE(pacing.presented(0));
  pacing.shown();  // the program settled
  // A long quiet time does not let the next picture through at once.
  EXPECT_FALSE(pacing.presented(60000));
  EXPECT_FALSE(pacing.presented(60039));
  EXPECT_TRUE(pacing.presented(60040));
}

}  // namespace
}  // namespace velmo::platform::present
