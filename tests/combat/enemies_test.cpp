/*
 * Plays out fights and police chases in the test arena, with agents, officers and cars copied from
 * asset templates. The Enemies fixture gives an agent a Diary bound to its state callback, and
 * Story reads it back, so that a test can compare the whole course of states and not just the
 * last. Health, mission counts and the officers asked for live in statics and records that the
 * game code uses too, so a test sets them before the step that reads them.
 */
#include "content/combat/enemies.h"

#include "combat/enemies/enemy_ai_state.h"
#include "combat/props/object_manager.h"
#include "foundation/loading/main_object.h"
#include "foundation/loading/player_manager.h"
#include "foundation/missions/mission_data.h"
#include "foundation/records/setup_data.h"
#include "interface/hud/ui_manager.h"
#include "npc/spawners/police_manager.h"
#include "platform/assets/assets.h"
#include "platform/kits/car/car_controller.h"
#include "platform/render/line_renderer.h"
#include "platform/render/renderer.h"
#include "platform/ui/graphic.h"
#include "player/stats/status_manager.h"
#include "tests/support/arena.h"

namespace {

using State = EnemyAI::State;

/// Notes each new state of an agent.
class Diary : public Component {
 public:
  std::vector<State> states;

  void Note(State state) {
    // Only a change is kept: kAttack, kAttack, kAlert is noted as kAttack, kAlert. A state that
    // comes back later is noted again.
    if (states.empty() || states.back() != state) states.push_back(state);
  }
};

class Enemies : public Arena {
 protected:
  EnemyAI& PutAgent(const std::string& key, Vec3 place, float yaw) {
    EnemyAI& agent = *Assets::Template(key)->Copy(place, Euler(0, yaw, 0)).Get<EnemyAI>();
    // One waypoint where he stands and no stroll radius leave him no other place to go, so his
    // later moves come from what the test does.
    agent.waypoints = {place};
    agent.strollRadius = 0;
    // Bound before the first frames run, so a state entered during them is noted too.
    agent.onStateChanged.Bind(agent.Owner().Add<Diary>(), &Diary::Note);
    Frames();
    return agent;
  }

  // Works only for agents from PutAgent, which is where the Diary is added.
  static const std::vector<State>& Story(const EnemyAI& agent) {
    return agent.Get<Diary>()->states;
  }

