/*
 * Renders the attached screen into frame_ and hands its pixels to the page only when the Shown key
 * differs from the last one shown, or when forced. The key holds the version, the width, the mode
 * and the current blink phase.
 */
#include "frontends/web/FramePresenter.h"

#include <algorithm>

#include "frontends/web/PageHost.h"

namespace morglub {

void FramePresenter::Attach(const Screen& screen) {
  screen_ = &screen;
  // Attaching always shows a first frame.
  Present(true);
}

void FramePresenter::Present(bool force) {
  if (screen_ == nullptr) return;
  const Shown wanted{screen_->Version(), screen_->Width(), screen_->Mode(),
                     BlinkPhaseAt(clock_.Now(), BlinkingPartsOf(*screen_))};
  if (!force && shown_ == wanted) return;
  RenderScreen(*screen_, font_, wanted.phase, frame_);
  page::Present(frame_.pixels.data());
  shown_ = wanted;
}

double FramePresenter::NextChange() const {
  if (screen_ == nullptr) return kForever;
  return NextBlinkChange(clock_.Now(), BlinkingPartsOf(*screen_));
}

}  // namespace morglub
