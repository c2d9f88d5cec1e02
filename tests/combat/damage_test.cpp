/*
 * Checks who is hurt by what, how much, and what follows from it: effects, deaths, money,
 * missions, witnesses, ragdolls and throws. The Damage fixture makes victims and builds Blow
 * functions, so that a table can pair a source with a receiver and run the blow later. Touch and
 * Send call the receiver directly and leave physics out, which keeps the amounts exact. Tests
 * about movement let the Arena's time run instead.
 */
#include "combat/body/ragdoll_manager.h"
#include "combat/body/ragdoll_props.h"
#include "combat/damage/damage_handler.h"
#include "combat/enemies/enemy_health.h"
#include "combat/melee/attack_handler.h"
#include "combat/melee/melee_weapon.h"
#include "combat/props/object_manager.h"
#include "combat/props/throwing_script.h"
#include "content/combat/enemies.h"
#include "content/vehicles/vehicles.h"
#include "foundation/missions/mission_data.h"
#include "foundation/records/setup_data.h"
#include "interface/hud/ui_manager.h"
#include "platform/kits/car/car_controller.h"
#include "platform/kits/destructible/destructible.h"
#include "platform/kits/enemy_ai/enemy_ai.h"
#include "platform/kits/ragdoll/ragdoll_body.h"
#include "player/items/item_effect.h"
#include "player/stats/status_manager.h"
#include "tests/support/arena.h"
#include "tests/support/fighting.h"

namespace {

enum class Victim { kPlayer, kNpc, kCrate, kYakuza };
using Blow = std::function<void(Object& victim)>;

class Damage : public Arena {
 protected:
  Damage() : Arena(BuildDriving) {}

  /// Each has 100 hit points, and is far from all the others.
  Object& Make(Victim kind) {
    // The counter rises with each call, so victims stand in a row two metres apart: the first at x
    // = -35, the next at -33. The player is handed out where it stands.
    const Vec3 place(-35 + 2.0f * made_++, 0, 25);
    // Reset on each call, whatever the kind, because this value is shared and keeps the harm of
    // earlier blows.
    StatusManager::hp.SetValue(100);
    if (kind == Victim::kPlayer) return *player;
    if (kind == Victim::kNpc) return AddNpc(place).Owner();
    Object& made = Put(kind == Victim::kCrate ? "Breakable/Crate" : YakuzaKey(), place);
    if (kind == Victim::kYakuza) made.Get<EnemyHealth>()->currentHealth = 100;
    if (kind == Victim::kCrate) {
      // A prop has its hit points in two components, and both are given the same start.
      made.Get<ObjectManager>()->hp = made.Get<Destructible>()->totalHitPoints = 100;
    }
    return made;
  }

  // Each kind keeps its health elsewhere. What has none of the three components is taken for the
  // player, whose health is static.
  static float HealthOf(const Object& victim) {
    if (const auto npc = victim.Get<NpcBehaviour>()) return npc->Record().hp;
    if (const auto prop = victim.Get<ObjectManager>()) return prop->hp;
    if (const auto enemy = victim.Get<EnemyHealth>()) return enemy->currentHealth;
    return StatusManager::hp.Value();
  }

  static void Touch(Object& victim, const Component& by) {
    // Hands the weapon's collider straight to the receiver, so the blow lands exactly once and
    // needs no overlap.
    victim.Get<DamageHandler>()->OnTriggerEnter(*by.Get<BoxCollider>());
  }

  /// The player's leg deals 20.
  Blow Kick(bool inWindow, float critical = 0, int boost = 1) {
    // The numbers are captured by value, since the blow runs long after Kick has returned. The
    // window, the critical chance and the boost are set just before the touch.
    return [=, this](Object& victim) {
      AttackHandler& window = *player->Get<AttackHandler>();
      window.isAttack = inWindow;
      window.meleeWeaponLeg->critical = critical;
      ItemEffect::strongDoubleNum = boost;
      Touch(victim, *window.meleeWeaponLeg);
      // The boost is static and would double later blows if it were left.
      ItemEffect::strongDoubleNum = 1;
      window.isAttack = false;
    };
  }

