/*
 * Holds the steps that rides share: showing help, seating and releasing NPCs, emptying the
 * player's hands and finding a place to stand. Seating parents an NPC to the chassis and makes it
 * a puppet; ReleasePassenger undoes both and uses SpotBeside to place it. SpotBeside tries a fixed
 * list of places and takes the first that RoomToStand accepts.
 */
#include "vehicles/riding.h"

#include "avatar/pose/setup_pose.h"
#include "combat/body/ragdoll_manager.h"
#include "foundation/loading/main_object.h"
#include "foundation/loading/player_load.h"
#include "foundation/text/text_localizer.h"
#include "foundation/text/ui_text_localizer.h"
#include "npc/behaviour/npc_behaviour.h"
#include "npc/population/person_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "platform/ui/graphic.h"
#include "player/actions/action_handler.h"
#include "player/items/item.h"
#include "player/items/pick_up_handler.h"

namespace {

/// Whether somebody set down at `feet` stands clear of every solid, and got there from `from`
/// without passing through a wall. The body is a walker's girth with a few centimetres to spare,
/// from above a kerb to the top of the head, so that she neither stands in nor against a pole, a
/// car or a low wall.
bool RoomToStand(const Object& ride, Vec3 from, Vec3 feet) {
  // The capsule's end spheres are centred 0.52 and 1.30 above the feet, so with a radius of 0.32
  // it spans 0.2 to 1.62.
  constexpr float kGirth = 0.27f + 0.05f, kKerb = 0.2f, kHead = 1.62f;
  const QueryFilter solids =
      QueryFilter({Layer::Default, Layer::Object, Layer::Zarn}).Ignoring(ride);
  // The path is checked one unit above both points and against the Default layer alone; the
  // standing place is checked against all three layers.
  return !Physics::Linecast(from + kUp, feet + kUp, Layer::Default) &&
         !Physics::CheckCapsule(feet + kUp * (kKerb + kGirth), feet + kUp * (kHead - kGirth),
                                kGirth, solids);
}

}  // namespace

void ShowRideHelp(Text& manual, const std::string& japanese, const std::string& english) {
  manual.SetEnabled(true);
  manual.text = TextLocalizer::textSet(japanese, english);
  if (const auto localizer = manual.Get<UiTextLocalizer>()) localizer->englishText = english;
}

void TakeSeat(Object& rider, const Object& seat) {
  rider.SetLocalPose(seat.LocalPosition(), seat.LocalRotation());
}

void SeatPassenger(Object& npc, Object& chassis, const Object& seat, const std::string& pose) {
  Player<ActionHandler>()->EndHoldOn(npc);
  npc.SetActive(true);
  NpcBehaviour& behaviour = *npc.Get<NpcBehaviour>();
  // The mode stays FOLLOW aboard, so a seated NPC still turns up in searches for followers.
  behaviour.BehaviourUpdate(BehaviourMotor::ActionMode::GETON,
                            BehaviourMotor::BehaviourMode::FOLLOW);
  npc.Get<RagdollManager>()->OnPappet(true);
  // Has to come before TakeSeat, which writes a local pose that only fits under the seat's own
  // parent.
  npc.SetParent(chassis);
  TakeSeat(npc, seat);
  behaviour.FadeTo(pose);
}

void SeatFollowers(Object& chassis, const std::vector<Ref<Object>>& seats,
                   std::vector<Ref<Object>>& passengers, BehaviourMotor::AnimName pose) {
  size_t seat = 0;
  for (const Ref<NpcBehaviour>& npc : Manager<PersonManager>()->npcBehaviour) {
    if (!npc || npc->behaviourMode != BehaviourMotor::BehaviourMode::FOLLOW) continue;
    // Stops altogether at a taken seat, even if later ones are free. A second call while the first
    // seat is taken therefore seats nobody, and those already aboard are not seated twice.
    if (seat >= passengers.size() || passengers[seat]) return;
    SeatPassenger(npc->Owner(), chassis, *seats.at(seat), NameOf(pose));
    passengers[seat++] = npc->Owner();
  }
}

void ReleasePassenger(Object& npc, const Object& player) {
  npc.SetParent(nullptr);
  npc.SetPose(SpotBeside(player, 1), {});
  npc.SendUp("UpdateAction", BehaviourMotor::ActionMode::IDLE);
  npc.SendUp("OnPappet", false);
  npc.Get<NpcBehaviour>()->FadeToRest();
}

void EndPose(ActionHandler& player) {
  constexpr float kFade = 0.3f;  // seconds
  if (!player.animator->InState("None", SetupPose::kPlayerLayer)) {
    player.animator->CrossFade("None", kFade, SetupPose::kPlayerLayer);
  }
}

void SetEveryoneDown(ActionHandler& player) {
  const Object& self = player.Owner();
  player.EndHoldOn(player.holdHand);
  if (player.carry) player.DropCarried(self.Position() - self.Forward() * 0.6f);
  // The local copy still names the carried person for ReleasePassenger, should EndHoldOn clear
  // `dakko`.
  if (const Ref<Object> carried = player.dakko) {
    player.EndHoldOn(carried);
    ReleasePassenger(*carried, self);
  }
}

Vec3 SpotBeside(const Object& ride, float distance) {
  const Vec3 from = ride.Position();
  // Only the yaw is used, so a leaning or tipped ride still gives level directions.
  const Vec3 ahead = Euler(0, YawOf(ride.Forward()), 0) * kForward;
  const Vec3 right = Cross(kUp, ahead);
  // Right first, then the other side, the back and the front, then the corners, then further out.
  const Vec3 ways[] = {right,         -right,         ahead * -1.6f, ahead * 1.6f,
                       right - ahead, -right - ahead, right + ahead, -right + ahead};
  // For a distance of 2 the first round tries 2 m to the sides, 3.2 m behind and ahead, and about
  // 2.8 m at the corners; the second tries 3, 4.8 and about 4.2 m.
  for (const float reach : {distance, distance * 1.5f}) {
    for (const Vec3 way : ways) {
      const Vec3 feet = from + way * reach;
      if (RoomToStand(ride, from, feet)) return feet;
    }
  }
  // With all sixteen places blocked, the spot is straight above the ride and is not itself
  // checked.
  return from + kUp * distance;
}

void ShowHeldItem(const Object& player, bool shown) {
  // Only the item's object is switched; `itemC_R` is left as it is, so a later call can show the
  // item again.
  if (const Ref<Item> item = player.Get<PickUpHandler>()->itemC_R) item->Owner().SetActive(shown);
}
