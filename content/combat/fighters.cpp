/*
 * Equips a character's root object to act, fight and be hit, by adding components and pointing
 * them at one another. For the player, AddPlayerActions has to run before FitPlayerForCombat,
 * which looks up the PickUpHandler, StatusManager and ActionHandler that it adds. An NPC goes
 * through FitNpcForCombat instead and needs its NpcBehaviour first. Both kinds of figure get one
 * AttackHandler, whose trigger list AddLimbWeapon fills, and share AddRagdoll for falling and
 * AddBodyReceiver for being hit.
 */
#include "content/combat/fighters.h"

#include "combat/body/ragdoll_manager.h"
#include "combat/body/ragdoll_props.h"
#include "combat/damage/damage_handler.h"
#include "combat/guns/aim_handler.h"
#include "combat/marks/blood.h"
#include "combat/melee/attack_handler.h"
#include "combat/melee/melee_weapon.h"
#include "combat/props/throwing_script.h"
#include "content/clips/controllers.h"
#include "content/clips/measures.h"
#include "content/combat/effects.h"
#include "content/palette.h"
#include "content/scenes/scenes.h"
#include "content/wardrobe/catalogue.h"
#include "interface/game_over/game_state.h"
#include "interface/labels/operation_text.h"
#include "npc/behaviour/npc_behaviour.h"
#include "npc/witness/danger_notify.h"
#include "platform/animation/animator.h"
#include "platform/kits/animal/attack_trigger.h"
#include "platform/kits/animal/stats.h"
#include "platform/kits/ik/hand_poser.h"
#include "platform/kits/ragdoll/ragdoll_body.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics.h"
#include "player/actions/action_handler.h"
#include "player/actions/action_stay_action.h"
#include "player/actions/carry_handler.h"
#include "player/actions/prop_actions.h"
#include "player/actions/talk_actions.h"
#include "player/items/pick_up_handler.h"
#include "player/stats/player_vital.h"
#include "player/stats/status_manager.h"
#include "player/sushi/sushi_counter.h"

namespace {

using Noise = SoundManager::SE_Sound;

// The result is dereferenced without a test, so the skeleton must already hang below `root`.
Object& BoneOf(Object& root, Bone bone) { return *root.Descendant(NameOf(bone)); }

void BindListeners(ActionHandler& actions) {
  Object& holder = actions.Owner().AddChild("Actions");
  actions.actionStayAction.Bind(holder.Add<ActionStayAction>(), &ActionStayAction::StayAction);
  actions.actionPushDown.Bind(holder.Add<ActionPushDown>(), &ActionPushDown::PushDown);
  actions.actionTobibako.Bind(holder.Add<ActionTobibako>(), &ActionTobibako::Tobibako);
  actions.actionNpcPutSet.Bind(holder.Add<ActionNpcPutSet>(), &ActionNpcPutSet::NpcPutSet);
  actions.actionSushiMake.Bind(holder.Add<ActionSushiMake>(), &ActionSushiMake::SushiMake);

  // One component answers both events, so it is added once and bound twice; one per event would
  // make two instances, each with its own fields.
  auto& opening = holder.Add<ActionTalkIdle>();
  actions.actionTalkIdle.Bind(opening, &ActionTalkIdle::TalkIdle);
  actions.actionTalkAction.Bind(opening, &ActionTalkIdle::TalkAction);
  auto& menu = holder.Add<ActionTalkGet>();
  actions.actionTalk.Bind(menu, &ActionTalkGet::Talk);
  actions.actionTalkCome.Bind(menu, &ActionTalkGet::TalkCome);
  actions.actionByeBye.Bind(menu, &ActionTalkGet::ByeBye);
  actions.actionDakko.Bind(menu, &ActionTalkGet::Dakko);
}

/// It finds people, bodies and loose things. Zones are met by the capsule alone, so that the player
/// swims only in the water.
SphereCollider& AddReach(Object& root) {
  Object& reach = root.AddChild("Reach");
  reach.SetLayer(Layer::IgnoreRaycast);
  auto& sphere = reach.Add<SphereCollider>(0.9f, Vec3(0, 0.55f, 0.15f));
  sphere.SetTrigger(true);
  // All layers but these three are excluded, so a new kind of thing to be sensed must have its
  // layer added to this list.
  sphere.excludeLayers = LayerMask::All().Without({Layer::NPC, Layer::Ragdoll, Layer::Object});
  return sphere;
}

/// A switched-off box that the attack window switches on.
MeleeWeapon& AddLimbWeapon(Object& limb, AttackHandler& window, Layer layer, Vec3 size,
                           Vec3 center) {
  limb.SetTag("MeleeWeapon");
  limb.SetLayer(layer);
  auto& box = limb.Add<BoxCollider>(size, center);
  box.SetTrigger(true).SetEnabled(false);

  // The trigger has no damage of its own; the strength of the blow is set on the MeleeWeapon, as
  // FitPlayerForCombat does for the kick.
  auto& trigger = AddDisabled<AttackTrigger>(limb);
  trigger.trigger = box;
  trigger.damage = 0;
  window.mAttackTriggers.push_back(trigger);

  auto& weapon = limb.Add<MeleeWeapon>();
  weapon.attackHandler = window;
  return weapon;
}

/// It stands for both fists: with one on each hand, every punch would land twice.
MeleeWeapon& AddNpcFist(Object& root, AttackHandler& window) {
  Object& hand = BoneOf(root, Bone::RightHand).AddChild("Fist");
  MeleeWeapon& fist =
      AddLimbWeapon(hand, window, Layer::NPCWeapon, {0.3f, 0.45f, 0.3f}, {0, -0.18f, 0});
  // Only the Player layer is left in, so NPCs that crowd together don't hit each other with this
  // box.
  fist.Get<BoxCollider>()->excludeLayers = LayerMask::All().Without(Layer::Player);
  return fist;
}

void AddAiming(Object& root) {
  auto& aim = AddDisabled<AimHandler>(root);
  aim.defaultBulletHolePoolNames = {kBulletHolePool};
  aim.beamMaterial = BeamMaterial();
  aim.beamColor = palette::kPink;
  // The beam thins as it goes, so that where it bounces back past the camera it stays a thread.
  aim.startBeamWidth = 0.08f;
  aim.endBeamWidth = 0.02f;
}

}  // namespace

