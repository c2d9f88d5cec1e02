/*
 * Decides what the player's buttons do with col, the object in reach. Each frame it gives up a col
 * that is no longer usable, lets TriggerAction respond to the rest, and then reads the talk
 * buttons. actionMode carries the state between these steps and decides which buttons count.
 * Objects are told apart by name, tag and layer, so renaming one cuts it off from its action.
 */
#include "player/actions/action_handler.h"

#include "avatar/look/dot.h"
#include "avatar/parts/parts_config.h"
#include "foundation/doors/door.h"
#include "foundation/props/incinerator.h"
#include "foundation/records/player_data.h"
#include "interface/labels/operation_text.h"
#include "interface/shop/shop_manager.h"
#include "npc/behaviour/npc_behaviour.h"
#include "platform/animation/animator.h"
#include "platform/kits/touch/touch_controls.h"
#include "player/actions/prompt.h"
#include "player/facilities/flower_bed.h"
#include "player/items/item.h"
#include "player/items/pick_up_handler.h"
#include "player/movement/k_third_person_controller.h"

using enum ActionManager::ActionMode;

void ActionHandler::OnEnabled() {
  ResumeTalkWait();
  // A haircut or a fall took the controls away in the middle of a stay.
  if (staySpot_) LeaveStaySpot();
}

void ActionHandler::OnDisabled() {
  // A player who is destroyed has outlived the town, and with it the HUD.
  if (_isQuitting || !kTpi || Owner().Doomed()) return;
  if (col) Withdraw(*col);
  UpdateActionMode(IDLE);
}

// OnDisabled reads this and then leaves everything as it is.
void ActionHandler::OnQuit() { _isQuitting = true; }

void ActionHandler::OnMessage(const Message& message) {
  message.Route("CountTraining", this, &ActionHandler::CountTraining);
  message.Route("EndPushdown", this, &ActionHandler::EndPushdown);
}

void ActionHandler::OnFrame() {
  if (actionMode == ACTION && target) {
    animator->SetFloat("InputVertical", 0);
    const Quat facing = LookRotation(Flat(target->Position() - Owner().Position()));
    Owner().SetRotation(Slerp(Owner().Rotation(), facing, 0.1f * Time::Now()));
  }

  // Whoever was being carried may have left the world.
  if (!dakko && !carry && !animator->InState("None", carryLayer)) CarryPose("None");

  // The exchange clears the request even when a col or another mode keeps it from being met, so it
  // never lingers into a later frame.
  if (std::exchange(lookAround_, false) && !col && actionMode == IDLE) OfferWhatIsInReach();
  if (col && (col->HasTag("Corpse") || !col->Active())) {
    // The frame ends here, so neither TriggerAction nor the talk buttons act on a corpse or an
    // inactive object.
    return actionMode == IDLE ? TalkEnd() : UpdateActionMode(IDLE);
  }
  if (col) {
    TriggerAction(col);
  } else if (actionMode == TALKIDLE) {
    // TALKIDLE needs somebody in reach; without a col it falls back to IDLE.
    UpdateActionMode(IDLE);
  }
  // Read after TriggerAction, so an NPC noticed in this frame can already be talked to in it.
  ReadTalkButtons();
}

void ActionHandler::ReadTalkButtons() {
  if (TouchControls::Pressed("Talk")) {
    if (actionMode == TALK) {
      UpdateActionMode(IDLE);
    } else if (actionMode == TALKIDLE) {
      actionTalkIdle.Invoke(*this);
    }
  }
  if (actionMode == TALKIDLE && TouchControls::Pressed("Action")) actionTalkAction.Invoke(*this);
  // The mode is tested afresh, because the Talk button above may just have ended the talk; the
  // answer buttons then do nothing.
  if (actionMode != TALK) return;

  // One answer a frame, with X first. X sets no end to the talk here, while the other three return
  // the mode to IDLE after a delay.
  if (TouchControls::Pressed("X")) {
    actionTalk.Invoke(*this);
  } else if (TouchControls::Pressed("Y")) {
    actionTalkCome.Invoke(*this);
    StartRoutine(ActionEnd(0.1f));
  } else if (TouchControls::Pressed("A")) {
    actionDakko.Invoke(*this);
    StartRoutine(ActionEnd(0.1f));
  } else if (TouchControls::Pressed("B")) {
    actionByeBye.Invoke(*this);
    StartRoutine(ActionEnd(1));
  }
}

Routine ActionHandler::ActionEnd(float n) {
  co_await Seconds(n);
  UpdateActionMode(IDLE);
}

