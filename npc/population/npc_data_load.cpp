/*
 * Turns the templates into the town's cast: each is merged with the saved record of the same pid,
 * weighed against the student and teacher caps, and given a model that outlives the scene. Bodies
 * are made with behaviour and damage handling switched off, and PersonManager turns these on after
 * finding the kept object by name. The merge writes into the template's own record, so it has to
 * come before the caps and the body.
 */
#include "npc/population/npc_data_load.h"

#include "combat/damage/damage_handler.h"
#include "combat/melee/attack_handler.h"
#include "foundation/loading/kept_objects.h"
#include "foundation/loading/loading_chain.h"
#include "foundation/loading/main_object.h"
#include "foundation/records/npc_data.h"
#include "foundation/records/player_data.h"
#include "foundation/records/setup_data.h"
#include "foundation/util/component_extentions.h"
#include "interface/shop/shop_manager.h"
#include "npc/behaviour/npc_behaviour.h"
#include "npc/population/npc_manager.h"
#include "npc/routes/salon.h"
#include "platform/assets/assets.h"
#include "platform/core/text.h"
#include "platform/physics/collider.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"

namespace {

constexpr float kClerkTalkRange = 2;

// Takes identity and relations from the save as they are, but a stat only where the saved one is
// not zero: a template strength of 5 stays 5 against a saved 0 and becomes 8 against a saved 8.
void Restore(NpcData& person, const NpcData& saved) {
  person.likeData = saved.likeData;
  person.name = saved.name;
  person.nameEng = saved.nameEng;
  person.nickname = saved.nickname;
  person.sns = saved.sns;
  person.npcType = saved.npcType;
  for (const auto stat : {&NpcData::strength, &NpcData::legStrength, &NpcData::intelligence}) {
    if (saved.*stat != 0) person.*stat = saved.*stat;
  }
}

void Enrol(NpcData& newcomer) {
  // Called for its effect on the newcomer, so it must precede the copy of likeData into the new
  // record.
  newcomer.LikeFor(PlayerData::id);
  NpcData::persons.push_back(std::make_shared<NpcData>(NpcData{.pid = newcomer.pid,
                                                               .name = newcomer.name,
                                                               .nameEng = newcomer.nameEng,
                                                               .npcType = newcomer.npcType,
                                                               .likeData = newcomer.likeData}));
}

void MergeWithSlot(NpcData& person) {
  if (const auto saved = NpcData::Find(person.pid)) {
    Restore(person, *saved);
  } else {
    Enrol(person);
  }
  person.maxHp = NpcData::MaxHpOf(person.vitality);
  person.hp = person.maxHp;
  person.stamina = person.maxStamina;
}

/// Makes a freshly loaded model this person.
void Embody(const NpcManager& person, Object& body) {
  const auto npc = body.Get<NpcBehaviour>();
  npc->npcManager = ComponentExtentions::AddComponent(body, person);
  npc->SetEnabled(false);
  body.Get<DamageHandler>()->SetEnabled(false);
  // Only the presence of the handler is carried over; its chairs are filled in when the NPC is
  // brought into town.
  if (person.Get<SalonHandler>()) body.Add<SalonHandler>();
  if (const auto shop = person.Get<ShopManager>()) {
    ComponentExtentions::AddComponent(body, *shop);
    npc->triggerCollider->SetRadius(kClerkTalkRange);
  }
  body.SetLocalPose(person.Owner().LocalPosition(), person.Owner().LocalRotation());
  NpcData::SetDmage(*person.npcData, *npc->attackHandler);
  DontDestroyObjectManager::DontDestroyOnLoad(body);
}

}  // namespace

Routine NpcDataLoad::Load() {
  obj = Object::Create(NpcDataBase::kObjectName);
  const Ref<NpcDataBase> loaded = obj->Add<NpcDataBase>();
  loaded->npcManager.resize(npcManager.size());
  MainObject::gameManager = Owner();
  slider->SetValue(0);
  loadingValue->text = "NPC Load 0";
  // The lower bound of 1 keeps an empty cast from dividing by zero.
  val = slider->Max() / std::max<size_t>(npcManager.size(), 1);

  for (size_t i = 0; i < npcManager.size(); ++i) {
    const Ref<NpcManager> person = npcManager[i];
    // The merge may change npcType, and Admit picks the cap by that type.
    MergeWithSlot(*person->npcData);
    if (Admit(*person)) {
      loaded->npcManager[i] = person;
      const Ref<Object> body = Assets::Instantiate(NameOf(person->npcModelKey)).Result();
      if (!body) continue;
      Embody(*person, *body);
      loaded->npc.push_back(body);
    }
    Advance();
    co_await EndOfFrame();
  }

  DontDestroyObjectManager::DontDestroyOnLoad(*obj);
  Get<PlayerDataLoad>()->SetEnabled(true);
}

// A required NPC gets past a full cap but still uses a place. With a cap of 2, a required student
// who comes first leaves room for one ordinary student, and one who comes third raises the count
// to 3.
bool NpcDataLoad::Admit(const NpcManager& person) {
  const auto takePlace = [&](int& taken, int cap) {
    if (taken >= cap && !person.requiredNpc) return false;
    ++taken;
    return true;
  };
  switch (person.npcData->npcType) {
    case NpcData::NpcType::STUDENT:
      return takePlace(studentNum, SetupData::setupData.student);
    case NpcData::NpcType::TEACHER:
      return takePlace(teacherNum, SetupData::setupData.teacher);
    default:
      return true;
  }
}

void NpcDataLoad::Advance() {
  slider->SetValue(slider->Value() + val);
  loadingValue->text = "NPC Load " + FixedText(slider->Value() * 100, 0) + "%";
}
