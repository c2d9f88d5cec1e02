/*
 * Holds the player's stats as observable values and carries their changes into the player's
 * record, with money and life shown on the HUD as well. OnEnabled loads the values from the record
 * and binds one handler to each; from then on, a change to a value reaches the record through its
 * handler, until OnDisabled unbinds them. The status page is written from the record, the exercise
 * counters of the input component and the likes.
 */
#include "player/stats/status_manager.h"

#include "combat/melee/attack_handler.h"
#include "foundation/loading/main_object.h"
#include "foundation/loading/player_manager.h"
#include "foundation/sound/sound.h"
#include "foundation/text/text_localizer.h"
#include "interface/hud/ui_manager.h"
#include "platform/core/enum_names.h"
#include "platform/core/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphic.h"
#include "player/actions/prompt.h"
#include "player/movement/k_third_person_input.h"

namespace {

std::string Label(const char* japanese, const char* english) {
  return TextLocalizer::textSet(japanese, english) + ":";
}

/// A stat, and how far the exercise that raises it has come. A second counts as ten metres.
std::string Progress(float stat, float seconds, float limit, const char* exercise, int gain) {
  // 12 seconds out of 60 read as 120 out of 600 metres.
  return fmt::format("{} [{}m / {}m ({} to {}Up)]\n", FloatText(stat), FixedText(seconds * 10, 1),
                     FixedText(limit * 10, 1), exercise, gain);
}

NpcData::List PersonsWith(int pid) {
  NpcData::List found;
  std::ranges::copy_if(NpcData::persons, std::back_inserter(found),
                       [&](const auto& person) { return person->pid == pid; });
  // Empty when nobody has this pid, so callers check before taking the first.
  return found;
}

}  // namespace

// Usable only once OnEnabled has fetched playerManager.
NpcData& StatusManager::Record() const { return *playerManager->playerData; }

void StatusManager::RingUp(int yen) {
  Sound::PlaySe(SoundManager::SE_Sound::COIN, 0);
  money.Add(yen);
}

void StatusManager::Pay(int yen) {
  Sound::PlaySe(SoundManager::SE_Sound::COIN, 0);
  money.Subtract(yen);
}

void StatusManager::Improve(Fitness fitness, float effort) {
  // The rows are picked by the number of the Fitness value, so their order must match that enum.
  // Each holds a reference to the stat itself, which lets the Add below change the member and not
  // a copy.
  const struct {
    NotificationObject<float>& stat;
    int gain;
    const char* japanese;
    const char* english;
  } steps[] = {{strength, strengthUpValue, "腕力が", "Strength increased by "},
               {legStrength, legUpValue, "脚力が", "LegStrength increased by "},
               {vitality, vitalityUpValue, "バイタリティが", "Vitality increased by "}};
  const auto& [stat, gain, japanese, english] = steps[IndexOf(fitness)];
  Announce(fmt::format("{}{}上がった！", japanese, gain), fmt::format("{}{}!", english, gain));
  // Adding through the observable runs the bound handler, so a gain in vitality also raises maxHp
  // and the gauge's maximum.
  stat.Add(static_cast<float>(gain));
  stamina.Add(-effort);
}

void StatusManager::OnEnabled() {
  lifeGage = Manager<UIManager>()->lifeGage;
  playerManager = Get<PlayerManager>();
  NpcData& record = Record();
  // Each enabling refills stamina and life. maxHp is worked out again from vitality first, and all
  // of this must precede the loading below, which copies these values.
  record.stamina = record.maxStamina;
  record.hp = record.maxHp = NpcData::MaxHpOf(record.vitality);

  const auto follow = [this](auto& stat, auto value, auto handler) {
    // The value goes in before the handler is bound, so loading does not call the handler and
    // write the record back to itself.
    stat.SetValue(value);
    stat.action.Bind(this, handler);
  };
  follow(money, record.money, &StatusManager::UpdateMoneyValue);
  follow(repute, record.repute, &StatusManager::UpdateReputeValue);
  follow(strength, record.strength, &StatusManager::UpdateStrengthValue);
  follow(legStrength, record.legStrength, &StatusManager::UpdateLegStrengthValue);
  follow(intelligence, record.intelligence, &StatusManager::UpdateIntelligenceValue);
  follow(stamina, record.stamina, &StatusManager::UpdateStaminaValue);
  follow(vitality, record.vitality, &StatusManager::UpdateVitalityValue);
  follow(hp, record.hp, &StatusManager::UpdateHpValue);

  // No handler ran during loading, so the gauge and the money text are filled by hand. The maximum
  // is set before the value that it bounds.
  lifeGage->SetMax(record.maxHp);
  lifeGage->SetValue(record.maxHp);
  UpdateMoneyValue(record.money);
}

