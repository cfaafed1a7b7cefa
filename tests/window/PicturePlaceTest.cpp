// Where the frame goes in the window: the largest whole scale that fits,
// centred; scale 1, centred and cut, where nothing bigger fits.
#include <gtest/gtest.h>

#include "frontends/window/PicturePlace.h"

namespace morglub {
namespace {

TEST(PicturePlaceTest, LargestWholeScaleCentred) {
  struct Case {
    int width, height;
    PicturePlace place;
  };
  const Case cases[] = {
      {640, 400, {0, 0, 640, 400}},          // the frame's own size
      {1280, 800, {0, 0, 1280, 800}},        // twice
      {1279, 800, {319, 200, 640, 400}},     // a pixel short of twice: once, centred
      {1920, 1080, {320, 140, 1280, 800}},   // three times would be too tall
      {1920, 1200, {0, 0, 1920, 1200}},      // three times exactly
      {1366, 768, {363, 184, 640, 400}},     // twice would be too tall
      {600, 300, {-20, -50, 640, 400}},      // too small: scale 1, cut at the edges
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlacePicture(c.width, c.height), c.place) << c.width << "x" << c.height;
  }
}

}  // namespace
}  // namespace morglub
