#pragma once

#include <memory>

#include "platform/core/color.h"
#include "platform/scene/object.h"

struct Material;

// Names of the objects that hold the scene's marks.
inline constexpr char kBulletHolePool[] = "BulletHoles";
inline constexpr char kSplatPool[] = "Splats";
inline constexpr char kPrintPool[] = "Prints";

/// An Explosion's `cameraShakeViolence` at which props tremble instead of leaping.
inline constexpr float kGentleShake = 12;

/// Every hit and death effect under the name of its value, "Effect/Piss", and the marks.
void RegisterEffects();
/// The scene's "EffectContainer" and its pools of marks.
void AddEffectPools();

/// A switched-off burst of hearts over a figure's head. It switches itself off again.
Object& AddLoveHearts(Object& figure);
std::shared_ptr<Material> BeamMaterial();

// These fill the object of a template.
void AddFireball(Object& object, float radius);
void AddDebris(Object& object, Color color, float size);
void AddMuzzleFlash(Object& object, float size);
void AddRicochet(Object& object, float size);
void AddSmokeTrail(Object& object);
/// Flames and smoke for as long as the object is active.
void AddBlaze(Object& object);
/// Destroys a copy of the template this long after it appears.
void LimitLife(Object& object, float seconds);
