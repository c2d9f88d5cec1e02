/*
 * Turns a Beast into a working Animal: BuildBeast places the root, adds colliders, builds a tree
 * of jointed meshes, then bakes clips and wires up mounting, voice and health. Movement is worked
 * out by functions that give a Posture for a phase from 0 to 1, which ClipOf samples into keys.
 * Clips address their joints by object name, so the names in BuildRig and ClipOf must agree, and
 * the leg arrays are in the order of kLegNames throughout.
 */
#include "content/rides/beast.h"

#include "content/modelling/primitives.h"
#include "content/palette.h"
#include "content/rides/rides.h"
#include "content/sounds/sounds.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/animal/animal.h"
#include "platform/kits/animal/stats.h"
#include "platform/physics/physics.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/material.h"

namespace {

// The order carries meaning: indices 0 and 1 are fore legs, and even indices are on the left.
// Footfalls, hips, knees and BuildRig count on it.
constexpr std::array<const char*, 4> kLegNames{"ForeLeft", "ForeRight", "HindLeft", "HindRight"};

/// Where every joint is at one moment, in degrees. A positive pitch lowers what is ahead of the
/// joint, and swings back what is below it.
struct Posture {
  float rise = 0;  // metres
  float pitch = 0;
  float neck = 0;
  float head = 0;
  float tailSwing = 0;
  float tailLift = 0;
  std::array<float, 4> hips{};
  std::array<float, 4> knees{};
  float wingSpread = 0;  // 0 folded, 1 open
  float wingBeat = 0;
  float wingTipBeat = 0;
};

// One full cycle per unit, so a whole multiple of the phase ends where it began and a looping clip
// shows no jump.
float Wave(float cycles) { return std::sin(2 * kPi * cycles); }

struct Stride {
  const char* clip;
  float speed;
  float seconds;
  float duty;  // the share of a stride that a foot is down
  std::array<float, 4> footfalls;
  float rocking;  // degrees
};

// The trot lands ForeLeft with HindRight and, half a stride later, ForeRight with HindLeft; the
// walk lands one foot each quarter.
constexpr Stride kStrides[] = {
    {"Walk", 1.3f, 1, 0.62f, {0.25f, 0.75f, 0, 0.5f}, 0},
    {"Trot", 4, 0.6f, 0.4f, {0, 0.5f, 0.5f, 0}, 0},
    {"Gallop", 9.5f, 0.48f, 0.25f, {0.55f, 0.42f, 0.1f, 0}, 6},
};

Posture Striding(const Stride& stride, float legLength, float phase) {
  // While down, the foot must cover the ground that the body passes, or it would slide: the gallop
  // gives 9.5 * 0.48 * 0.25 / 2 = 0.57 either way. The cap keeps a short leg from overreaching and
  // the asin below within its range.
  const float reach = std::min(stride.speed * stride.seconds * stride.duty / 2, legLength * 0.65f);
  Posture posture{
      .rise = -0.04f - 0.008f * stride.speed * Wave(stride.rocking > 0 ? phase : 2 * phase),
      .pitch = -stride.rocking * Wave(phase + 0.1f),
      .neck = stride.speed * 1.6f + (3 + stride.rocking) * Wave(phase + 0.15f),
      .head = -stride.speed,
      .tailSwing = 7 * Wave(phase),
      .tailLift = stride.speed * 3.5f};
  for (size_t leg = 0; leg < 4; ++leg) {
    // How far this foot is into its own stride. In the walk at phase 0.1, ForeLeft is at 0.1 -
    // 0.25, wrapped to 0.85; that is past the duty of 0.62, so it is in the air.
    const float own = Wrap(phase - stride.footfalls[leg], 1);
    const float lifted = InverseLerp(stride.duty, 1, own);
    // On the ground the foot goes back at an even pace; in the air it eases forward, knee bent.
    const float back = own < stride.duty ? Lerp(-reach, reach, own / stride.duty)
                                         : Lerp(reach, -reach, Smooth(lifted));
    const float bend = std::sin(kPi * lifted) * (40 + 5 * stride.speed);
    const float knee = leg < 2 ? bend : -bend * 0.7f;
    // The hips hang from the trunk, so its pitch is taken off to keep the feet on their path, and
    // part of the knee's bend is countered as well.
    posture.hips[leg] = Degrees(std::asin(back / legLength)) - knee * 0.4f - posture.pitch;
    posture.knees[leg] = knee;
  }
  return posture;
}

Posture Standing(float grazing, float phase) {
  // The argument is positive while the wave is above 0.4 and reaches 1 at 0.8. In the 10 second
  // clip that is from about 0.7 to 4.3 s and from 1.5 to 3.5 s; for the rest of the clip it is
  // below 0.
  const float lowered = Smooth(2.5f * Wave(phase) - 1);
  return {.rise = 0.008f * Wave(3 * phase),
          .neck = grazing * lowered + 2 * Wave(2 * phase),
          .head = -0.35f * grazing * lowered,
          .tailSwing = 14 * Wave(4 * phase),
          .wingSpread = 0.06f + 0.05f * Wave(3 * phase)};
}

Posture Leaping() {
  return {.pitch = -6,
          .neck = 14,
          .tailLift = 30,
          .hips = {-55, -45, 38, 32},
          .knees = {95, 85, 10, 15},
          .wingSpread = 0.6f};
}

// The body is at its lowest when the wings are at their highest, as the two waves have opposite
// signs. The wing tips lag the wings by 0.18 of a beat, which makes the wing bend as it goes.
Posture Flying(float phase) {
  return {.rise = -0.12f * Wave(phase),
          .neck = 28 + 4 * Wave(phase),
          .head = -24,
          .tailSwing = 5 * Wave(phase),
          .tailLift = 12 + 7 * Wave(phase - 0.3f),
          .hips = {35, 35, 60, 60},
          .knees = {45, 45, 20, 20},
          .wingSpread = 1,
          .wingBeat = 8 + 34 * Wave(phase),
          .wingTipBeat = 24 * Wave(phase - 0.18f)};
}

/// Up on the hind legs by `height`, from 0 to 1, pawing the air, and down again.
Posture Rearing(float height, float phase) {
  // The rise grows until phase 0.3 and fades from 0.42 to 0.62; the lunge grows from 0.4 to 0.52
  // and fades from 0.65 to 1. They overlap so that the drop runs into the thrust of the neck, and
  // both are 0 at either end, so the clip starts and ends level.
  const float up = height * Smooth(phase / 0.3f) * Smooth((0.62f - phase) / 0.2f);
  const float lunge = height * Smooth((phase - 0.4f) / 0.12f) * Smooth((1 - phase) / 0.35f);
  const float paw = 22 * Wave(3 * phase);
  return {.rise = 0.24f * up,
          .pitch = -32 * up + 4 * lunge,
          .neck = 6 * up + 38 * lunge,
          .head = -22 * lunge,
          .hips = {(paw - 50) * up, (-paw - 50) * up, 28 * up, 28 * up},
          .knees = {75 * up, 75 * up, 0, 0},
          .wingSpread = up,
          .wingBeat = 25 * up};
}

std::shared_ptr<Clip> ClipOf(const Beast& beast, float seconds, Clip::Repeat repeat,
                             const std::function<Posture(float phase)>& postureAt) {
  constexpr int kKeys = 48;
  auto clip = std::make_shared<Clip>(seconds, repeat);
  // Samples the posture anew for each channel, at 49 phases with both ends, and does so at once.
  // The clip keeps the keys and not the functions, so callers may capture locals by reference.
  const auto channel = [&](const std::function<Vec3(const Posture&)>& read) {
    std::vector<ChannelKey> keys;
    for (float key = 0; key <= kKeys; ++key)
      keys.push_back({seconds * key / kKeys, read(postureAt(key / kKeys))});
    return LinearKeys(std::move(keys));
  };
  clip->Move("Body", channel([&](auto& p) { return beast.body.joint + kUp * p.rise; }));
  clip->Turn("Body", channel([](auto& p) { return kRight * p.pitch; }));
  clip->Turn("BeastNeck", channel([](auto& p) { return kRight * p.neck; }));
  clip->Turn("BeastHead", channel([](auto& p) { return kRight * p.head; }));
  clip->Turn("Tail", channel([](auto& p) { return Vec3(p.tailLift, p.tailSwing, 0); }));
  clip->Turn("TailTip", channel([](auto& p) { return Vec3(p.tailLift / 3, p.tailSwing, 0); }));
  for (size_t leg = 0; leg < 4; ++leg) {
    clip->Turn(kLegNames[leg], channel([&](auto& p) { return kRight * p.hips[leg]; }));
    clip->Turn(kLegNames[leg] + std::string("Knee"),
               channel([&](auto& p) { return kRight * p.knees[leg]; }));
  }
  if (beast.wing.shape.Empty()) return clip;
  for (const float side : {-1, 1}) {
    const std::string name = side < 0 ? "WingLeft" : "WingRight";
    // Reflecting left to right reverses turns about y and z but not about x, so one set of angles
    // serves both wings.
    const Vec3 mirror(1, side, side);
    clip->Turn(name, channel([&](auto& p) {
                 // Folded back along the flanks and low enough to show the rider.
                 return Lerp(Vec3(0, 62, 26), Vec3(0, 0, p.wingBeat), p.wingSpread) * mirror;
               }));
    clip->Turn(name + "Tip", channel([&](auto& p) {
                 return Lerp(Vec3(0, 58, -55), Vec3(0, 0, p.wingTipBeat), p.wingSpread) * mirror;
               }));
  }
  return clip;
}

void AddClips(Animal& animal, const Beast& beast) {
  using enum Clip::Repeat;
  auto& player = animal.Owner().Add<ClipPlayer>();
  player.AddClip("Idle", ClipOf(beast, 10, kLoop,
                                [&](float phase) { return Standing(beast.grazing, phase); }));
  player.AddClip("Jump", ClipOf(beast, 1, kLoop, [](float) { return Leaping(); }));
  player.AddClip("Fly", ClipOf(beast, 0.95f, kLoop, Flying));
  player.AddClip("Attack",
                 ClipOf(beast, 0.95f, kOnce, [](float phase) { return Rearing(1, phase); }));
  player.AddClip("Hurt",
                 ClipOf(beast, 0.6f, kOnce, [](float phase) { return Rearing(0.35f, phase); }));
  // Height of the fore hip above the ground, 1.1 - 0.1 = 1 for the horse; the hind legs are paced
  // with it too.
  const float legLength = beast.body.joint.y + beast.fore.upper.joint.y;
  for (const Stride& stride : kStrides) {
    player.AddClip(stride.clip, ClipOf(beast, stride.seconds, kLoop, [&](float phase) {
                     return Striding(stride, legLength, phase);
                   }));
    animal.gaits.push_back({stride.clip, stride.speed});
  }
}

/// Gives the trunk's object.
Object& BuildRig(Object& root, const Beast& beast) {
  const auto hide = Material::Make(Shader::kToonRamp);
  // A side of -1 mirrors both the joint's offset and the mesh. Children need it passed again,
  // because the parent object itself is not scaled.
  const auto joint = [&](Object& parent, std::string name, const Beast::Part& part,
                         float side = 1) -> Object& {
    Object& object = parent.AddChild(std::move(name), part.joint * Vec3(side, 1, 1));
    object.Add<MeshRenderer>(part.shape.Scaled({side, 1, 1}).ToMesh(), hide);
    return object;
  };
  Object& body = joint(root, "Body", beast.body);
  joint(joint(body, "BeastNeck", beast.neck), "BeastHead", beast.head);
  joint(joint(body, "Tail", beast.tail), "TailTip", beast.tailTip);
  for (size_t index = 0; index < 4; ++index) {
    const Beast::Leg& leg = index < 2 ? beast.fore : beast.hind;
    const std::string name = kLegNames[index];
    const float side = index % 2 == 0 ? -1 : 1;
    joint(joint(body, name, leg.upper, side), name + "Knee", leg.lower, side);
  }
  if (!beast.wing.shape.Empty()) {
    joint(joint(body, "WingLeft", beast.wing, -1), "WingLeftTip", beast.wingTip, -1);
    joint(joint(body, "WingRight", beast.wing), "WingRightTip", beast.wingTip);
  }
  return body;
}

void AddBody(Object& root, const Beast& beast) {
  const auto slippery = std::make_shared<PhysicsMaterial>(
      PhysicsMaterial{.friction = 0, .frictionCombine = PhysicsMaterial::Combine::kMinimum});
  const float height = beast.body.joint.y;
  root.SetLayer(Layer::Animal);
  // It stands on one round foot, which slides over kerbs; the trunk keeps it out of walls.
  root.Add<CapsuleCollider>(beast.halfWidth, height + 0.3f, kUp * (height / 2 + 0.15f)).material =
      slippery;
  // For the horse this is a lying capsule centred 1.2 up with radius 0.4, so its underside is 0.8
  // off the ground.
  root.Add<CapsuleCollider>(beast.halfWidth, beast.length, kUp * (height + 0.1f),
                            CapsuleCollider::Axis::kZ)
      .material = slippery;
  auto& body = root.Add<RigidBody>();
  body.mass = 450;
  body.frozenRotation = RigidBody::kAllAxes;
  root.Add<BlobShadow>(Vec2(beast.halfWidth * 3, beast.length * 1.2f));
}

}  // namespace

