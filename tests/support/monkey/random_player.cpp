#include "tests/support/monkey/random_player.h"

#include <fmt/ranges.h>

#include <map>
#include <span>

#include "combat/damage/damage_handler.h"
#include "foundation/loading/player_load.h"
#include "foundation/loading/scene_change.h"
#include "foundation/missions/mission_data.h"
#include "foundation/records/item_data.h"
#include "foundation/records/launch_app.h"
#include "foundation/records/npc_data.h"
#include "foundation/records/player_data.h"
#include "foundation/records/setup_data.h"
#include "npc/behaviour/npc_behaviour.h"
#include "platform/core/text.h"
#include "platform/kits/touch/touch_controls.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/screen.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui.h"
#include "player/movement/k_third_person_input.h"
#include "tests/support/monkey/way_back.h"
#include "tests/support/playtest.h"

namespace {

constexpr size_t kJournalLength = 30;
constexpr const char* kButtons[] = {"Action", "Action", "Talk", "X", "Y", "A", "B", "R1"};
constexpr const char* kPedals[] = {"Y", "A", "B"};
constexpr Key kStickKeys[] = {Key::kW, Key::kW, Key::kA, Key::kS, Key::kD};

struct Habit {
  int weight;
  void (RandomPlayer::*move)();
};

auto Choose(RandomSource& random, std::initializer_list<Habit> habits) {
  int total = 0;
  for (const Habit& habit : habits) total += habit.weight;
  const Habit* habit = habits.begin();
  for (int lot = random.Between(0, total); lot >= habit->weight; ++habit) lot -= habit->weight;
  return habit->move;
}

/// Those in the scene that `wanted` accepts, the player's own aside, by their names.
template <class T, class Filter>
std::map<std::string, std::vector<Ref<Object>>> ByName(Filter wanted) {
  std::map<std::string, std::vector<Ref<Object>>> found;
  for (const Object* root : World::Roots()) {
    if (!root->Active() || PlayerLoad::player == Ref(root->Root())) continue;
    for (const Ref<T>& each : root->GetAllInChildren<T>()) {
      if (wanted(*each)) found[each->Owner().Name()].emplace_back(each->Owner());
    }
  }
  return found;
}

bool CanBeUsed(const Collider& collider) {
  const Object& object = collider.Owner();
  if (!collider.Enabled() || object.Root().HasTag("NPC")) return false;
  if (object.GetLayer() == Layer::Ragdoll) return object.Name() == "RagdollHead";
  return collider.IsTrigger() || object.GetLayer() != Layer::Default;
}

bool IsTouchControl(const Control& control) {
  return IsA<TouchButton>(control) || IsA<TouchStick>(control) || IsA<TouchLookPad>(control);
}

bool IsRide(const Collider& collider) {
  const Object& object = collider.Owner();
  const std::string& name = object.Name();
  return Contains(name, "VEHICLE") || Contains(object.Tag(), "Vehicle") || name.ends_with("Bike") ||
         name == "MountTrigger" || name == "Branko" || name == "Seesaw";
}

/// Whether the player's body, at the size the settings give it, stands clear of every wall and
/// roof with its feet at `feet`. The walkable ground is laid out for bodies of the usual size, so
/// a tall player may find no room where it says there is.
bool PlayerFitsAt(Vec3 feet) {
  constexpr float kLift = 0.1f;  // clear of the ground under her
  const CapsuleCollider& body = *Player<CapsuleCollider>();
  const float scale = PlayerLoad::player->Scale().y;
  const float radius = body.Radius() * scale;
  const Vec3 middle = feet + (body.Center() * scale) + kUp * kLift;
  const Vec3 reach = kUp * std::max(body.Height() * scale / 2 - radius, 0.0f);
  return !Physics::CheckCapsule(middle - reach, middle + reach, radius,
                                QueryFilter(Layer::Default).Ignoring(*PlayerLoad::player));
}

void ArrangeWarps() {
  LaunchApp::counterAd = std::max(LaunchApp::counterAd, LaunchApp::CHECK_CNT_AD);
  for (MissionData& mission : std::span(MissionData::mission).first(5)) mission.clear = true;
}

}  // namespace

