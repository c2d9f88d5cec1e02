#include "content/clips/states/layers.h"

namespace clips {
namespace {

Condition Not(Condition condition) {
  using enum Condition::Test;
  condition.test = condition.test == kAbove ? kBelow : kAbove;
  return condition;
}

class EntryAction : public StateBehaviour {
 public:
  explicit EntryAction(std::function<void(Animator&)> action) : action_(std::move(action)) {}

  void OnStateEnter(Animator& animator, const AnimatorState&) const override { action_(animator); }

 private:
  std::function<void(Animator&)> action_;
};

}  // namespace

void Choose(AnimatorState& from, const std::vector<Mode>& modes, const char* otherwise,
            float after) {
  // Modes before the state's own need no guard, as transitions are tried in order. Those after it
  // count only once its own condition has lapsed.
  std::vector<Condition> lapsed;
  for (const Mode& mode : modes) {
    if (from.name == mode.state) {
      lapsed = {Not(mode.condition)};
      continue;
    }
    std::vector<Condition> conditions = lapsed;
    conditions.push_back(mode.condition);
    from.Then(mode.state, mode.fade, after, std::move(conditions));
  }
  if (otherwise && from.name != otherwise) from.Then(otherwise, 0.22f, after, lapsed);
}

std::shared_ptr<const StateBehaviour> OnEntry(std::function<void(Animator&)> action) {
  return std::make_shared<EntryAction>(std::move(action));
}

}  // namespace clips
