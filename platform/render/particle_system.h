#pragma once

#include "platform/core/random.h"
#include "platform/render/renderer.h"

/// Each particle takes a value between the two.
template <class T>
struct Spread {
  T low{};
  T high = low;
};

struct ParticleSettings {
  float duration = 1;  // seconds for which it emits
  bool looping = false;
  bool playsWhenEnabled = true;
  float simulationSpeed = 1;

  int burst = 0;  // at the start of each round
  float perSecond = 0;
  float perMetre = 0;  // that the object moves: a trail
  int maxParticles = 200;

  Vec3 box;                // they are born anywhere in a box of this size round the object
  Vec3 direction = kUp;    // in the object's space
  float coneAngle = 180;   // degrees that they stray from the direction; 180 is every way
  Spread<float> speed{1};  // metres a second
  float gravity = 0;       // metres a second squared; below 0 they rise
  float drag = 0;          // a rate per second
  bool worldSpace = true;  // false: they move with the object

  Spread<float> lifetime{1};
  Spread<float> size{0.2f};  // metres across
  float endSize = 1;         // a factor, reached at the end of life
  Spread<float> angle{0};
  Spread<float> spin{0};  // degrees a second
  float stretch = 0;      // seconds of travel that each is drawn out by: sparks, water
  Spread<Color> color;
  Color endTint{1, 1, 1, 0};  // a factor, reached over the last half of life
};

/// Small pictures that fly from an object and face the camera. Without a material they are soft
/// dots. It never touches the game's random numbers.
class ParticleSystem : public QuadRenderer {
 public:
  ParticleSystem() = default;
  explicit ParticleSystem(const ParticleSettings& settings,
                          std::shared_ptr<Material> material = nullptr);

  ParticleSettings settings;

  /// Starts from the beginning.
  void Play();
  /// Emits no more; what is in the air lives on.
  void Stop() { emitting_ = false; }
  void Clear() { particles_->clear(); }
  void Emit(int count);
  bool Emitting() const { return emitting_; }
  /// It emits no more, and its last particle is gone.
  bool Stopped() const { return !emitting_ && particles_->empty(); }
  int ParticleCount() const { return static_cast<int>(particles_->size()); }

  void OnEnabled() override;
  void OnDisabled() override;
  void OnAfterFrame() override;

  Sphere Extent() const override;
  void AddQuads(const View& view, std::vector<Vertex>& corners) const override;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float angle = 0;
    float spin = 0;
  };

  void Advance(float seconds);
  void EmitDue(float seconds);
  void EmitOne(Vec3 worldOffset);
  float Pick(Spread<float> spread) { return random_.Between(spread.low, spread.high); }

  Transient<std::vector<Particle>> particles_;
  RandomSource random_{0};
  Vec3 lastPosition_;
  float time_ = 0;
  float owed_ = 0;  // the fraction of a particle that is due
  bool burstDue_ = false;
  bool emitting_ = false;
};
