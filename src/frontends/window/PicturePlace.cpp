/*
 * Places the frame in an output at the largest whole scale that fits, centred.
 */
#include "frontends/window/PicturePlace.h"

#include <algorithm>

#include "frontends/window/Frame.h"

namespace morglub {

PicturePlace PlacePicture(int outputWidth, int outputHeight) {
  // 1920x1080 gives min(3, 2) = 2: 1280x800 at (320, 140).
  const int scale = std::max(1, std::min(outputWidth / Frame::kWidth, outputHeight / Frame::kHeight));
  const int width = Frame::kWidth * scale;
  const int height = Frame::kHeight * scale;
  return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

}  // namespace morglub
