/*
 * Brings a game that stands anywhere back to a player who can walk through the town.
 * FindWayBackToControl loops while kPatience lasts: as long as the player cannot steer, TryAWayOut
 * makes one attempt and the state is read again. Once they can, GetsAway has to prove it by
 * covering some ground, since a player who is walled in can pass all the checks of Hindrance. If
 * that fails too, the body heights are reset. Hindrance also words the reason when time runs out.
 */
#include "tests/support/monkey/way_back.h"

#include "avatar/look/character_manager.h"
#include "foundation/loading/player_load.h"
#include "foundation/loading/scene_change.h"
#include "foundation/text/text_localizer.h"
#include "platform/kits/ragdoll/ragdoll_body.h"
#include "platform/kits/touch/touch_controls.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/ui.h"
#include "player/actions/action_handler.h"
#include "player/camera/k_third_person_camera.h"
#include "player/items/pick_up_handler.h"
#include "player/movement/k_third_person_controller.h"
#include "tests/support/playtest.h"
#include "vehicles/vehicle_handler.h"

namespace {

using InputMode = kThirdPersonInput::InputMode;
using ActionMode = ActionManager::ActionMode;

// Compared with Time::Now() between attempts only, so an attempt that has begun may run past it.
constexpr float kPatience = 90;  // seconds

void Press(Playtest& game, const char* button) { game.PressKey(TouchControls::KeyOf(button)); }

// Even a false answer may have let frames pass, because CanTap scrolls lists in its search for the
// caption.
bool TapIfOffered(Playtest& game, const std::string& japanese, const std::string& english) {
  const std::string caption = TextLocalizer::textSet(japanese, english);
  if (!game.CanTap(caption)) return false;
  game.Tap(caption);
  return true;
}

/// What stands between the player and an ordinary walk; empty when nothing does.
std::string Hindrance() {
  // The order of these returns matters: they make sure of the player and then of input.cc, which
  // the lines further down dereference.
  if (Scenes::ActiveName() != kGameScene) return "the scene is " + Scenes::ActiveName();
  if (!PlayerLoad::player) return "there is no player";
  const Object& player = *PlayerLoad::player;
  const ActionHandler& actions = *player.Get<ActionHandler>();
  const kThirdPersonInput& input = *player.Get<kThirdPersonInput>();
  if (!input.cc) return "the player has not started";
  const bool busy = actions.actionMode == ActionMode::TALK ||
                    actions.actionMode == ActionMode::ACTION ||
                    actions.actionMode == ActionMode::STAY;
  if (input.inputMode != InputMode::NORMAL) return "the input mode is " + NameOf(input.inputMode);
  if (busy) return "the action mode is " + NameOf(actions.actionMode);

  const bool carriedRound = player.Parent() && player.Parent()->HasTag("ParkVehicle");
  // The whole table is computed before the loop looks at it, so no row can shield a later one from
  // a null; such checks belong above. The first true row becomes the answer.
  const std::pair<bool, const char*> faults[] = {
      {!player.Active(), "the player is hidden"},
      {player.Parent() && !carriedRound, "the player hangs on something"},
      {!input.Enabled() || input.cc->lockMovement, "the controls are locked"},
      {input.cc->useRootMotion || input.cc->isVehicle, "something else moves the player"},
      {actions.rg->IsKinematic() || !actions.capsuleCollider->Enabled(),
       "the body is switched off"},
      {player.Get<RagdollBody>()->Ragdolled(), "the body is limp"},
      {!actions.Enabled() || !actions.triggerCollider->Enabled(), "the player senses nothing"},
      {!player.Get<PickUpHandler>()->Enabled(), "the hands are switched off"},
      {!player.Get<VehicleHandler>()->Enabled(), "no ride can be boarded"},
      {Camera::Main() != input.tpCamera->_camera, "another camera is on"},
      {input.tpCamera->target != PlayerLoad::player, "the camera follows something else"}};
  for (const auto& [found, fault] : faults) {
    if (found) return fault;
  }
  return "";
}

// Makes one attempt and leaves it to the caller to judge the outcome. Each path runs at least one
// frame, without which the caller's clock would stand still.
void TryAWayOut(Playtest& game) {
  if (Scenes::ActiveName() == kLoadingScene) return game.Wait(1);
  if (Scenes::ActiveName() != kGameScene) {
    // The chain stops at the first caption that can be tapped, so an open question is answered
    // before anything else, and continuing is preferred to a new game.
    const bool ledOn =
        TapIfOffered(game, "Yes", "Yes") || TapIfOffered(game, "つづきから", "Continue") ||
        TapIfOffered(game, "はじめから", "New Game") || TapIfOffered(game, "終了", "Done");
    if (!ledOn) game.PressKey(Key::kBack);
    return game.Wait(0.5f);
  }
  if (!PlayerLoad::player) return game.Frames();

  // Read before Back is pressed, so the button chosen below suits the mode found on entry, whereas
  // the action mode and the stick are read afresh.
  const InputMode mode = Player<kThirdPersonInput>()->inputMode;
  if (!StickIsInReach()) game.PressKey(Key::kBack);
  if (Scenes::ActiveName() != kGameScene) return;
  if (mode == InputMode::DEAD) {
    Press(game, "A");
  } else if (mode != InputMode::NORMAL) {
    Press(game, "Action");
  } else if (Player<ActionHandler>()->actionMode == ActionMode::TALK) {
    Press(game, "Talk");
  } else if (StickIsInReach()) {
    game.Stick({0, 1}, 0.1f);
  }
  game.Wait(0.4f);
}

bool CanSteer() { return IsFreeToWalk() && StickIsInReach(); }

/// Somebody who has got into a pen may have to fly out of it.
bool GetsAway(Playtest& game) {
  const Vec3 start = game.PlayerObject().Position();
  const auto hasLeft = [&] {
    // Being thrown more than a metre is not enough: the player must be able to steer at that
    // moment too. The distance counts from the first position throughout, not from where each
    // direction began.
    return CanSteer() && Distance(game.PlayerObject().Position(), start) > 1;
  };
  for (const Vec2 tilt : {Vec2(0, 1), Vec2(0, -1), Vec2(1, 0), Vec2(-1, 0)}) {
    if (!CanSteer()) return false;
    game.Stick(tilt);
    // Kept in a variable so that the stick is let go on success as well as on failure.
    const bool walked = game.Happens(hasLeft, 1.5f);
    game.Stick({});
    if (walked) return true;
  }
  if (CanSteer() && Player<kThirdPersonController>()->isCrouching) Press(game, "A");
  // PressKey would post the release at once; here B stays down for up to 1.5 seconds and is let go
  // whatever comes of it.
  Input::Post(KeyEvent{TouchControls::KeyOf("B"), true});
  const bool flew = game.Happens(hasLeft, 1.5f);
  Input::Post(KeyEvent{TouchControls::KeyOf("B"), false});
  return flew;
}

/// A body grown in the settings may no longer fit the room it stands in, and townspeople grown so
/// may wall the player in; a player stuck like that takes the heights back to 1 there. The open
/// settings then cover the stick, and the next try closes them.
void TakeBackUsualHeights(Playtest& game) {
  // The pairs hold references, so the loop below sees the height change as it taps.
  const std::pair<const char*, const float&> heights[] = {
      {"P_Height_Val", CharacterManager::heightSize},
      {"N_Height_Val", CharacterManager::heightSizeN}};
  if (std::ranges::all_of(heights, [](const auto& height) { return height.second == 1; })) return;
  if (!TapIfOffered(game, "設定", "Settings")) return;
  game.TapNamed("Character");
  for (const auto& [row, height] : heights) {
    while (height > 1) game.TapNamed(std::string(row) + "-");
    if (height < 1) game.TapNamed(std::string(row) + "+");
  }
}

}  // namespace

