/*
 * Sends police when a report comes in and calls them off again. One routine places officers round
 * the player one after another, and another lines up cars at the point nearest the player. Both
 * raise the static counters, whose bound handlers write the HUD and choose the music. `corTmp`
 * holds the officers' routine, so that a second report can't start another beside it.
 */
#include "npc/spawners/police_manager.h"

#include "foundation/loading/main_object.h"
#include "foundation/records/setup_data.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/util/collections.h"
#include "interface/hud/ui_manager.h"
#include "platform/kits/enemy_ai/enemy_ai.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/ui/graphic.h"

namespace {

constexpr int kMostOutAtOnce = 5;
constexpr int kBearingStep = 20;  // degrees

}  // namespace

void PoliceManager::OnEnabled() {
  // The counters are static and outlive the component, so they are reset here. Doing it before
  // binding keeps the reset from reaching this object's own handlers.
  spawn.SetValue(0);
  spawnCar.SetValue(0);
  spawn.action.Bind(this, &PoliceManager::UpdateSpawnValue);
  spawnCar.action.Bind(this, &PoliceManager::UpdateSpawnCarValue);
}

void PoliceManager::OnDisabled() {
  spawn.action.Unbind(*this);
  spawnCar.action.Unbind(*this);
  EndRun();
}

void PoliceManager::OnStart() {
  totalNumber = 0;
  // With police set to 0, officers already in the scene are switched off, and SpawnPoliceNums
  // sends none either.
  if (SetupData::setupData.police > 0) return;
  for (const Ref<Object>& officer : Object::FindAllWithTag("Police")) officer->SetActive(false);
}

void PoliceManager::UpdateSpawnValue(int n) {
  Manager<UIManager>()->policeText->text = fmt::format("{}/{}", n, totalNumber);

  using enum SoundManager::BGM_Sound;
  SoundHandler& music = *Manager<SoundHandler>();
  if (music.bgmType == GAMEOVER) {
    // What comes back after a continue must suit the streets as they are by then.
    music.bgmTypeTmp = n > 0 ? BGM1 : BGM0;
  } else if (music.bgmType == (n > 0 ? BGM0 : BGM1)) {
    // Reached only when the other of the two tunes is playing. The first officer switches BGM0 to
    // BGM1, a second changes nothing, and any other music is left alone.
    music.bgmType = n > 0 ? BGM1 : BGM0;
    music.PlayBgm();
  }
}

void PoliceManager::UpdateSpawnCarValue(int n) {
  Manager<UIManager>()->policeCarText->text = std::to_string(n);
}

void PoliceManager::SpawnPoliceNums() {
  const SetupData& settings = SetupData::setupData;
  // A report is ignored while officers are still being sent or while any who were sent remain in
  // the scene, so reports don't add up.
  if (corTmp.Running() || settings.police <= 0 || Object::FindWithTag("SpawnPolice")) return;
  inReport = true;
  corTmp = StartRoutine(SpawnPoliceLoop(settings.police));
  SpawnPoliceCarNums(settings.policeCar);
}

void PoliceManager::SpawnPoliceCarNums(int num) {
  if (!Object::FindWithTag("PoliceCar")) StartRoutine(SpawnPoliceCar(num));
}

void PoliceManager::Escape() {
  for (const char* tag : {"SpawnPolice", "PoliceCar"}) {
    for (const Ref<Object>& sent : Object::FindAllWithTag(tag)) Destroy(sent);
  }
  for (const Ref<Object>& onBeat : Object::FindAllWithTag("Police")) {
    // Officers tagged "Police" belong to the scene, so they drop the chase but stay.
    onBeat->Get<EnemyAI>()->GiveUp();
  }
  spawn.SetValue(0);
  spawnCar.SetValue(0);
  EndRun();
}

void PoliceManager::EndRun() {
  inReport = false;
  // Leaves `corTmp` empty, so the next report isn't turned away as one still running.
  StopRoutine(std::exchange(corTmp, {}));
}

// Places up to `num` officers, one at a time, since it waits for SendOfficer to finish. With five
// out it looks again each frame until the count drops. It ends early if the player is gone.
Routine PoliceManager::SpawnPoliceLoop(int num) {
  const Ref<Object> target = Object::FindWithTag("Player");
  for (int placed = 0; target && placed < num && !enemyGrupe.empty();) {
    if (spawn.Value() < kMostOutAtOnce) {
      // Swings a point `distance` to the right round the player by `yAngle`, then takes the
      // nearest walkable spot within `distance` of it.
      const Vec3 candidate = target->Position() + AngleAxis(yAngle, kUp) * (kRight * distance);
      if (const auto spot = NavMesh::Nearest(candidate, distance)) {
        ++placed;
        co_await SendOfficer(target, *spot);
      } else {
        // Only a failed bearing is moved on, one try a frame, so 18 tries go full circle. A
        // bearing that works is used again for the next officer.
        yAngle += kBearingStep;
      }
    }
    co_await NextFrame();
  }
  inReport = false;
}

Routine PoliceManager::SendOfficer(Ref<Object> target, Vec3 position) {
  obj = ListExtension::GetAtRandom(enemyGrupe)->Copy(position, {});
  // The tag is how Escape and SpawnPoliceNums find officers who were sent, as opposed to those on
  // the beat.
  obj->SetTag("SpawnPolice");
  obj->SetActive(true);
  const Ref<EnemyAI> officer = obj->Get<EnemyAI>();
  co_await NextFrame();
  // The officer may be gone after the wait, and is then not counted.
  if (!officer) co_return;

  officer->waypoints.at(0) = position;
  ++totalNumber;
  spawn.Add(1);
  co_await Seconds(1);
  // After a second either may have been destroyed, and an officer already attacking is left to it.
  if (officer && target && officer->CurrentState() != EnemyAI::State::kAttack) {
    officer->SetTarget(*target, false, false);
  }
}

Routine PoliceManager::SpawnPoliceCar(int num) {
  constexpr float kQueueGap = 6;
  const Ref<Object> target = Object::FindWithTag("Player");
  // The nearest point is dereferenced below, so the list has to have one.
  if (!target || policeCarPoint.empty()) co_return;
  const Ref<Object> point = *std::ranges::min_element(policeCarPoint, {}, [&](Ref<Object> each) {
    return Distance(each->Position(), target->Position());
  });

  // With a gap of 6, the first car stands on the point, the second 6 behind it and the third 12.
  for (int i = 0; i < num; ++i) {
    // Each waits behind the last: two in one place would throw each other off the road.
    const Vec3 place = point->Position() - point->Forward() * (kQueueGap * i);
    policeCar->Copy(place, LookRotation(point->Forward())).SetActive(true);
    spawnCar.Add(1);
    co_await NextFrame();
  }
}
