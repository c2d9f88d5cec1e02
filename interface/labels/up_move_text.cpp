/*
 * Sends up a column of texts. The spawner's routine creates one copy for each message, half a
 * second apart, and each copy then faces the camera, climbs and destroys itself.
 */
#include "interface/labels/up_move_text.h"

#include "interface/labels/facing.h"
#include "platform/assets/assets.h"
#include "platform/ui/canvas.h"

namespace {

constexpr float kTowardsViewer = 0.2f;  // metres
constexpr float kInterval = 0.5f;       // seconds

}  // namespace

UpMoveText& UpMoveText::SpawnAt(Vec3 position) {
  return *Assets::Template("UI/UpMoveText")->Copy(position, {}).Get<UpMoveText>();
}

Routine UpMoveText::CreateText() {
  for (size_t n = 0; n < msg.size(); ++n) {
    const Ref<Camera> camera = Camera::Main();
    const Vec3 forward = camera ? camera->Owner().Forward() : Vec3();
    // Moved against the view direction, so the text stands in front of its spawner.
    const Vec3 position = Owner().Position() - forward * kTowardsViewer;
    DamageUI& rising = *Assets::Template("UI/DamageUI")->Copy(position, {}).Get<DamageUI>();
    rising.damageStr = msg[n];
    rising.y = Owner().Position().y;
    if (n + 1 == msg.size()) Destroy(Owner());
    co_await Seconds(kInterval);
  }
}

void DamageUI::OnStart() {
  damageText->text = damageStr;
  Get<Canvas>()->worldCamera = Camera::Main();
}

void DamageUI::OnAfterFrame() {
  FaceMainCamera(Owner());
  Owner().Move(kUp * moveValue * Time::Delta());
  // With the defaults, 1 metre at 0.4 metres per second takes about 2.5 seconds.
  if (Owner().Position().y > y + up) Destroy(Owner());
}