  PoliceManager& Force(int officers) {
    SetupData::setupData.police = officers;
    PoliceManager& force = *Manager<PoliceManager>();
    // With a single template in the group, all the officers are copies of one mould.
    force.enemyGrupe = {Assets::Template("Enemy/Officer0")};
    return force;
  }
};

TEST_F(Enemies, AYakuzaStartsAttacksAndGivesUpOnAPlayerWhoIsGone) {
  using enum State;
  EnemyAI& agent = PutAgent(YakuzaKey(), {0, 0, 8}, 0);
  Wait(1);
  EXPECT_TRUE(Story(agent).empty()) << "his back is turned";
  agent.Owner().SetEulerAngles({0, 180, 0});
  ASSERT_TRUE(WaitUntil([] { return StatusManager::hp.Value() < 100; }));

  player->SetPosition({-35, 0, -35});
  // The player has left for a far corner, so the agent must get back to kNormal by himself within
  // 30 seconds.
  ASSERT_TRUE(WaitUntil([&] { return agent.CurrentState() == kNormal; }, 30));
  EXPECT_EQ(Story(agent), std::vector({kSurprised, kAlert, kAttack, kReturningToAlert, kNormal}));
}

TEST_F(Enemies, ABlowCallsOthersWhileABodyOrANoiseOnlyDrawsThemNear) {
  using enum State;
  EnemyAI& struck = PutAgent(YakuzaKey(), {20, 0, 20}, 0);
  EnemyAI& mate = PutAgent(YakuzaKey(), {25, 0, 20}, 0);
  struck.Hit(*player->Child("Kick"), true);
  EXPECT_EQ(struck.CurrentState(), kHit);
  EXPECT_EQ(mate.CurrentState(), kAttack);
  EXPECT_EQ(mate.enemyToAttack, player);

  EnemyAI& fallen = PutAgent(YakuzaKey(), {-30, 0, 30}, 0);
  EnemyAI& finder = PutAgent(YakuzaKey(), {-30, 0, 24}, 0);
  EnemyAI& listener = PutAgent(YakuzaKey(), {-30, 0, -30}, 180);
  fallen.Owner().SendUp("Damage", 1000.0f);
  // The second blow lands on a body already dead. The Diary would merge a repeated kDeath, so the
  // mission count of 1 is what shows that he dies once.
  fallen.Owner().SendUp("Damage", 1000.0f);
  EnemyAI::MakeNoise({-24, 0, -30}, 8);
  Wait(3);
  EXPECT_EQ(MissionData::Of(Mission::kBeatYakuza).value, 1);
  EXPECT_EQ(Story(fallen), std::vector({kDeath}));
  EXPECT_EQ(Story(finder), std::vector({kSawAlertTag}));
  EXPECT_EQ(Story(listener), std::vector({kDistracted}));
  // He starts at x -30 and the noise is at -24, so passing -25 means that he walked more than 5 of
  // the 6 units towards it.
  EXPECT_GT(listener.Owner().Position().x, -25);
}

TEST_F(Enemies, AShotShowsItsLineAndAVestDividesIt) {
  player->Get<PlayerManager>()->playerData->gunArmor = 10;
  EnemyAI& officer = PutAgent("Enemy/Officer0", {0, 0, 4}, 180);
  officer.SetTarget(*player, false, false);
  const Ref<LineRenderer> line = officer.Get<LineRenderer>();
  ASSERT_TRUE(WaitUntil([&] { return line->Enabled(); }));
  Wait(0.2f);
  EXPECT_FALSE(line->Enabled());
  // The shot takes 0.5 from 100, which is a hit of 5 divided by the gunArmor of 10. A second shot
  // within the wait would break the sum.
  EXPECT_FLOAT_EQ(StatusManager::hp.Value(), 99.5f);
}

TEST_F(Enemies, AtMostFiveOfficersAreOutAndEscapeEndsTheRun) {
  PoliceManager& force = Force(7);
  force.SpawnPoliceNums();
  Wait(7);
  EXPECT_EQ(hud->policeText->text, "5/5");
  EXPECT_TRUE(force.inReport);
  force.obj->SendUp("Damage", 1000.0f);
  Wait(0.5f);
  // The second number counts officers brought in so far, not the 7 asked for: one of five falls, a
  // sixth replaces him, and 5/5 becomes 5/6.
  EXPECT_EQ(hud->policeText->text, "5/6");

  force.Escape();
  Wait(2);
  EXPECT_FALSE(force.inReport);
  EXPECT_FALSE(Object::FindWithTag("SpawnPolice"));
  EXPECT_EQ(hud->policeText->text, "0/6");
}

TEST_F(Enemies, OfficersFromOneMouldOnDutyTogetherEachLookTheirOwn) {
  Force(4).SpawnPoliceNums();
  Wait(5);
  const std::vector<Ref<Object>> officers = Object::FindAllWithTag("SpawnPolice");
  // Has to stop the test here, since with no officers both sizes below would be 0 and agree.
  ASSERT_EQ(officers.size(), 4u);
  std::set<std::pair<const Mesh*, float>> looks;
  for (const Ref<Object>& officer : officers) {
    const Mesh* hair = officer->Descendant("Hair")->Get<MeshRenderer>()->SharedMesh().get();
    looks.emplace(hair, officer->LocalScale().y);
  }
  // The set drops equal pairs, so the sizes match only if no two officers share both hair and
  // height. Sharing one of the two is allowed.
  EXPECT_EQ(looks.size(), officers.size());
}

TEST_F(Enemies, ARunWhoseTargetIsGoneDoesNotBlockTheNextReport) {
  PoliceManager& force = Force(2);
  player->SetTag("Untagged");
  force.SpawnPoliceNums();
  // Checked with no frame in between: the run has to clear the flag within the call itself when it
  // finds nobody to chase.
  EXPECT_FALSE(force.inReport);
}

TEST_F(Enemies, APoliceCarCountsAsWreckedOnceAndStopsWhereItIs) {
  Object& car = Put("Enemy/PoliceCar", {20, 0, 20});
  Wait(1);
  car.Get<RigidBody>()->SetVelocity(kForward * 10.0f);
  // Starts at 2 so that three blows can be told from one: counted once it ends at 1, counted each
  // time it would be -1.
  PoliceManager::spawnCar.SetValue(2);
  for (int blow = 0; blow < 3; ++blow) car.SendUp("Damage", 1000.0f);
  EXPECT_EQ(PoliceManager::spawnCar.Value(), 1);
  EXPECT_EQ(MissionData::Of(Mission::kWreckPoliceCar).value, 1);
  Wait(2);
  // At 10 units a second the car would be near z 40 after two seconds if nothing stopped it.
  EXPECT_LT(car.Position().z, 20 + 10) << "it does not roll on";
  EXPECT_LT(car.Get<CarController>()->Speed(), 1);
}

}  // namespace