  Blow Punch(bool atPlayer) {
    return [=, this](Object& victim) {
      // The brawler is made when the blow runs. Make also refills the player's health at that
      // point, which is harmless because the touch comes afterwards.
      NpcBehaviour& brawler = *Make(Victim::kNpc).Get<NpcBehaviour>();
      brawler.target = atPlayer ? player : nullptr;
      brawler.attackHandler->isAttack = true;
      brawler.attackHandler->meleeWeaponRightArm->damage = 7;
      // A chance of 100 would show up if these punches could be critical; the player still loses
      // just the 7.
      brawler.attackHandler->meleeWeaponRightArm->critical = 100;
      Touch(victim, *brawler.attackCollider);
    };
  }

  /// The bumper of a car that is heading north.
  static Blow Car(Object& car, float kmPerHour) {
    return [=, &car](Object& victim) {
      car.Get<CarController>()->SetEnabled(true);
      // A kinematic body is not driven by its velocity, so the car is released before the speed is
      // set, and held again afterwards so that it does not roll on. The division turns km/h into
      // metres a second: 6 becomes about 1.67.
      car.Get<RigidBody>()->SetKinematic(false);
      car.Get<RigidBody>()->SetVelocity(kForward * kmPerHour / 3.6f);
      Touch(victim, *car.Get<CarController>());
      car.Get<RigidBody>()->SetKinematic(true);
    };
  }

  static Blow Send(const char* name, float amount) {
    return [=](Object& victim) { victim.SendUp(name, amount); };
  }

