// Where the 640x400 frame goes in the window's pixels: the largest whole
// scale that fits (crisp on any screen), centred. Worked out afresh from the
// window's size each time it is drawn, so that no change of size or of full
// screen can leave it at an old place.
#pragma once

namespace morglub {

struct PicturePlace {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PicturePlace&, const PicturePlace&) = default;
};

// The place in an output of `outputWidth` by `outputHeight` pixels; at
// scale 1, centred and cut at the edges, where even that does not fit.
PicturePlace PlacePicture(int outputWidth, int outputHeight);

}  // namespace morglub
