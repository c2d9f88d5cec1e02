#pragma once

#include "platform/scene/object.h"

class BloodPlane;
class Hit;

// Each of these takes a dormant figure that already has its skeleton, animator, rigid body and
// capsule.

/// The player's action component with all its listeners, the hands, the stats, the label and the
/// sphere that senses what is in reach.
void AddPlayerActions(Object& root);
/// Then: the kick, aiming, the ragdoll, the damage receiver, witnesses and game over.
void FitPlayerForCombat(Object& root);

/// Fists, ragdoll, damage receiver and carrying, for a figure whose NpcBehaviour is wired.
void FitNpcForCombat(Object& root);

/// A ragdoll that gives the root this tag and layer back when it gets up. Returns the parts that
/// leave splats.
std::vector<Ref<BloodPlane>> AddRagdoll(Object& root);
/// Makes `root` a bare jointed skeleton that lists its bodies and joints.
void BuildRagdollBase(Object& root);
/// A damage receiver that sounds like a person.
Hit& AddBodyReceiver(Object& root);
