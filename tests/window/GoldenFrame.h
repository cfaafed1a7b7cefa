// Compares a rendered frame with a small stored PNG. Run with UPDATE_GOLDEN=1
// to rewrite the PNGs from this build; look at each one before committing it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "frontends/window/PngFile.h"

namespace morglub::testing {

// Golden PNGs live under window/golden in the test source folder.
inline const std::filesystem::path kGoldenFrames = std::filesystem::path(MORGLUB_TEST_SOURCE_DIR) / "window" / "golden";

inline ::testing::AssertionResult MatchesGoldenFrame(const Frame& frame, const std::string& name) {
  const auto path = kGoldenFrames / (name + ".png");
  const char* update = std::getenv("UPDATE_GOLDEN");
  // Only the exact value 1 rewrites the PNGs; any other value compares as usual.
  if (update != nullptr && std::string(update) == "1") {
    std::filesystem::create_directories(kGoldenFrames);
    WritePngFile(path, frame);
    // A rewrite counts as a pass, so an update run never fails on old pictures.
    return ::testing::AssertionSuccess() << "rewrote " << path;
  }
  const auto expected = ReadPngFile(path);
  // When ReadPngFile gives nothing, the test fails and points to the update run.
  if (!expected) return ::testing::AssertionFailure() << "no 640x400 PNG at " << path << "; run with UPDATE_GOLDEN=1";
  int differing = 0;
  int firstX = -1;
  int firstY = -1;
  for (int y = 0; y < Frame::kHeight; ++y) {
    for (int x = 0; x < Frame::kWidth; ++x) {
      if (frame.At(x, y) == expected->At(x, y)) continue;
      // The post-increment records the first differing pixel only once.
      if (differing++ == 0) {
        firstX = x;
        firstY = y;
      }
    }
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  // The actual frame goes to the temp folder so it can be viewed beside the stored one.
  const auto actualPath = std::filesystem::temp_directory_path() / (name + ".actual.png");
  WritePngFile(actualPath, frame);
  std::ostringstream hex;
  hex << std::hex << frame.At(firstX, firstY) << " instead of " << expected->At(firstX, firstY);
  return ::testing::AssertionFailure() << differing << " pixels differ from " << path << ", the first at (" << firstX
                                       << ", " << firstY << "): " << hex.str() << "; this frame is in "
                                       << actualPath;
}

}  // namespace morglub::testing
