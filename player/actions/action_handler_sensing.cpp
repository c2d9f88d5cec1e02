/*
 * Turns trigger and contact events into one selected candidate, `col`, with its prompt, and takes
 * both back when the player leaves it. Trigger entries pass through OfferSensed, which sorts them
 * into bodies, NPCs and props, while solid things such as seats and lockers arrive as contacts.
 * Both end in Offer, which adds to `itemList` and selects the nearest. While something is
 * selected, newcomers are not offered, but `inReach_` remembers trigger entries so that
 * OfferWhatIsInReach can offer them later. Water and changing zones act on the player directly and
 * never become candidates here.
 */
#include "avatar/look/dot.h"
#include "avatar/parts/parts_config.h"
#include "avatar/parts/uniform_c.h"
#include "combat/body/ragdoll_manager.h"
#include "foundation/loading/main_object.h"
#include "foundation/records/player_data.h"
#include "foundation/text/text_localizer.h"
#include "interface/hud/ui_manager.h"
#include "platform/core/text.h"
#include "platform/physics/collider.h"
#include "player/actions/action_handler.h"
#include "player/actions/prompt.h"
#include "player/facilities/facility_props.h"
#include "player/facilities/flower_bed.h"
#include "player/movement/k_third_person_controller.h"

namespace {

bool NamedAnyOf(const Object& object, std::initializer_list<std::string_view> names) {
  return std::ranges::find(names, object.Name()) != names.end();
}

}  // namespace

bool IsStayObject(const Object& object) {
  return object.HasTag("StayPoint") || object.HasTag("Toilet_L") || object.HasTag("Toilet_M") ||
         object.Name() == "SalonPoint";
}

// The nearest candidate wins, which need not be the one just added. Callers that go on to act on
// theirs therefore compare it with `col` first.
void ActionHandler::Offer(Object& candidate) {
  SetItem(candidate);
  SelectItem();
}

void ActionHandler::Offer(Object& candidate, const std::string& prompt) {
  ShowPrompt(prompt);
  Offer(candidate);
}

// Clears `col` only if this candidate was the selected one.
void ActionHandler::Withdraw(Object& candidate) {
  HidePrompt();
  DeleteItem(candidate);
}

void ActionHandler::OnTriggerEnter(Collider& other) {
  // Recorded before the Sensing test, so that what enters while this component is disabled can
  // still be offered afterwards.
  if (std::ranges::find(inReach_, Ref(other)) == inReach_.end()) inReach_.push_back(other);
  if (!Sensing()) return;
  Object& sensed = other.Owner();
  if (sensed.Name() == "Water") {
    kTpc->isSwim = true;
    kTpi->StowMotionType();
  }
  if (sensed.Name() == "ClothChange") EnterChangingZone(sensed);
  if (!col) OfferSensed(sensed);
}

void ActionHandler::OfferSensed(Object& sensed) {
  // The layer is tested before the tag, so a ragdoll part counts as a body to carry even if it is
  // tagged as an NPC.
  if (sensed.GetLayer() == Layer::Ragdoll) {
    OfferBody(sensed);
  } else if (sensed.HasTag("NPC")) {
    Offer(sensed);
    if (col == sensed) Manager<UIManager>()->talkButton->SetActive(true);
  } else {
    OfferProp(sensed);
  }
}

void ActionHandler::OfferWhatIsInReach() {
  // Switching a collider off raises no exit, so what is kept may have gone since.
  std::erase_if(inReach_,
                [&](const Ref<Collider>& other) { return !other || !StillInReach(*other); });
  // Runs over a copy, so that a change to `inReach_` during an offer cannot upset the loop. The
  // oldest entry is tried first, and the loop stops once something is selected.
  for (const Ref<Collider> other : std::vector(inReach_)) {
    if (col) return;
    if (other && other->Enabled() && other->Owner().Active()) OfferSensed(other->Owner());
  }
}

