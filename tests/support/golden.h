#pragma once
// Golden pictures: a frame or a PNG written by the program compared pixel for
// pixel with tests/golden/NAME.png.
//
// On a mismatch the actual picture is written to golden-actual/NAME.png beside
// the test binary (in the build tree), with NAME.diff.png (differing pixels
// light red), and the check fails saying where they are.
// scripts/update-goldens runs the tests with VELMO_UPDATE_GOLDENS=1, which
// writes the goldens instead; look at them before committing.
#include <string>

#include <gtest/gtest.h>

#include "platform/frame.h"

namespace velmo::testing {

::testing::AssertionResult matches_golden(const platform::Frame& actual, const std::string& name);
::testing::AssertionResult png_matches_golden(const std::string& png_path, const std::string& name);

}  // namespace velmo::testing
