#include "avatar/look/dot.h"
#include "avatar/look/look_at_controller.h"
#include "avatar/parts/parts_config.h"
#include "combat/body/ragdoll_manager.h"
#include "content/cast/cast.h"
#include "content/cast/roster.h"
#include "content/clips/controllers.h"
#include "content/combat/fighters.h"
#include "content/people/figure.h"
#include "content/scenes/scenes.h"
#include "foundation/map/became_visible.h"
#include "interface/labels/operation_text.h"
#include "npc/behaviour/npc_behaviour.h"
#include "npc/modes/npc_action.h"
#include "npc/modes/npc_idle.h"
#include "npc/modes/npc_move.h"
#include "npc/population/npc_manager.h"
#include "npc/routes/agent_manager.h"
#include "npc/small/keep_room.h"
#include "npc/small/needs.h"
#include "npc/talk/npc_talk.h"
#include "npc/talk/talk_list.h"
#include "platform/animation/animator.h"
#include "platform/assets/assets.h"
#include "platform/kits/ik/full_body_ik.h"
#include "platform/kits/ik/look_at_ik.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/blob_shadow.h"

namespace {

using cast::Model;

constexpr float kBodyRadius = 0.22f;
constexpr float kSeatedRadius = 0.3f;  // the knees reach out
constexpr float kBodyHeight = 1.66f;
constexpr float kTalkRange = 0.9f;
constexpr float kSightRange = 4;

/// A trigger that nothing but the player sets off.
SphereCollider& AddSense(Object& holder, float range) {
  auto& sphere = holder.Add<SphereCollider>(range, kUp * 0.9f);
  sphere.SetTrigger(true);
  sphere.excludeLayers = LayerMask::All().Without(Layer::Player);
  return sphere;
}

RigidBody& AddKinematicBody(Object& object) {
  auto& body = object.Add<RigidBody>();
  body.useGravity = false;
  body.SetKinematic(true);
  return body;
}

void AddBody(NpcBehaviour& npc) {
  Object& root = npc.Owner();
  root.SetTag("NPC");
  root.SetLayer(Layer::NPC);
  RigidBody& body = AddKinematicBody(root);
  body.mass = 55;
  body.frozenRotation = RigidBody::kAllAxes;
  root.Add<CapsuleCollider>(kBodyRadius, kBodyHeight, kUp * (kBodyHeight / 2));
  root.Add<BlobShadow>();
  npc.targetCollisionRadius = 0.27f;  // the player's

  const auto animator = root.Get<Animator>();
  npc.head = animator->BoneObject(Bone::Head);
  npc.handR = animator->BoneObject(Bone::RightHand);
  npc.spine = animator->BoneObject(Bone::Spine);
  npc.fullBodyBipedIK = AddDisabled<FullBodyIk>(root);
}

void AddSenses(NpcBehaviour& npc) {
  Object& root = npc.Owner();
  npc.triggerCollider = AddSense(root, kTalkRange);
  npc.dot = root.Add<Dot>();
  npc.dot->lookAtIK = root.Add<LookAtIk>();
  root.Add<LookAtController>();

  // With a body of its own, what it senses is not taken for something within talking range.
  Object& sight = root.AddChild("Sight");
  sight.SetLayer(Layer::IgnoreRaycast);
  AddKinematicBody(sight);
  AddSense(sight, kSightRange);
  sight.Add<SearchTrigger>().npcBehaviour = npc;

  npc.operationText = Assets::Template("UI/OperationText")->CopyUnder(root).Get<OperationText>();
}

void AddModes(NpcBehaviour& npc) {
  Object& root = npc.Owner();
  AddDisabled<NpcIdle>(root).nb = npc;
  AddDisabled<NpcTalk>(root).nb = npc;
  AddDisabled<NpcTell>(root).nb = npc;
  AddDisabled<NpcAction>(root).nb = npc;
  AddDisabled<NpcAttack>(root).nb = npc;
  AddDisabled<NpcToilet>(root).nb = npc;
  root.Add<VitalHungry>();

  auto& move = AddDisabled<NpcMove>(root);
  auto& walker = AddDisabled<AgentController>(root);
  move.nb = npc;
  move.agentController = walker;
  walker.npcMove = move;
  walker.anim = root.Get<Animator>();
  walker.agent = AddDisabled<NavAgent>(root);

  auto& room = root.Add<KeepRoom>();
  room.nb = npc;
  room.room = root.AddChild("Room").Add<NavObstacle>(kSeatedRadius);
  room.room->SetEnabled(false);
}

/// Unseen, a townsperson's clips rest. The face tells: it is worn whatever the clothes, which
/// may hide the body's own renderer. Nothing under the figure may be hidden with it, since its
/// senses and its room among others go on working unseen.
void AddSightSwitch(Object& root) {
  auto& sight = root.Get<PartsConfig>()->meshRenderFace->Add<BecameVisible>();
  sight.animator = root.Get<Animator>();
  root.Get<RagdollManager>()->becameVisible = sight;
}

void BuildNpcModel(Object& root, Model model) {
  const bool hasOutfits = model <= Model::NPC_TAICHI;
  BuildFigure(root, cast::CharaTypeOf(model),
              hasOutfits ? SpareClothes::kOutfits : SpareClothes::kNone);
  const bool woman = root.Get<NetworkPlayer>()->sex == NetworkPlayer::Sex::FEMALE;
  AddAnimator(root, woman ? controllers::kWoman : controllers::kMan);

  auto& npc = root.Add<NpcBehaviour>();
  AddBody(npc);
  AddSenses(npc);
  AddModes(npc);
  FitNpcForCombat(root);
  AddSightSwitch(root);
  // The loader copies no such component from a template, so the fortune teller has her own model.
  if (model == Model::NPC_AOI) root.Add<Omikuji>();
}

}  // namespace

void RegisterNpcModels() {
  for (const Model model : kEnumValues<Model>) {
    Assets::RegisterObject(NameOf(model), [model](Object& root) { BuildNpcModel(root, model); });
  }
}