// Looks up the spine, both hands and the left shoulder, so all four must exist. What AddDisabled
// adds stays switched off here, whereas PlayerVital is added the ordinary way.
void AddPlayerActions(Object& root) {
  // The hands come first in a frame, so that they see what "Action" is about to be used on.
  auto& hands = AddDisabled<PickUpHandler>(root);
  hands.spine = BoneOf(root, Bone::Spine);
  hands.equipHandR = BoneOf(root, Bone::RightHand);
  hands.equipHandL = BoneOf(root, Bone::LeftHand);
  // The marker is a child of its own, because switching off the shoulder itself would take the arm
  // below it along.
  hands.leftShoulderBone = BoneOf(root, Bone::LeftShoulder).AddChild("PairMarker");
  hands.leftShoulderBone->SetActive(false);
  AddDisabled<HandPoser>(*hands.equipHandR);

  auto& actions = AddDisabled<ActionHandler>(root);
  actions.triggerCollider = AddReach(root);
  actions.operationText =
      Assets::Template("UI/OperationText")->CopyUnder(root).Get<OperationText>();
  actions.handsTargetName = controllers::kHandsTarget;
  actions.particle = {AddLoveHearts(root)};
  BindListeners(actions);

  AddDisabled<StatusManager>(root);
  root.Add<PlayerVital>();
}

void FitPlayerForCombat(Object& root) {
  auto& window = root.Add<AttackHandler>();
  // With a depth of 0.9 centred 0.6 ahead, the box covers 0.15 to 1.05 in front of the root, at
  // heights from 0.85 to 1.45.
  MeleeWeapon& kick = AddLimbWeapon(root.AddChild("Kick"), window, Layer::Weapon,
                                    {0.7f, 0.6f, 0.9f}, {0, 1.15f, 0.6f});
  kick.power = 3;
  kick.critical = 10;
  // The window's leg weapon and the hands' default item are one and the same object, so a change
  // to the kick's power or box affects both.
  window.meleeWeaponLeg = kick;
  root.Get<PickUpHandler>()->defaultItem = kick.Owner();
  root.Get<StatusManager>()->attackHandler = window;
  AddAiming(root);

  // Comes before the lookups that follow, since it adds the RagdollBody they read.
  AddRagdoll(root);
  // The camera and the police still have to find a fallen player.
  root.Get<RagdollBody>()->ragdollTag = root.Tag();
  root.Get<RagdollBody>()->ragdollLayer = root.GetLayer();

  Hit& hit = AddBodyReceiver(root);
  hit.hitEffectName = Hit::HitEffectName::HIT_A;
  hit.deathEffectName = Hit::DeathEffectName::HIT_STAR;
  DamageHandler& receiver = *root.Get<DamageHandler>();
  receiver.SetEnabled(false);
  root.Add<Stats>().onDamage.Bind(receiver, &DamageHandler::AnimalHitDamage);

  root.Add<ThrowingScript>().throwingAngle = 35;
  root.Add<DangerNotify>();
  AddDisabled<GameState>(root).actionHandler = root.Get<ActionHandler>();
}