bool StickIsInReach() {
  // A control lying over the middle of the stick is what ControlAt then returns, so the comparison
  // fails. Without any stick the answer is false as well.
  const Ref<TouchStick> stick = Object::FindComponent<TouchStick>();
  return stick && Ui::ControlAt(Ui::PixelAreaOf(stick->Owner()).Center()) == Ref(stick->Owner());
}

bool IsFreeToWalk() { return Hindrance().empty(); }

void FindWayBackToControl(Playtest& game) {
  for (const float end = Time::Now() + kPatience; Time::Now() < end;) {
    if (!CanSteer()) {
      TryAWayOut(game);
    } else if (GetsAway(game) && CanSteer()) {
      return;
    } else if (CanSteer()) {
      // Free by every check and yet stuck on the spot, which is when the heights are suspected.
      TakeBackUsualHeights(game);
    }
  }
  std::string why = Hindrance();
  if (why.empty()) why = StickIsInReach() ? "the player does not move" : "the stick is covered";
  if (PlayerLoad::player) {
    const Vec3 at = PlayerLoad::player->Position();
    why += fmt::format(" at ({:.1f}, {:.1f}, {:.1f})", at.x, at.y, at.z);
  }
  game.Fail("there is no way back to control: " + why);
}

void LeaveForTitle(Playtest& game) {
  game.Tap(TextLocalizer::textSet("設定", "Settings"));
  game.Tap(TextLocalizer::textSet("タイトルへ", "To title"));
  game.Tap("Yes");
  game.WaitForScene(kTitleScene);
}