void RandomPlayer::Move() {
  if (Scenes::ActiveName() == kGameScene && PlayerLoad::player && StickIsInReach()) {
    MoveInTown();
  } else {
    MoveInMenus();
  }
}

void RandomPlayer::MoveInTown() {
  const bool riding =
      Player<kThirdPersonInput>()->inputMode != kThirdPersonInput::InputMode::NORMAL;
  if (riding && OneIn(2)) return Drive();
  (this->*Choose(random_, {{30, &RandomPlayer::PressButtons},
                           {9, &RandomPlayer::Run},
                           {12, &RandomPlayer::UseSomething},
                           {8, &RandomPlayer::TapControl},
                           {3, &RandomPlayer::Idle},
                           {6, &RandomPlayer::ToggleKey},
                           {9, &RandomPlayer::Talk},
                           {3, &RandomPlayer::Ride},
                           {3, &RandomPlayer::ArrangeMishap},
                           {4, &RandomPlayer::Fight},
                           {4, &RandomPlayer::Drag},
                           {3, &RandomPlayer::TapAnywhere},
                           {2, &RandomPlayer::PressOtherKey},
                           {1, &RandomPlayer::TapTwoControls},
                           {1, &RandomPlayer::Pinch},
                           {1, &RandomPlayer::Wheel}}))();
}

void RandomPlayer::MoveInMenus() {
  (this->*Choose(random_, {{50, &RandomPlayer::TapControl},
                           {8, &RandomPlayer::PressOtherKey},
                           {6, &RandomPlayer::TapAnywhere},
                           {6, &RandomPlayer::Drag},
                           {4, &RandomPlayer::TapTwoControls},
                           {4, &RandomPlayer::Wheel},
                           {4, &RandomPlayer::PressButtons},
                           {2, &RandomPlayer::Type},
                           {2, &RandomPlayer::Idle},
                           {1, &RandomPlayer::Pinch},
                           {1, &RandomPlayer::ResizeWindow}}))();
}

void RandomPlayer::LetGo() {
  for (const Key key : std::exchange(held_, {})) Input::Post(KeyEvent{key, false});
  game_.Stick({});
  game_.Frames(2);
}

void RandomPlayer::ArrangeMeans() {
  SetupData& settings = SetupData::setupData;
  settings.attack = true;
  settings.student = std::max(settings.student, 10);
  game_.ArrangeMoney(OneIn(8) ? 0 : 20000);
  ArrangeWarps();
  for (const auto& person : NpcData::persons) {
    if (!OneIn(2)) continue;
    LikeData& feeling = person->LikeFor(PlayerData::id);
    feeling.like = 100;
    feeling.relation = OneIn(2) ? LikeData::Relation::LOVER : LikeData::Relation::BEST_FRIEND;
  }

  InventoryData& owned = InventoryData::inventoryData;
  for (const ItemData& item : ItemData::BuiltIn()) {
    const auto count = std::ranges::count(owned.inventory, item.itemId);
    if (item.itemCategory == ItemData::ItemCategory::BULLET || count > 0 || !OneIn(4)) continue;
    game_.ArrangeItem(item.itemId);
    const auto freeSlot = std::ranges::find(owned.weapon, "");
    if (item.itemCategory == ItemData::ItemCategory::WEAPON && freeSlot != owned.weapon.end()) {
      *freeSlot = item.itemId;
    }
  }
}

void RandomPlayer::Idle() {
  Note("wait");
  game_.Wait(random_.Between(0.0f, 2.0f));
}

void RandomPlayer::Run() {
  const Vec2 tilt(random_.Between(-1.0f, 1.0f), random_.Between(-0.6f, 1.0f));
  Note(fmt::format("stick {:.1f} {:.1f}", tilt.x, tilt.y));
  game_.Stick(tilt / std::max(Length(tilt), 1.0f));
  game_.Wait(random_.Between(0.1f, 1.5f));
  if (!OneIn(3)) game_.Stick({});
}

void RandomPlayer::PressButtons() {
  do {
    const char* button = AnyOf(kButtons);
    Note(button);
    Tap(TouchControls::KeyOf(button));
  } while (OneIn(5));
  game_.Frames(random_.Between(1, 12));
}