 private:
  int made_ = 0;
};

TEST_F(Damage, EachSourceTakesItsAmountFromEachKindOfReceiver) {
  using enum Victim;
  constexpr float kEndless = std::numeric_limits<float>::infinity();
  constexpr float kHuge = std::numeric_limits<float>::max();
  Object& car = *Object::Find("Hatchback");
  Object& policeCar = Put("Enemy/PoliceCar", {30, 0, -30});
  policeCar.Get<RigidBody>()->SetKinematic(true);
  // A kick deals 20. A critical hit doubles it to 40, a boost of 2 does the same, and both
  // together make 80, leaving 20. Cars do no harm at 4 km/h but do at 6: 999999 to an enemy, 15 to
  // the player from a police car. NPCs and the player stop at 0, while a prop goes below, as 100 -
  // 105 = -5. Endless damage is cut to the largest float, beside which the crate's 100 points
  // vanish in rounding.
  const struct {
    const char* what;
    Victim victim;
    Blow blow;
    float left;
  } cases[] = {
      {"a kick", kNpc, Kick(true), 80},
      {"a kick outside its window", kNpc, Kick(false), 100},
      {"a critical kick", kYakuza, Kick(true, 100), 60},
      {"a boosted kick", kCrate, Kick(true, 0, 2), 60},
      {"a boosted critical kick", kNpc, Kick(true, 100, 2), 20},
      {"the player's own kick", kPlayer, Kick(true), 100},
      {"a punch, which is never critical", kPlayer, Punch(true), 93},
      {"a punch meant for another", kPlayer, Punch(false), 100},
      {"a punch at a bystander", kNpc, Punch(true), 100},
      {"a creeping car", kYakuza, Car(car, 4), 100},
      {"a car at an enemy", kYakuza, Car(car, 6), 100 - 999999},
      {"a car at an NPC", kNpc, Car(car, 40), 100},
      {"a creeping police car", kPlayer, Car(policeCar, 4), 100},
      {"a police car", kPlayer, Car(policeCar, 6), 85},
      {"a projectile", kNpc, Send("ChangeHealth", -30), 70},
      {"a projectile at the player", kPlayer, Send("ChangeHealth", -30), 100},
      {"the player's blast", kYakuza, Send("GunExplosion", 30), 70},
      {"the player's blast at the player", kPlayer, Send("GunExplosion", 30), 100},
      {"a bomb", kPlayer, Send("BomExplosion", 30), 70},
      {"overkill", kNpc, Send("ApplyDamage", 1000), 0},
      {"overkill of a prop", kCrate, Send("Damage", 105), -5},
      {"overkill of the player", kPlayer, Send("Damage", 1000), 0},
      {"a blow beyond measure", kCrate, Send("Damage", kEndless), -kHuge},
  };
  for (const auto& [what, kind, blow, left] : cases) {
    // A new victim for each row, so that no row inherits the harm of the one before.
    Object& victim = Make(kind);
    blow(victim);
    EXPECT_EQ(HealthOf(victim), left) << what;
  }
}

TEST_F(Damage, TheSettingOrTheWeaponChoosesTheEffect) {
  // At the same setting a gun hit and a deadly hit have effects of their own. In the last row 20 *
  // 2 * 9 = 360 is deadly as well, but the critical effect wins.
  const struct {
    int setting;
    Blow blow;
    const char* effect;
  } cases[] = {{2, Kick(true), "HIT_STAR"},
               {4, Kick(true), "HIT_BLOOD"},
               {4, Send("Damage", 1), "HIT_BLOOD_GUN"},
               {4, Send("Damage", 100), "HIT_DEATH_BLOOD"},
               {6, Send("Damage", 100), "HIT_DEATH_FIRE"},
               {1, Kick(true, 100, 9), "HIT_CRITICAL"}};
  for (const auto& [setting, blow, effect] : cases) {
    SetupData::setupData.hitEffects = setting;
    // An effect that still showed from an earlier row would make the check after the blow pass for
    // nothing.
    ASSERT_FALSE(EffectShows(effect)) << effect;
    blow(Make(Victim::kNpc));
    EXPECT_TRUE(EffectShows(effect)) << effect;
  }

  SetupData::setupData.hitEffects = 0;
  // Gives the earlier effects time to end, so that an active one in the pool could only come from
  // the next kick.
  Wait(2);
  Kick(true)(Make(Victim::kNpc));
  // A reference to the live list, so its size further down is the current one.
  const std::vector<Object*>& pool = Object::Find("EffectContainer")->Children();
  EXPECT_TRUE(std::ranges::none_of(pool, &Object::Active));

  const size_t pooled = pool.size();
  // The weapon's own effect shows even though the setting is 0. HIT_STAR was used in the first
  // row, so an idle one is there to be taken again.
  player->Get<AttackHandler>()->meleeWeaponLeg->hitEffectName = Hit::HitEffectName::HIT_STAR;
  Kick(true)(Make(Victim::kNpc));
  EXPECT_TRUE(EffectShows("HIT_STAR"));
  EXPECT_EQ(pool.size(), pooled) << "one that has ended is used again";
}

TEST_F(Damage, AnNpcDiesOnceAlsoWhenItsHitPointsWereZeroedFirst) {
  NpcBehaviour& npc = AddNpc({0, 0, 5});
  // The first death pays out and counts for the mission. The damage that follows meets a body
  // already dead, and must neither pay nor count again.
  npc.EndBackwards();
  const int money = StatusManager::money.Value();
  EXPECT_GT(money, 1000);
  npc.Owner().SendUp("ApplyDamage", 5.0f);
  EXPECT_EQ(StatusManager::money.Value(), money);
  EXPECT_EQ(MissionData::Of(Mission::kKickPractice).value, 1);
}

TEST_F(Damage, TheRichestFallenLeaveAFortuneAtTheTopOfTheRangeWhereItIs) {
  constexpr int kMost = std::numeric_limits<int>::max();
  NpcBehaviour& npc = AddNpc({0, 0, 5});
  npc.Record().money = kMost;
  // Adding the NPC's fortune would overflow an int; the sum has to stop at the maximum, and so
  // does the mission's counter.
  StatusManager::money.SetValue(kMost - 1);
  MissionData::Of(Mission::kKickPractice).value = kMost;
  Send("ApplyDamage", std::numeric_limits<float>::max())(npc.Owner());
  EXPECT_EQ(npc.Record().hp, 0);
  EXPECT_EQ(StatusManager::money.Value(), kMost);
  EXPECT_EQ(MissionData::Of(Mission::kKickPractice).value, kMost);
}

TEST_F(Damage, ViolenceIsReportedAtMostEveryThreeSecondsButADeathAlways) {
  NpcBehaviour& victim = AddNpc({0, 0, 3});
  NpcBehaviour& witness = AddNpc({4, 0, 0}, 270);
  const auto seenAfter = [&](float pause, float damage) {
    Wait(pause);
    // The witness may have reacted to the previous blow, so it is put back to where it can see the
    // next one.
    witness.Resume();
    witness.Owner().SetPose({4, 0, 0}, Euler(0, 270, 0));
    // Read after the pause, so that the difference covers just this blow and its two frames.
    const float before = StatusManager::repute.Value();
    victim.Owner().SendUp("Damage", damage);
    Frames(2);
    return before - StatusManager::repute.Value();
  };
  // The blows fall at 0, 1, 3.5 and 4 seconds. The second comes within three seconds of the first
  // report and is passed over; the last is just as close to the third, but it kills.
  EXPECT_EQ(seenAfter(0, 1), 1);
  EXPECT_EQ(seenAfter(1, 1), 0);
  EXPECT_EQ(seenAfter(2.5f, 1), 1);
  EXPECT_EQ(seenAfter(0.5f, 100), 1);
  EXPECT_TRUE(Announced("Was seen!"));
}

TEST_F(Damage, TheKnockedDownGetUpAndFleeUnlessTheyDieMeanwhile) {
  Object& car = *Object::Find("Hatchback");
  NpcBehaviour& lucky = AddNpc({-10, 0, 5});
  NpcBehaviour& unlucky = AddNpc({10, 0, 5});
  for (NpcBehaviour* npc : {&lucky, &unlucky}) Car(car, 30)(npc->Owner());
  Wait(2);
  EXPECT_GT(lucky.Owner().Position().z, 8) << "thrown the way that the car went";
  EXPECT_NEAR(lucky.Owner().Position().x, -10, 2);
  // Struck while still lying down, this one must stay a ragdoll and not get up with the other.
  unlucky.Owner().SendUp("Damage", 100.0f);

  EXPECT_TRUE(
      WaitUntil([&] { return lucky.behaviourMode == BehaviourMotor::BehaviourMode::ESCAPE; }));
  // Getting up has to restore the tag and the capsule, and leave the body on the ground.
  EXPECT_TRUE(lucky.Owner().HasTag("NPC"));
  EXPECT_TRUE(lucky.Get<CapsuleCollider>()->Enabled());
  EXPECT_NEAR(lucky.Owner().Position().y, 0, 0.1f);
  EXPECT_TRUE(unlucky.Get<RagdollBody>()->Ragdolled());
}

TEST_F(Damage, AKickFromTooNearShovesTheBodyBackToTheFootButNotIntoAWall) {
  for (const bool walled : {false, true}) {
    // The two rounds are 40 metres apart, so the wall and the body of one cannot disturb the
    // other.
    const float x = walled ? 20.0f : -20.0f;
    player->SetPosition({x, 0, 0});
    NpcBehaviour& npc = AddNpc({x, 0, 0.6f});
    // The wall is 0.2 thick around z = 1.2, so its near face is at 1.1. The body must move back
    // from 0.6 and still stop more than 0.2 short of that face; without a wall it reaches 1.25.
    if (walled) Object::Create("Wall").Add<BoxCollider>(Vec3(4, 3, 0.2f), Vec3(x, 1.5f, 1.2f));
    Kick(true)(npc.Owner());
    Wait(0.5f);
    const float gap = npc.Owner().Position().z;
    if (walled) {
      EXPECT_TRUE(gap > 0.6f && gap < 1.1f - 0.2f) << gap;
    } else {
      EXPECT_NEAR(gap, 1.25f, 0.02f);
    }
  }
}

TEST_F(Damage, TheRagdollTemplateListsItsBodiesAndTheJointsBetweenThem) {
  const RagdollObject& loader = Object::Create("Loader").Add<RagdollObject>();
  Frames();
  ASSERT_TRUE(loader.ragdollBase);
  // Bodies joined in a tree without loops have one joint fewer than there are bodies.
  EXPECT_EQ(loader.ragdollBase->rg.size(), loader.ragdollBase->joint.size() + 1);
}

TEST_F(Damage, AThrowIsTheOneThatWouldReachItsTarget) {
  ThrowingScript& thrower = *player->Get<ThrowingScript>();
  // On level ground at 45 degrees the range is v * v / g, so 5 metres need the root of 5 * 9.81,
  // about 7 metres a second, split equally between up and forward.
  const Vec3 velocity = thrower.CalculateVelocity({}, {0, 0, 5}, 45);
  EXPECT_NEAR(Length(velocity), std::sqrt(5 * 9.81f), 1e-3f);
  EXPECT_NEAR(velocity.y, velocity.z, 1e-3f);
  // A 45-degree line is 5 metres up after 5 metres, so a target 6 metres up is beyond reach at
  // whatever speed, and the answer is a zero vector.
  EXPECT_EQ(thrower.CalculateVelocity({}, {0, 6, 5}, 45), Vec3());
}

}  // namespace