// Compares axis-aligned boxes, and touching counts: 0 to 1 and 1 to 2 overlap on an axis. Boxes
// can meet where the shapes inside them do not, so this errs towards keeping a collider. Either
// the sensing sphere or the body capsule is enough.
bool ActionHandler::StillInReach(const Collider& other) const {
  const auto overlap = [](const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
  };
  const Bounds bounds = other.WorldBounds();
  return overlap(bounds, triggerCollider->WorldBounds()) ||
         overlap(bounds, capsuleCollider->WorldBounds());
}

// The conditions are read once, at the moment of the offer. A prop that fails its own, such as
// NPC_PutSet with empty arms, is not offered at all.
void ActionHandler::OfferProp(Object& sensed) {
  const std::string& name = sensed.Name();
  if (name == "SushiActionPoint") {
    Offer(sensed, TextLocalizer::textSet("(Action)寿司を握る", "(Action)Make sushi"));
  } else if (name == "ClothItem") {
    Offer(sensed, fmt::format("(Action)Buy ({}円)", sensed.Get<ClothTicket>()->price));
  } else if (name == "PushDown" && sensed.Get<PushDown>()->stayPoint->nb) {
    Offer(sensed, TextLocalizer::textSet("(Action)突き落とす", "(Action)Push down"));
  } else if (name == "NPC_PutSet" && dakko && !sensed.Get<StayPoint>()->nb) {
    Offer(sensed, TextLocalizer::textSet("(Action)配置する", "(Action)Put"));
  } else if (name == "Incinerator") {
    Offer(sensed, carry ? TextLocalizer::textSet("(Action)捨てる", "(Action)Dispose")
                        : TextLocalizer::textSet("(Action)閉める", "(Action)Close"));
  } else if (name == "IncineratorSwitch") {
    Offer(sensed, TextLocalizer::textSet("(Action)ゴミを燃やす", "(Action)Burn garbage"));
  } else if (name == "Tobibako") {
    Offer(sensed, TextLocalizer::textSet("(Action)跳び箱をする", "(Action)Vault box"));
  }
}

void ActionHandler::OfferBody(Object& part) {
  const Object& body = part.Root();
  // Nobody can be picked up while another is carried, and the player's own ragdoll parts are
  // ignored.
  if (carry || &body == &Owner() || !body.Get<RagdollManager>()) return;
  // Only a head part is offered, so the limbs of the same body do not become candidates too.
  // RagdollCarry finds the body again through the root.
  if (!Contains(part.Name(), "Head")) return;
  Offer(part, TextLocalizer::textSet("(Action)担ぐ", "(Action)Caryy"));
  LookAt(part, part);
}

void ActionHandler::OnTriggerExit(Collider& other) {
  // Forgotten even while not sensing, in step with the entry.
  std::erase(inReach_, Ref(other));
  if (!Sensing()) return;
  Object& sensed = other.Owner();
  if (sensed.Name() == "Water") {
    kTpc->isSwim = false;
    // In mid-air the motion type stays stowed.
    if (kTpc->isGrounded) kTpi->RestoreMotionType();
  }
  if (sensed.Name() == "ClothChange") LeaveChangingZone();
  // Leaving something that was not selected changes neither the prompt nor the mode.
  if (col != sensed) return;

  if (sensed.HasTag("NPC")) {
    // From TALK or TALKIDLE this already runs TalkEnd, which clears `col`; the check below covers
    // the other modes.
    UpdateActionMode(ActionMode::IDLE);
    // Somebody who passed by while the player was busy would otherwise stay selected for good.
    if (col) TalkEnd();
  } else if (NamedAnyOf(sensed,
                        {"SushiActionPoint", "Tobibako", "Incinerator", "IncineratorSwitch"})) {
    // Going idle gives back the controls if an action has locked them. The next group of props
    // leaves the mode as it is.
    UpdateActionMode(ActionMode::IDLE);
    Withdraw(sensed);
  } else if (NamedAnyOf(sensed, {"ClothItem", "PushDown", "NPC_PutSet"})) {
    Withdraw(sensed);
  } else if (sensed.GetLayer() == Layer::Ragdoll) {
    Withdraw(sensed);
    // OfferBody turned the eyes to this head.
    dot->SetEnabled(false);
  }
}

