/*
 * Builds the people of the town as templates, both those who fight and those who stroll, and
 * places some of them. RegisterEnemies ties string keys to Build functions; AddPolice and
 * AddCivilians fetch templates by the same keys, so registration comes first. Officers, gangsters
 * and the boss share BuildAgent, after which their own builders bind the events that report alarms
 * and deaths. The gunman runs on a separate set of scripts behind a DispatchScript, and civilians
 * get just a body and a walk.
 */
#include "content/combat/enemies.h"

#include "combat/damage/hit.h"
#include "combat/enemies/enemy_ai_state.h"
#include "combat/enemies/enemy_attacks.h"
#include "combat/enemies/enemy_health.h"
#include "combat/props/hostile_props.h"
#include "combat/props/object_manager.h"
#include "content/clips/controllers.h"
#include "content/clips/measures.h"
#include "content/combat/effects.h"
#include "content/combat/fighters.h"
#include "content/combat/guns.h"
#include "content/combat/police_car.h"
#include "content/items/item_shapes.h"
#include "content/modelling/primitives.h"
#include "content/palette.h"
#include "content/people/figure.h"
#include "content/people/looks.h"
#include "content/scenes/scenes.h"
#include "content/sounds/sounds.h"
#include "content/town/town_plan.h"
#include "npc/small/wait_rotation.h"
#include "npc/spawners/police_manager.h"
#include "npc/spawners/town_spawners.h"
#include "platform/animation/animator.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/destructible/destructible.h"
#include "platform/kits/gunman/gunman.h"
#include "platform/kits/ik/aim_ik.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"

namespace {

constexpr float kSecondsOnTheGround = 12;
constexpr int kCivilianLooks = 6;
constexpr char kPoliceCarKey[] = "Enemy/PoliceCar";
// Back towards the wrist and down from the middle of the fist, in the pistol's own space: the
// fingers close round the grip there, and the slide lies along the top of the hand.
constexpr Vec3 kPistolSeat{0, -0.02f, -0.035f};

// Registering and looking up both go through these functions, so the keys cannot drift apart: look
// 2 gives "Enemy/Officer2".
std::string OfficerKey(int look) { return fmt::format("Enemy/Officer{}", look); }
std::string CivilianKey(int look) { return fmt::format("Civilian{}", look); }

// Filled by position: {70, 6, 5} is 70 health, 6 a blow and 5 a shot, while {50, 7} leaves the
// shot at 0.
struct Mettle {
  float health;
  float blow;
  float shot = 0;  // 0: carries no gun
};

/// Somebody who gets about on the navigation mesh.
void AddWalker(Object& root, Layer layer, const char* controller) {
  root.SetLayer(layer);
  AddAnimator(root, controller);
  // The navigation agent moves the root. A body that physics moved as well would pull against it.
  root.Add<RigidBody>().SetKinematic(true);
  // Half the height as the centre puts the capsule's lower end on the ground, where the root
  // stands.
  root.Add<CapsuleCollider>(0.3f, 1.75f, Vec3(0, 0.875f, 0));
  root.Add<NavAgent>().radius = 0.35f;
  root.Add<BlobShadow>();
}

/// The shape's up points along the thumb, and its forward along the fingers.
Object& PutInHand(Object& root, const Shape& shape) {
  // Looks up the hand's bone by name, so the figure must have been built before.
  Object& held =
      root.Descendant(NameOf(Bone::RightHand))->AddChild("Held", measures::kFist, Euler(90, 0, 0));
  held.Add<MeshRenderer>(shape.ToMesh(), Material::Make(Shader::kScenery)).drawDistance = 25;
  return held;
}

/// Shows a pistol from the moment that it is drawn until it is put away.
class Holster : public Component {
 public:
  Ref<Renderer> pistol;