Animal& BuildBeast(std::string name, const plan::Spot& spot, const Beast& beast,
                   const std::string& cry) {
  Object& root = RideYard::Place(std::move(name), spot);
  AddBody(root, beast);
  auto& animal = root.Add<Animal>();
  // The saddle hangs from the trunk, so a rider rises and pitches with it.
  animal.saddle = BuildRig(root, beast).AddChild("Saddle", beast.saddle);
  animal.halfWidth = beast.halfWidth;
  animal.attackCenter = {0, 1, beast.length / 2 + 0.7f};
  AddClips(animal, beast);

  Object& trigger = root.AddChild("MountTrigger");
  trigger.Add<SphereCollider>(beast.halfWidth + 1.1f, kUp).SetTrigger(true);
  trigger.Add<MountTrigger>();

  auto& voice = root.Add<AudioSource>();
  voice.clip = SoundNamed(cry);
  voice.range = 30;
  animal.onAttack.Bind(voice, &AudioSource::Play);
  auto& health = root.Add<Stats>();
  // Infinity less any finite damage is still infinity, so a hit brings a flinch and a cry while
  // the health does not run down.
  health.Find(Stats::kHealth).value = kInfinity;
  health.onDamage.Bind(animal, &Animal::Flinch);
  health.onDamage.Bind(voice, &AudioSource::Play);
  return animal;
}