void ActionHandler::OnContactEnter(const Contact& contact) {
  if (!Sensing() || col) return;
  Object& touched = contact.Other();
  if (IsStayObject(touched)) {
    OfferStay(touched);
  } else if (touched.Name() == "Soil") {
    Offer(touched);
    // The hint appears only when this bed was really selected and nothing is buried in it.
    if (col == touched && touched.Get<FlowerBed>()->actionFill->obj.empty()) {
      Say("何か埋めよう", "Let's fill something");
    }
  } else if (touched.Name() == "Locker") {
    Offer(touched, "(Action)Action ");
  } else if (touched.Name() == "ShopPoint") {
    Offer(touched, "(Action)Buy");
  }
}

void ActionHandler::OfferStay(Object& spot) {
  // A spot is refused while it is in use or while the player is in the air.
  if (!spot.Get<StayPoint>() || spot.Get<UseObject>()->inUse || !kTpc->isGrounded) return;
  if (spot.Name() == "SalonPoint") return Offer(spot, "(Action)Hair Change");
  Offer(spot, spot.Name() == "DressingTable" ? "(Action)Eye Change" : "(Action)Action ");
}

void ActionHandler::OnContactExit(const Contact& contact) {
  if (!Sensing() || !contact.collider) return;
  Object& touched = contact.Other();
  if (col != touched) return;

  if (IsStayObject(touched)) {
    // The stay ends before the spot is withdrawn, so the pose, the motion type and the spot's
    // `inUse` are reset along with it.
    if (actionMode == ActionMode::STAY) StayActionEnd();
    Withdraw(touched);
  } else if (touched.Name() == "Soil") {
    // Soil was offered without a prompt, so there is none to hide.
    DeleteItem(touched);
  } else if (NamedAnyOf(touched, {"Locker", "ShopPoint"})) {
    Withdraw(touched);
  }
}

void ActionHandler::EnterChangingZone(Object& zone) {
  PartsConfig& parts = *Get<PartsConfig>();
  const auto& uniforms = zone.Get<UniformC>()->uniformValue.GetTable();
  const auto uniform = uniforms.find(NameOf(Get<NetworkPlayer>()->charaType));
  // A zone with no uniform for this character type changes nothing.
  if (parts.meshName.empty() || uniform == uniforms.end()) return;

  // The player's record is only read here, which lets LeaveChangingZone rebuild the usual look
  // from it.
  StartRoutine(parts.UniformChange(uniform->second, 0));
  parts.ShowOutfit(PlayerData::playerData.skinning, false);
  // The outfit may have stood in for the body.
  parts.meshRender->SetActive(true);
}

void ActionHandler::LeaveChangingZone() {
  PartsConfig& parts = *Get<PartsConfig>();
  const PlayerData& look = PlayerData::playerData;
  // The plain uniform counts only if no bought clothes, outfit or editable uniform is chosen. The
  // later blocks do not exclude one another and are applied in this order.
  const bool inUniform = look.mesh_OP == kNoPart && look.skinning == kNoPart && look.editable == 0;
  if (inUniform && !parts.meshName.empty()) {
    StartRoutine(parts.UniformChange(look.mesh, look.uniform));
  }
  if (look.mesh_OP != kNoPart && !parts.mesh_OP_Name.empty()) {
    StartRoutine(parts.UniformChangeOP(look.mesh_OP));
  }
  if (const Ref<Object> outfit = parts.Outfit(look.skinning)) {
    outfit->SetActive(true);
    const bool overBody = PartsConfig::IsWornOverBody(*outfit);
    if (overBody) StartRoutine(parts.ChangeNaked());
    // An outfit worn over the body needs the bare body visible beneath it; any other takes the
    // body's place, so the mesh is hidden.
    parts.meshRender->SetActive(overBody);
  }
  if (look.editable == 1 && !parts.editableUniform.empty()) {
    parts.ShowEditableUniform(true);
    parts.ChangeEditableBody();
  }
}