  void OnWake() override { pistol->SetEnabled(false); }
  void OnMessage(const Message& message) override {
    if (message.Name() == "EquipeGun" || message.Name() == "AimGun") pistol->SetEnabled(true);
    if (message.Name() == "RemoveGun") pistol->SetEnabled(false);
  }
};

/// Returns its muzzle.
Object& AddPistol(Object& root) {
  const Shape pistol =
      (shape::Box({0.03f, 0.1f, 0.045f}, palette::kDarkWood, 0.006f).Turned(Vec3(12, 0, 0)) +
       shape::Box({0.032f, 0.04f, 0.19f}, palette::kCharcoal, 0.006f).At({0, 0.06f, 0.06f}))
          .At(kPistolSeat);
  Object& held = PutInHand(root, pistol);
  root.Add<Holster>().pistol = held.Get<Renderer>();
  // The slide is 0.19 long around z 0.06 and so ends at 0.155; the muzzle sits just in front of
  // that, at the slide's height.
  return held.AddChild("Muzzle", kPistolSeat + Vec3(0, 0.06f, 0.16f));
}

AudioSource& AddGunshot(Object& root) {
  auto& report = root.Add<AudioSource>();
  report.clip = SoundNamed("GUN_FIRE");
  report.range = 45;
  return report;
}

void AddShooting(Object& root, float damage) {
  // The pistol comes first, as the components below point at it. They get the muzzle's tip, except
  // for the aiming, which is given the whole held pistol.
  Object& muzzle = AddPistol(root);
  auto& cover = root.Add<CoverShooter>();
  cover.muzzle = muzzle;
  // Aiming and the beam start switched off, unlike the rest. The Animator handed over further down
  // must already be on the root, which AddWalker sees to.
  auto& aim = AddDisabled<AimIk>(root);
  aim.muzzle = muzzle.Parent();

  auto& line = AddDisabled<LineRenderer>(root);
  line.startColor = palette::kYellow;
  line.endColor = palette::kOrange.WithAlpha(0.4f);
  auto& shoot = root.Add<EnemyShoot>();
  shoot.bullet = Assets::Template(kEnemyBulletKey);
  shoot.damage = damage;
  shoot.gun = muzzle;
  shoot.shootMaterial = BeamMaterial();
  shoot.gunShot = AddGunshot(root);

  auto& events = root.Add<EnemyAIShooterEvent>();
  events.coverShooter = cover;
  events.animator = root.Get<Animator>();
  events.aimIK = aim;
}

/// An agent that nothing has yet told when to attack.
EnemyAIStateEvent& BuildAgent(Object& root, Role role, int look, const char* tag, Mettle mettle) {
  // The order matters: the figure brings the bones that the ragdoll and the hand need, and
  // AddWalker brings the Animator that AddShooting reads.
  BuildDressedFigure(root, role, look);
  root.SetTag(tag);
  AddWalker(root, Layer::Enemy, controllers::kEnemy);
  AddBodyReceiver(root);

  auto& agent = root.Add<EnemyAI>();
  // Clears the body away after a while. The builders bind further handlers to the same event to
  // report the death, so this one must stay alongside theirs.
  agent.onDeath.Bind(root, [](Object& body) { Destroy(body, kSecondsOnTheGround); });
  root.Add<AttackState>();
  root.Add<EnemyAttackDamage>().damage = mettle.blow;
  if (mettle.shot > 0) AddShooting(root, mettle.shot);
  auto& health = root.Add<EnemyHealth>();
  health.maxHealth = mettle.health;
  health.bloodPlanes = AddRagdoll(root);

  root.Add<EnemyAIStateManager>();
  auto& game = root.Add<EnemyAIStateEvent>();
  game.enemyAI = agent;
  return game;
}

/// Officers come from a few moulds, picked at random. One who would stand on duty beside his
/// double dyes his hair another colour and stands a little taller or shorter.
class DutyLook : public Component {
 public:
  int look = 0;

