/*
 * Each frame draws the present kick before letting it decay, so a shot shows once at 1.5 times the
 * resting size and closes within 0.2 seconds.
 */
#include "platform/kits/crosshair/crosshair.h"

#include "platform/ui/graphic.h"
#include "platform/ui/widget.h"

void Crosshair::SetStyle(int style) {
  if (style >= 0 && style < std::ssize(styles)) Get<Image>()->sprite = styles[style];
}

void Crosshair::OnFrame() {
  constexpr float kWidest = 1.5f;
  constexpr float kClosingRate = 5;  // per second
  Get<Widget>()->size = Vec2(size * Lerp(1, kWidest, kick_));
  kick_ = MoveTowards(kick_, 0, kClosingRate * Time::Delta());
}