// Runs in each frame that col is usable. What stands before the test of the Action button needs no
// press: leaving a stay by moving, and noticing an NPC. Soil returns early because it answers to X
// instead.
void ActionHandler::TriggerAction(Ref<Object> colobj) {
  Object& selected = *colobj;
  if (selected.Name() == "Soil") return TendSoil(selected);
  if (actionMode == STAY && IsStayObject(selected) && Length(kTpc->input) > 0) StayActionEnd();
  // Only from IDLE: NoticeNpc changes the mode to TALKIDLE, so the greeting and prompt are not
  // repeated every frame.
  if (actionMode == IDLE && selected.HasTag("NPC")) NoticeNpc(selected);

  if (!TouchControls::Pressed("Action")) return;
  if (IsStayObject(selected)) {
    UseStayObject(selected);
  } else {
    UseProp(selected);
  }
}

void ActionHandler::TendSoil(Object& soil) {
  const PickUpHandler& hands = *Get<PickUpHandler>();
  // The shovel is known by its itemName, so this string has to match the item's data. itemC_R is
  // tested before it is followed, as it may be empty.
  const bool hasShovel =
      hands.pickupItem && hands.itemC_R && hands.itemC_R->itemData->itemName == "ショベル";
  if (!hasShovel || !TouchControls::Pressed("X")) return;

  FlowerBed& bed = *soil.Get<FlowerBed>();
  // One button does both jobs: the bed is dug while inDig is set and filled otherwise. Only
  // filling turns the dot off.
  if (bed.inDig) return bed.Dig();
  bed.Fill();
  dot->SetEnabled(false);
}

void ActionHandler::NoticeNpc(Object& npc) {
  UpdateActionMode(TALKIDLE);
  target = npc;
  // Whatever is tagged NPC must carry an NpcBehaviour.
  NpcBehaviour& behaviour = *npc.Get<NpcBehaviour>();
  LookAt(npc, behaviour.head);

  const Ref<ShopManager> shop = npc.Get<ShopManager>();
  if (!shop) return;
  ShowPrompt("(Action)Buy");
  if (!shop->greeting.empty()) behaviour.Say(shop->greeting, shop->greetingEng);
}

void ActionHandler::UseStayObject(Object& spot) {
  // Invoked for every stay object; what follows is extra for certain names, or for a spot that is
  // also a shop.
  actionStayAction.Invoke(*this);
  if (spot.Name() == "PushUps" || spot.Name() == "Squat") {
    operationText->Owner().SetActive(false);
  } else if (spot.Name() == "DressingTable") {
    // Each use asks for the face after the stored one: with vrmFace at 2, it asks for 3.
    StartRoutine(Get<PartsConfig>()->VrmFaceSetup(PlayerData::playerData.vrmFace + 1));
  }
  if (const Ref<ShopManager> shop = spot.Get<ShopManager>()) shop->ItemListOpen();
}

// Names are compared before the layer, so a named prop on the Ragdoll layer is used by its name
// and not carried. An object that matches nothing is ignored; for an NPC, the same press is then
// answered in ReadTalkButtons.
void ActionHandler::UseProp(Object& prop) {
  const std::string& name = prop.Name();
  if (name == "Locker") {
    Locker();
  } else if (name == "ClothItem") {
    StartRoutine(Boutique());
  } else if (name == "Tobibako") {
    actionTobibako.Invoke(*this);
  } else if (name == "PushDown") {
    actionPushDown.Invoke(*this);
  } else if (name == "NPC_PutSet") {
    actionNpcPutSet.Invoke(*this);
  } else if (name == "SushiActionPoint") {
    actionSushiMake.Invoke(*this);
  } else if (name == "ShopPoint") {
    prop.Get<ShopManager>()->ItemListOpen();
  } else if (name == "Incinerator") {
    UseIncinerator(prop);
  } else if (name == "IncineratorSwitch") {
    const Incinerator& incinerator = *prop.Get<IncineratorSwitch>()->incinerator;
    // The list holds what UseIncinerator has put in, so an empty furnace does not light.
    if (incinerator.obj.empty()) return;
    incinerator.fire->SetActive(true);
    incinerator.smoke->SetActive(true);
  } else if (prop.GetLayer() == Layer::Ragdoll) {
    StartRoutine(RagdollCarry());
    DeleteItem(prop);
    dot->SetEnabled(false);
  }
}

void ActionHandler::UseIncinerator(Object& incinerator) {
  // With empty hands the press shuts the door instead of loading the furnace.
  if (!carry) {
    incinerator.Get<DoorCollider>()->open = false;
    return;
  }
  Incinerator& furnace = *incinerator.Get<Incinerator>();
  // Recorded before DropCarried, while carry still refers to the load.
  furnace.obj.push_back(carry);
  DropCarried(furnace.point->Position());
}