  void OnWake() override;
  void OnEnabled() override { onDuty_.push_back(this); }
  void OnDisabled() override { std::erase(onDuty_, this); }

 private:
  // Shared by all officers and made of plain pointers, so OnDisabled must take an officer out
  // before he is destroyed.
  static inline std::vector<const DutyLook*> onDuty_;
  int shade_ = 0;  // 0: as the mould has it
};

void DutyLook::OnWake() {
  // True if another officer on duty has the same mould and the same shade. One officer blocks one
  // shade at most, so counting up ends. With shades 0 and 1 taken, the next man gets 2; once the
  // man with shade 1 has left, 1 is free again.
  const auto taken = [&] {
    return std::ranges::any_of(onDuty_, [&](const DutyLook* other) {
      return other != this && other->look == look && other->shade_ == shade_;
    });
  };
  while (taken()) ++shade_;
  if (shade_ == 0) return;

  // Black, brown, chestnut, grey, auburn and blue-black, as the moulds have them.
  constexpr Color kShades[] = {people::kBlackHair, people::kBrownHair, people::kChestnutHair,
                               people::kGreyHair,  palette::kRust,     people::kBlueBlackHair};
  constexpr float kStretch[] = {1.03f, 0.97f, 1.05f, 0.95f};
  const people::Look mould = people::LookOf(Role::kPolice, look);
  // Begins with the colour after the mould's own, or with the first if that is not in the list.
  // For brown (index 1), `from` is 2: shade 1 gives chestnut, shade 5 black, and shade 6 comes
  // round to brown again, but then with a height of 0.97.
  const auto next = std::ranges::find(kShades, mould.hairColor);
  const size_t from = next == std::end(kShades) ? 0 : next - std::begin(kShades) + 1;
  const Color dye = kShades[(from + shade_ - 1) % std::size(kShades)];

  // Found before the new hair is added, as both bear the same name and a later search could return
  // either.
  const Ref<Object> worn = Owner().Descendant("Hair");
  Object& hair = worn->Parent()->AddChild("Hair", worn->LocalPosition(), worn->LocalRotation());
  // Puts the old hair out of sight at once, whenever Destroy takes effect.
  worn->SetActive(false);
  Destroy(*worn);
  people::BuildHair(hair, mould.hair, dye);
  // Replaces the scale instead of multiplying it, hence the mould's own height in the product.
  Owner().SetLocalScale(Vec3(mould.height * kStretch[(shade_ - 1) % std::size(kStretch)]));
}

/// As he comes when he is sent for: the run that sends him counts him, and he never gives up.
void BuildOfficer(Object& root, int look) {
  EnemyAIStateEvent& game = BuildAgent(root, Role::kPolice, look, "Police", {70, 6, 5});
  root.Add<DutyLook>().look = look;
  game.enemyAI->startles = false;
  // PostOfficer overrides this on its copies; the template itself keeps it for the men who are
  // sent.
  game.enemyAI->patience = kInfinity;
  game.enemyAI->onDeath.Bind(game, &EnemyAIStateEvent::PoliceKill);
  root.Get<EnemyAIStateManager>()->alertEvent.Bind(game, &EnemyAIStateEvent::PoliceTurnToAttack);
}

void PostOfficer(int look, std::vector<Vec3> beat) {
  // The copy appears at the first point of its beat, so the beat must not be empty, and this has
  // to happen before the list is moved away.
  Object& officer = Assets::Template(OfficerKey(look))->Copy(beat.front(), {});
  EnemyAIStateEvent& game = *officer.Get<EnemyAIStateEvent>();
  game.enemyAI->waypoints = std::move(beat);
  game.enemyAI->strollRadius = 1;
  game.enemyAI->visionRange = 8;
  // Unlike a man who was sent, he gives up after a while and goes back to his beat.
  game.enemyAI->patience = 10;
  EnemyAIStateManager& states = *officer.Get<EnemyAIStateManager>();
  // No run has counted a posted man, so his turning to attack and his calming down are reported
  // here, on top of the handlers that the template brings.
  states.attackEvent.Bind(game, &EnemyAIStateEvent::OnPoliceTarget);
  states.normalEvent.Bind(game, &EnemyAIStateEvent::OnPoliceRemoveTarget);
}

EnemyAI& BuildGangster(Object& root, Role role, int look, Mettle mettle,
                       void (EnemyAIStateEvent::*count)()) {
  EnemyAIStateEvent& game = BuildAgent(root, role, look, "Yakuza", mettle);
  // `count` is the method that records this kind of death, which is how a boss and an ordinary
  // gangster are told apart.
  game.enemyAI->onDeath.Bind(game, count);
  root.Get<EnemyAIStateManager>()->alertEvent.Bind(game, &EnemyAIStateEvent::EnemyTurnToAttack);
  return *game.enemyAI;
}

void BuildYakuza(Object& root, int look) {
  EnemyAI& agent =
      BuildGangster(root, Role::kYakuza, look, {50, 7}, &EnemyAIStateEvent::YakuzaKill);
  agent.visionRange = 10;
  agent.runSpeed = 3.4f;
  // With a shot of 0 no pistol was built, so the hand is free for the pipe.
  PutInHand(root, arms::IronPipe());
  // Replaces the controller that AddWalker has set, so it must come after BuildGangster.
  root.Get<Animator>()->SetController(Assets::Load<AnimatorController>(controllers::kThug));
}

void BuildBoss(Object& root) {
  // His shot of 9 is above 0, so unlike the other gangsters he gets a pistol and all that goes
  // with shooting.
  BuildGangster(root, Role::kBoss, 0, {300, 16, 9}, &EnemyAIStateEvent::YakuzaBossKill)
      .strollRadius = 1;
  root.SetLocalScale(Vec3(1.12f));
}

void BuildGunman(Object& root) {
  BuildDressedFigure(root, Role::kGunman);
  root.SetTag("Enemy");
  AddWalker(root, Layer::Enemy, controllers::kEnemy);
  AddBodyReceiver(root);
  AddRagdoll(root);

  auto& dispatch = root.Add<DispatchScript>();
  // The scripts all start switched off, and the dispatcher holds the references through which they
  // can be switched on.
  dispatch.baseScript = AddDisabled<GunmanBrain>(root);
  dispatch.rotateToAimGunScript = AddDisabled<GunmanAim>(root);
  dispatch.coverFinderScript = AddDisabled<GunmanCoverFinder>(root);
  dispatch.animationScript = AddDisabled<GunmanAnimation>(root);
  dispatch.targetScript = AddDisabled<GunmanSight>(root);
  dispatch.gunScript = AddDisabled<GunmanGun>(root);
  dispatch.gunScript->muzzle = AddPistol(root);
  dispatch.gunScript->bullet = Assets::Template(kEnemyBulletKey);
  dispatch.gunScript->sound = AddGunshot(root);

  auto& life = root.Add<Destructible>();
  life.totalHitPoints = 60;
  life.lingering = kSecondsOnTheGround;
  life.onBroken.Bind(dispatch, [](DispatchScript& fallen) {
    // Without its brain, nothing can wake him again.
    std::exchange(fallen.baseScript, nullptr)->Die();
  });
  auto& health = root.Add<ObjectManager>();
  // Taken from the Destructible, so that both begin with the same 60 points and the number is
  // written once.
  health.hp = life.totalHitPoints;
  health.destructible = life;
}

/// Makes the place where a wanderer first appears the middle of its wandering.
class StaysAround : public Component {
 public:
  // Runs when a copy wakes, because a template has no place of its own. The haunt is a separate
  // object and not a child, or it would walk along with its wanderer.
  void OnWake() override {
    Object& haunt = Object::Create("Haunt");
    haunt.SetPosition(Owner().Position());
    Get<WaitRotation>()->central = haunt;
  }
};

void BuildCivilian(Object& root, int look) {
  BuildDressedFigure(root, Role::kCivilian, look);
  // Read from the NetworkPlayer that is on the figure once it is dressed, and so possible just
  // after that call.
  const bool man = root.Get<NetworkPlayer>()->sex == NetworkPlayer::Sex::MALE;
  AddWalker(root, Layer::IgnoreRaycast, man ? controllers::kMan : controllers::kWoman);
  // Nothing can knock them down, so nothing may run into them either.
  root.Get<CapsuleCollider>()->excludeLayers = LayerMask::All().Without(Layer::Player);
  root.Get<NavAgent>()->speed = 1.1f;
  // Looks 0 to 5 wait from 2.5 to 6 seconds, which keeps the strollers from setting off in step.
  root.Add<WaitRotation>().waitTime = 2.5f + look * 0.7f;
  root.Add<StaysAround>();
}

Object& AddSpot(const char* name, plan::Spot spot) {
  Object& point = Object::Create(name);
  point.SetPose(spot.position, spot.Rotation());
  return point;
}

}  // namespace

