/*
 * Small independent components for trying out health, timers, triggers, sight, navigation and a
 * free camera. They share no state; each works on its own object and the references it is given,
 * and several report through the log.
 */
#include "foundation/debug/samples.h"

#include "foundation/util/collections.h"
#include "platform/core/text.h"
#include "platform/input/input.h"
#include "platform/kits/animal/stats.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/physics.h"

// Spread over three frames, so that the rest of the game can react to the drained value before it
// is restored. The value read at the start is kept in max for that.
Routine TestLifeManager::DrainAndRefill() {
  const auto show = [](float value) { Log::Info("{}", FloatText(value)); };
  stats = Get<Stats>();
  show(stats->Find(stats_id).value);
  max = stats->Find(stats_id).value;
  show(max);
  co_await NextFrame();

  stats->Find(Stats::kHealth).value = 0;
  show(stats->Find(Stats::kHealth).value);
  co_await NextFrame();

  stats->Pinned().value = max;
  stats->Find(stats_id).active = true;
  show(stats->Find(stats_id).value);
}

Routine TimeCounter::ShowCounter() {
  for (int count = 0;; ++count) {
    Log::Info("{}", count);
    co_await Seconds(1);
  }
}

void Trigger::OnTriggerEnter(Collider& other) {
  if (!other.Owner().HasTag("Item")) return;
  // Items destroyed while in reach leave empty entries, which the distance below would
  // dereference. The item added next ensures that the minimum has something to choose from.
  std::erase(itemList, nullptr);
  ListExtension::AddToNotDuplicate(itemList, other.Owner());
  ob = std::ranges::min(itemList, {}, [&](const Ref<Object>& item) {
    return Distance(item->Position(), Owner().Root().Position());
  });
}

void Trigger::OnTriggerExit(Collider& other) {
  if (!other.Owner().HasTag("Item")) return;
  std::erase(itemList, Ref(other.Owner()));
  // No other item is selected until the next one enters.
  if (ob == other.Owner()) ob = nullptr;
}

bool ViewTest::Visibility(const Object& target, const Object& self, float view) {
  // The angle is signed by side, so its absolute value is compared: a view of 60 covers 60 degrees
  // to the left and to the right.
  const float angle = SignedAngle(self.Forward(), target.Position() - self.Position(), kUp);
  const bool inView = std::abs(angle) <= view;
  Log::Info("{}{}", inView ? "" : "Over_angle", FloatText(angle));
  return inView;
}

void NavigateToTarget::OnWake() {
  if (targets.empty() || !targets.front()) SetEnabled(false);
}

void NavigateToTarget::OnStart() {
  ChooseDestination();
  // Detached, so that targets that were children of the walker don't move along with it.
  for (const Ref<Object>& target : targets) target->SetParent(nullptr);
}

void NavigateToTarget::OnFrame() {
  if (elapsedInterval > testInterval) {
    isPaused = pauseAtDestinationDuration != 0;
    if (!isPaused) ChooseDestination();
    // Only the first wait lasts the full testInterval; with the limit at zero, any time counted
    // afterwards is enough.
    testInterval = elapsedInterval = 0;
  }
  if (!isPaused) {
    elapsedInterval += Time::Delta();
  } else {
    pauseElapsed += Time::Delta();
    if (pauseElapsed > pauseAtDestinationDuration) {
      isPaused = false;
      pauseElapsed = 0;
      ChooseDestination();
    }
  }
}

void NavigateToTarget::ChooseDestination() {
  const Vec3 destination = targets[random.Index(targets.size() - 1)]->Position();
  NavAgent& agent = *Get<NavAgent>();
  // Still a metre or more to go, so the current destination is kept and the draw is dropped.
  if (agent.RemainingDistance() >= 1) return;
  agent.SetDestination(destination);
  if (!rotationFix) return;
  Owner().LookAt(destination);
  Owner().RotateAround(Owner().Position(), kUp, 90);
  // Otherwise the agent would turn the object again and undo the rotation set above.
  agent.updateRotation = false;
}

void SampleNavMesh::OnStart() { Agent = Get<NavAgent>(); }

void SampleNavMesh::OnFrame() { Agent->SetDestination(Target->Position()); }

void CameraFreeflight::OnStart() {
  // Keeps collisions from tilting the camera.
  if (const Ref<RigidBody> body = Get<RigidBody>()) body->frozenRotation = {true, true, true};
}

void CameraFreeflight::OnFrame() {
  if (Input::Held(Key::kRightMouse)) {
    const float yaw = Owner().LocalEuler().y + Input::Axis("Mouse X") * mouseSensitivityX;
    // The pitch is kept in a field and stops short of 90 degrees, so the view can't tip over.
    rotY = Clamp(rotY + Input::Axis("Mouse Y") * mouseSensitivityY, -89.5f, 89.5f);
    Owner().SetLocalEuler({-rotY, yaw, 0});
  }
  const float speed = Input::Held(Key::kLeftShift) ? speedFast : speedNormal;
  const Vec3 steer(Input::Axis("Horizontal"), 0, Input::Axis("Vertical"));
  Owner().Move(Owner().DirectionToWorld(steer) * (speed * Time::Delta()));
}