void RandomPlayer::ToggleKey() {
  Key key = OneIn(2) ? AnyOf(kStickKeys) : TouchControls::KeyOf(AnyOf(kButtons));
  if (!held_.empty() && !OneIn(3)) key = AnyOf(held_);
  const bool down = held_.erase(key) == 0;
  if (down) held_.insert(key);
  Note(fmt::format("{} {}", down ? "hold" : "release", NameOf(key)));
  Input::Post(KeyEvent{key, down});
  game_.Frames(random_.Between(1, 20));
}

void RandomPlayer::PressOtherKey() {
  const Key key = OneIn(2) ? Key::kBack : static_cast<Key>(random_.Index(kEnumCount<Key>));
  if (key == Key::kF1) return;  // would leave a screenshot in the working folder
  Note(fmt::format("press {}", NameOf(key)));
  Tap(key);
  game_.Frames(random_.Between(1, 4));
}

void RandomPlayer::TapAnywhere() {
  const Vec2 pixel = AnyPixel();
  const Ref<Object> control = Ui::ControlAt(pixel);
  Note(control ? "hit " + control->Name() : "hit nothing");
  game_.TapAt(pixel);
}

void RandomPlayer::TapControl() { game_.TapAt(AnyControl()); }

void RandomPlayer::TapTwoControls() {
  Note("two fingers at once:");
  for (const int finger : {4, 5}) {
    const Vec2 pixel = AnyControl();
    Input::Post(FingerEvent{FingerEvent::Kind::kDown, pixel, finger});
    Input::Post(FingerEvent{FingerEvent::Kind::kUp, pixel, finger});
  }
  game_.Frames(3);
}

void RandomPlayer::Drag() {
  Note("drag");
  const Vec2 from = AnyPixel();
  game_.Drag(from, AnyPixel(), random_.Between(0.0f, 0.4f));
}

void RandomPlayer::Pinch() {
  Note("pinch");
  const float from = random_.Between(0.0f, 300.0f);
  const float to = random_.Between(0.0f, 300.0f);
  game_.Pinch(AnyPixel(), from, to);
}

void RandomPlayer::Wheel() {
  Note("wheel");
  const Vec2 pixel = AnyPixel();
  game_.Wheel(pixel, random_.Between(-9.0f, 5.0f));
}

void RandomPlayer::Type() {
  constexpr const char* kTexts[] = {"",           "0",  "7",  "-1",    "99999999999", "Aki",
                                    "あき\u3099", "{}", "\"", "1e400", " ",           "<b>\\n"};
  const char* text = AnyOf(kTexts);
  Note(fmt::format("type {}", text));
  Input::Post(TextEvent{text, OneIn(4)});
  game_.Frames();
  if (OneIn(2)) game_.PressKey(Key::kEnter);
}

void RandomPlayer::ResizeWindow() {
  constexpr glm::ivec2 kSizes[] = {{480, 270}, {640, 480}, {800, 360}, {960, 540}};
  const glm::ivec2 size = AnyOf(kSizes);
  Note(fmt::format("window {} x {}", size.x, size.y));
  game_.ArrangeWindow(size.x, size.y);
}

void RandomPlayer::Fight() {
  const auto victims = ByName<DamageHandler>([](const DamageHandler&) { return true; });
  if (!victims.empty()) ArrangeMeeting(AnyOf(AnyOf(victims).second));
  Note("attack");
  const Key attack = TouchControls::KeyOf("X");
  Input::Post(KeyEvent{attack, true});
  game_.Wait(random_.Between(0.5f, 4.0f));
  Tap(attack);
}

void RandomPlayer::Talk() {
  const auto people = ByName<NpcBehaviour>([](const NpcBehaviour&) { return true; });
  if (!people.empty()) ArrangeMeeting(AnyOf(AnyOf(people).second));
  constexpr const char* kAnswers[] = {"X", "X", "X", "X", "Y", "A", "B", "Action"};
  const std::string_view answer = AnyOf(kAnswers);
  Note(fmt::format("talk, {}", answer));
  if (answer != "Action") game_.PressKey(TouchControls::KeyOf("Talk"));
  game_.PressKey(TouchControls::KeyOf(answer));
  if (answer != "X" && answer != "Action") return;
  while (!OneIn(5)) TapControl();
}

void RandomPlayer::UseSomething() { UseOneOf(CanBeUsed); }