std::string YakuzaKey(int look) { return fmt::format("Enemy/Yakuza{}", look); }

void RegisterEnemies() {
  // The lambdas copy `look`, as the loop variable is gone by the time a builder runs. Builders of
  // armed enemies fetch the bullet's template, which must be registered by then.
  for (int look = 0; look < kOfficerLooks; ++look) {
    Assets::RegisterObject(OfficerKey(look), [=](Object& root) { BuildOfficer(root, look); });
  }
  for (int look = 0; look < kCivilianLooks; ++look) {
    Assets::RegisterObject(CivilianKey(look), [=](Object& root) { BuildCivilian(root, look); });
  }
  for (int look = 0; look < kYakuzaLooks; ++look) {
    Assets::RegisterObject(YakuzaKey(look), [=](Object& root) { BuildYakuza(root, look); });
  }
  Assets::RegisterObject(kBossKey, BuildBoss);
  Assets::RegisterObject(kGunmanKey, BuildGunman);
  Assets::RegisterObject(kPoliceCarKey, BuildPoliceCar);
}

void AddPolice(Object& manager) {
  auto& force = manager.Add<PoliceManager>();
  for (int look = 0; look < kOfficerLooks; ++look) {
    force.enemyGrupe.push_back(Assets::Template(OfficerKey(look)));
  }
  force.policeCar = Assets::Template(kPoliceCarKey);
  for (const plan::Spot& spot : plan::kPoliceCarPoints) {
    force.policeCarPoint.push_back(AddSpot("PoliceCarPoint", spot));
  }

  // Given in the police box's own space, so the post moves with the box. A beat of one point and a
  // small stroll radius keep this officer beside it; the other one walks four points.
  PostOfficer(0, {plan::kPoliceBox.ToWorld({2.2f, 0, -1.2f})});
  PostOfficer(1, {{-3, 0, -22}, {-18, 0, -24}, {3, 0, -12}, {18, 0, -24}});
}

void AddCivilians(Object& manager) {
  constexpr Vec3 kHaunts[] = {{0, 0, 14},    {0, 0, 24},   {1, 0, 32},  {0, 0, -17},
                              {-12, 0, -25}, {10, 0, -25}, {34, 0, 33}, {-96.5f, 0, 6},
                              {-86, 0, -21}, {79, 0, 3},   {88, 0, -2}, {104, 0, -1}};
  auto& crowd = manager.Add<CivilianManger>();
  // An AddSpot with nothing but a position leaves the direction at its default.
  for (const Vec3 haunt : kHaunts) crowd.spawnPoints.push_back(AddSpot("CivilianPoint", {haunt}));
  for (int look = 0; look < kCivilianLooks; ++look) {
    crowd.civilians.push_back(Assets::Template(CivilianKey(look)));
  }
}