void FitNpcForCombat(Object& root) {
  NpcBehaviour& npc = *root.Get<NpcBehaviour>();
  // One swing or one car must reach the receiver once, through the capsule.
  for (const Ref<Collider>& sense : root.GetAllInChildren<Collider>(true)) {
    // Solid colliders are skipped, so the capsule goes on meeting these layers. With() extends the
    // mask, which keeps what a sense already excluded. The fist is made after this loop, so its
    // own trigger is left as AddNpcFist sets it.
    if (!sense->IsTrigger()) continue;
    sense->excludeLayers =
        sense->excludeLayers.With({Layer::Weapon, Layer::NPCWeapon, Layer::Zarn});
  }

  auto& window = root.Add<AttackHandler>();
  window.meleeWeaponRightArm = AddNpcFist(root, window);
  npc.attackCollider = window.meleeWeaponRightArm->Get<BoxCollider>();
  AddBodyReceiver(root);

  auto& body = root.Add<RagdollManager>();
  body.capsuleCollider = root.Get<CapsuleCollider>();
  body.npcBehaviour = npc;
  body.bloodPlanes = AddRagdoll(root);
  body.ragdollBody = root.Get<RagdollBody>();

  auto& carried = root.Add<CarryHandler>();
  carried.animator = root.Get<Animator>();
  carried.dakkoPos.fill(measures::kDakkoPosition);
  carried.dakkoRot.fill(measures::kDakkoEuler);
  // A bigger body lies over the shoulder as far down as a smaller one, not higher up.
  for (const auto type : kEnumValues<NetworkPlayer::CharaType>) {
    // A stature of 1 keeps kCarryPosition as it is; 1.2 gives 0.2, so a fifth of kOverTheShoulder
    // is taken off.
    const float grown = people::PhysiqueOf(type).stature - 1;
    carried.carryPos.at(IndexOf(type)) =
        measures::kCarryPosition - measures::kOverTheShoulder * grown;
  }
  carried.carryRot.fill(measures::kCarryEuler);
  AddDisabled<HandPoser>(BoneOf(root, Bone::LeftHand));
}

// The tag and layer are read at the moment of the call, so the root must have its final ones by
// then.
std::vector<Ref<BloodPlane>> AddRagdoll(Object& root) {
  auto& ragdoll = root.Add<RagdollBody>();
  ragdoll.rootTag = root.Tag();
  ragdoll.rootLayer = root.GetLayer();
  ragdoll.BuildParts();

  // One small splat where a shin first meets the ground, beside the body rather than under it.
  auto& plane = AddDisabled<BloodPlane>(*ragdoll.Part(Bone::RightLowerLeg));
  plane.defaultBulletHolePoolNames = {kSplatPool, kPrintPool};
  return {plane};
}

// The order matters: skeleton, then parts, then the two lists, which are gathered once and would
// miss bodies or joints made later.
void BuildRagdollBase(Object& root) {
  people::PhysiqueOf(NetworkPlayer::CharaType::AOI).BuildSkeleton(root);
  root.Add<RagdollBody>().BuildParts();
  auto& base = root.Add<RagdollBase>();
  base.rg = root.GetAllInChildren<RigidBody>(true);
  base.joint = root.GetAllInChildren<CharacterJoint>(true);
}

// Sets the sounds but leaves the effect names alone, and returns the Hit so that a caller can
// choose them, as FitPlayerForCombat does.
Hit& AddBodyReceiver(Object& root) {
  auto& hit = root.Add<Hit>();
  hit.deathSound = Noise::DEATH_HIT;
  hit.meleeHitSound = hit.gunHitSound = Noise::MELEE_HIT;
  root.Add<DamageHandler>();
  return hit;
}
