/*
 * Takes failed writes one at a time from WriteFailures and shows each for a few seconds; later
 * ones wait there meanwhile.
 */
#include "interface/hud/write_failure_notice.h"

#include "foundation/save/write_failures.h"
#include "platform/ui/graphic.h"

namespace {

constexpr float kShownSeconds = 5;  // as long as a message in town

}  // namespace

Routine WriteFailureNotice::Tell() {
  const Ref<Text> label = Get<Text>();
  for (;;) {
    // Waiting first gives every pass a frame, the ones that find nothing included; otherwise an
    // empty queue would loop without end.
    co_await NextFrame();
    const std::optional<std::string> text = WriteFailures::TakeOldest();
    if (!text) continue;
    label->text = *text;
    label->SetEnabled(true);
    co_await Seconds(kShownSeconds);
    label->SetEnabled(false);
  }
}