Shape Saddle(Color cloth) {
  using namespace palette;
  using namespace shape;
  // The arc's centre lies 0.34 below the saddle's origin, and the horse sets its saddle 0.34 above
  // the trunk's joint, so the cloth curves about the trunk. The arc runs 5 degrees past level at
  // each end, and the point added after it closes the outline underneath.
  std::vector<Vec2> drape = Arc({0, -0.34f}, 0.31f, -5, 185, 10);
  drape.emplace_back(0, -0.3f);
  const Shape stirrup =
      Beam({0.2f, -0.08f, 0.08f}, {0.32f, -0.3f, 0.1f}, {0.02f, 0.04f}, kDarkWood) +
      Beam({0.32f, -0.3f, 0.1f}, {0.33f, -0.5f, 0.12f}, {0.02f, 0.04f}, kDarkWood) +
      Torus(0.05f, 0.01f, kSilver, 8, 4).Turned({90, 0, 0}).At({0.33f, -0.54f, 0.12f});
  const Shape seat = Loft(Curve({{{0, 0.04f, -0.26f}, {0.12f, 0.04f}},
                                 {{0, -0.05f, -0.08f}, {0.19f, 0.05f}},
                                 {{0, -0.05f, 0.1f}, {0.17f, 0.05f}},
                                 {{0, 0.05f, 0.24f}, {0.06f, 0.04f}}},
                                2),
                          kDarkWood);
  return Extrude(drape, 0.6f, cloth) + seat + stirrup.MirroredX();
}
