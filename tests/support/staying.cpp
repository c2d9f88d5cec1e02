/*
 * Brings the player to a thing, has her use it, and takes pictures of the pose. GoTo returns only
 * once the thing is the one on offer, which is why Use can press "Action" straight after it.
 */
#include "tests/support/staying.h"

#include "foundation/loading/player_load.h"
#include "platform/animation/animator.h"
#include "player/actions/action_handler.h"
#include "tests/support/playtest.h"
#include "tests/support/studio.h"

Object& GoTo(Playtest& game, std::string_view name) {
  Object& thing = game.Nearest(name);
  GoTo(game, thing);
  return thing;
}

void GoTo(Playtest& game, Object& thing) {
  // Seats are solid, so the walk ends beside one, and a seat drawn up to a table is reached from
  // the side.
  game.WalkTo(Ref(thing), 0.6f);
  const auto selected = [&] { return Player<ActionHandler>()->col == thing; };
  // The walk may end with something else selected, so a gentle push towards the thing goes on
  // until the selection changes.
  if (!selected()) game.StickTowards(thing.Position() - game.PlayerObject().Position(), 0.3f);
  game.WaitUntil(selected, 2, thing.Name() + " to be offered");
  game.Stick({});
  game.Wait(0.2f);
}

Object& Use(Playtest& game, std::string_view name) {
  Object& thing = GoTo(game, name);
  game.Press("Action");
  game.Wait(0.8f);
  return thing;
}

void GetUp(Playtest& game) {
  game.Stick({0, -0.4f}, 0.1f);
  game.Wait(0.4f);
}

HipsOffset HipsFrom(Vec3 point) {
  const Vec3 offset = Player<Animator>()->BoneObject(Bone::Hips)->Position() - point;
  return {offset.y, Length(Flat(offset))};
}

void ShootInUse(Playtest& game, std::string_view name, float yaw, float distance, float above) {
  game.Shot(name);
  const Object& player = game.PlayerObject();
  const Vec3 middle = player.Position() + kUp * 0.75f;
  std::vector<Texture> views;
  for (const float turn : {0.0f, 35.0f}) {
    // The second view turns further to the same side: yaw 50 gives 50 and 85, yaw -50 gives -50
    // and -85.
    const Vec3 away =
        player.Rotation() * Euler(-above, yaw + std::copysign(turn, yaw), 0) * kForward;
    views.push_back(PictureFrom(middle + away * distance, middle, {480, 400}, 50));
  }
  SaveContactSheet(views, fmt::format("{}_close", name), 2);
}

void SwingViewTo(Playtest& game, float yaw, float above) {
  const Object& player = game.PlayerObject();
  const Vec3 towardsCamera = player.Rotation() * Euler(-above, yaw, 0) * kForward;
  // LookAt only turns the view, so the target lies 30 beyond the player, opposite the side where
  // the camera should end up.
  game.LookAt(player.Position() + kUp * 0.75f - towardsCamera * 30.0f);
}
