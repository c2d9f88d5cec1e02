#include "platform/animation/animation.h"

#include <array>
#include <vector>

#include "platform/core/enum_names.h"

namespace {

/// For each step, who takes part, in the order of enabling. One that leaves is blanked, and swept
/// out when the step next runs.
std::array<std::vector<Animated*>, kEnumCount<Animated::Step>> members;

}  // namespace

void Animated::OnEnabled() { members[IndexOf(step_)].push_back(this); }

void Animated::OnDisabled() { std::ranges::replace(members[IndexOf(step_)], this, nullptr); }

void Animation::Advance() {
  for (std::vector<Animated*>& list : members) {
    std::erase(list, nullptr);
    // By index, since an event may enable another member.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
      if (Animated* member = list[i]) Guarded(member, [member] { member->Animate(); });
    }
  }
}