void StatusManager::OnStart() {
  if (attackHandler) NpcData::SetDmage(Record(), *attackHandler);
}

void StatusManager::OnDisabled() {
  money.action.Unbind(*this);
  // money is bound separately because it holds an int, while these all hold floats and fit one
  // list.
  for (auto* stat : {&hp, &repute, &strength, &legStrength, &intelligence, &stamina, &vitality}) {
    stat->action.Unbind(*this);
  }
}

void StatusManager::UpdateHpValue(float value) {
  Record().hp = value;
  Record().LimitValue();
  // The gauge takes the figure from the record, after LimitValue, and not the raw argument.
  if (lifeGage) lifeGage->SetValue(Record().hp);
}

void StatusManager::UpdateMoneyValue(int value) {
  Record().money = value;
  // Without a HUD the record is still updated and only the text is skipped.
  if (const Ref<UIManager> hud = Manager<UIManager>()) {
    hud->moneyText->text = fmt::format("¥{}", value);
  }
}

void StatusManager::UpdateReputeValue(float value) { Record().repute = value; }
void StatusManager::UpdateStrengthValue(float value) { Record().strength = value; }
void StatusManager::UpdateLegStrengthValue(float value) { Record().legStrength = value; }
void StatusManager::UpdateIntelligenceValue(float value) { Record().intelligence = value; }

void StatusManager::UpdateStaminaValue(float value) {
  Record().stamina = value;
  Record().LimitValue();
}

void StatusManager::UpdateVitalityValue(float value) {
  Record().vitality = value;
  // Only the maximum moves; hp stays where it is, so a gain in vitality does not heal.
  Record().maxHp = NpcData::MaxHpOf(value);
  if (lifeGage) lifeGage->SetMax(Record().maxHp);
}

std::string StatusManager::OnStatus() {
  const NpcData& me = Record();
  std::string page = me.LocalName() + "\n";
  page += Label("学生番号", "ID") + fmt::format("{}\n", me.pid);
  page += Label("所持金", "Money") + fmt::format("{}円\n", me.money);
  page += fmt::format("HP:{}/{}\n", FixedText(me.hp, 1), FloatText(me.maxHp));
  page += Label("評判", "Repute") + FixedText(me.repute, 1) + " ";
  page += Label("性別", "Sex") + NameOf(me.sex) + "\n";
  page += Label("知力", "Intelligence") + FloatText(me.intelligence) + "\n";
  page += TrainingLines();
  page += Label("スタミナ", "Stamina") + FloatText(me.stamina) + "/" + FloatText(me.maxStamina);
  return page + "\n" + RelationLines();
}

std::string StatusManager::TrainingLines() const {
  const NpcData& me = Record();
  const kThirdPersonInput& input = *Get<kThirdPersonInput>();
  // Swimming builds strength, cycling builds the legs and running builds vitality; the counters
  // are the input component's seconds so far towards the next rise.
  return Label("腕力", "Strength") +
         Progress(me.strength, input.swimCount, input.strengthUpLimit, "Swim", strengthUpValue) +
         Label("脚力", "LegStrength") +
         Progress(me.legStrength, input.bicycleCount, input.legUpLimit, "Bicycle", legUpValue) +
         Label("バイタリティ", "Vitality") +
         Progress(me.vitality, input.runCount, input.vitalityUpLimit, "Run", vitalityUpValue) +
         TextLocalizer::textSet(fmt::format("(1 Vitalityで {} HPに変換されます)\n", NpcData::vh),
                                fmt::format("(Increases {} HP per 1 Vitality)\n", NpcData::vh));
}

std::string StatusManager::RelationLines() {
  like = Record().likeData;
  // Best liked first; the stable sort keeps people with equal scores in the record's order.
  std::ranges::stable_sort(like, std::greater(), &LikeData::like);
  std::string lover = TextLocalizer::textSet("いない", "none");
  std::string hated = lover;

  if (!like.empty()) {
    const LikeData& most = *like.front();
    // Among equally low scores this finds the first one, where taking the last element would find
    // the last.
    const LikeData& least = **std::ranges::min_element(like, {}, &LikeData::like);
    lovers = PersonsWith(most.pid);
    hate = PersonsWith(least.pid);
    // Only a score above 0 makes a lover and only one below 0 makes someone hated. With a single
    // acquaintance at 3, most and least are the same person, who is named as the lover while the
    // hated line stays at none.
    if (most.like > 0 && !lovers.empty()) {
      lover = lovers.front()->LocalName() + "/Like " + FixedText(most.like, 1);
    }
    if (least.like < 0 && !hate.empty()) hated = hate.front()->LocalName();
  }
  return Label("一番スキな人", "Lover") + lover + "\n" + Label("一番キライな人", "Hate") + hated +
         "\n";
}