void RandomPlayer::Ride() { UseOneOf(IsRide); }

void RandomPlayer::Drive() {
  const Key pedal = TouchControls::KeyOf(OneIn(3) ? AnyOf(kPedals) : "X");
  Note(fmt::format("drive with {}", NameOf(pedal)));
  Input::Post(KeyEvent{pedal, true});
  Run();
  game_.Wait(random_.Between(0.0f, 2.0f));
  if (!held_.contains(pedal)) Input::Post(KeyEvent{pedal, false});
}

void RandomPlayer::ArrangeMishap() {
  Object& player = game_.PlayerObject();
  const float damage = OneIn(2) ? 10000 : 5;
  if (OneIn(4)) {
    Note(fmt::format("the player takes {}", damage));
    player.SendUp("ApplyDamage", damage);
  } else if (OneIn(6) && player.Active()) {
    Note("the player is knocked down");
    player.Get<DamageHandler>()->PlayerDown();
  } else {
    Note(fmt::format("everybody near takes {}", damage));
    std::set<Object*> caught;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(player.Position(), 4)) {
      if (const auto body = collider->Owner().GetInParents<DamageHandler>();
          body && caught.insert(&body->Owner()).second) {
        body->GunExplosion(damage);
      }
    }
  }
  game_.Frames(random_.Between(1, 20));
}

void RandomPlayer::UseOneOf(bool (*wanted)(const Collider&)) {
  const auto things = ByName<Collider>(wanted);
  ArrangeMeeting(AnyOf(AnyOf(things).second));
  Note("Action");
  game_.PressKey(TouchControls::KeyOf("Action"));
  game_.Wait(random_.Between(0.0f, 1.0f));
}

void RandomPlayer::ArrangeMeeting(Ref<Object> object) {
  if (!IsFreeToWalk()) return;
  const Vec3 side = Euler(0, random_.Between(0.0f, 360.0f), 0) * kForward;
  const std::optional<Vec3> ground = NavMesh::Nearest(object->Position() + side * 1.5f, 2.5f);
  if (!ground || !PlayerFitsAt(*ground)) return;
  Note(fmt::format("meet {}", object->Name()));
  LetGo();
  if (!IsFreeToWalk() || !object) return;
  game_.ArrangePlayerAt(*ground, YawOf(object->Position() - *ground));
  for (int frame = 0; frame < 20 && object && IsFreeToWalk() && StickIsInReach(); ++frame) {
    const Vec3 way = Flat(object->Position() - game_.PlayerObject().Position());
    if (Length(way) < 0.4f) break;
    game_.StickTowards(way, 0.4f);
    game_.Frames();
  }
  LetGo();
}

void RandomPlayer::Tap(Key key) {
  held_.erase(key);
  Input::Post(KeyEvent{key, true});
  Input::Post(KeyEvent{key, false});
}

Vec2 RandomPlayer::AnyPixel() {
  const float x = random_.Between(0.0f, Screen::Size().x);
  return {x, random_.Between(0.0f, Screen::Size().y)};
}

Vec2 RandomPlayer::AnyControl() {
  std::vector<Ref<Control>> controls;
  for (const Canvas* canvas : Canvas::All()) {
    if (canvas->inWorld) continue;
    for (const Ref<Control>& control : canvas->Owner().GetAllInChildren<Control>()) {
      if (!IsTouchControl(*control)) controls.push_back(control);
    }
  }
  for (size_t tries = 0; tries < 3 * controls.size(); ++tries) {
    Object& control = AnyOf(controls)->Owner();
    const Rect area = Ui::PixelAreaOf(control);
    const Vec2 pixel(Lerp(area.min.x, area.max.x, random_.Between(0.0f, 1.0f)), area.Center().y);
    if (Ui::ControlAt(pixel) != Ref(control)) continue;
    Note(fmt::format("tap {}/{}", control.Root().Name(), control.Name()));
    return pixel;
  }
  return AnyPixel();
}

void RandomPlayer::Note(const std::string& move) {
  journal_.push_back(fmt::format("{:7.2f} {}", Time::Now(), move));
  if (journal_.size() > kJournalLength) journal_.pop_front();
}

std::string RandomPlayer::Journal() const { return fmt::format("{}", fmt::join(journal_, "\n")); }
