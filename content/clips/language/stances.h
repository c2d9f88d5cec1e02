#pragma once

#include "content/clips/language/stance.h"

/// The stances and arms that many clips start from.
namespace clips {

inline Stance Stand() { return {}; }
/// Feet apart.
Stance Astride(float halfWidth = 0.17f);
/// Weight on the right leg, the left one at ease.
Stance AtEase();
/// A boxer's stance, left foot forwards.
Stance Guard();
/// Down on the toes.
Stance Crouch();
/// On one knee, the right.
Stance Kneel();
/// On a chair, hands on the thighs.
Stance Sit();
/// On the floor with the knees drawn up.
Stance SitOnFloor();
Stance CrossLegged();
// On the floor, with the head towards -Z.
Stance LieOnBack();
Stance LieOnSide();
/// On the floor, with the head towards +Z.
Stance LieOnFront();

ArmPose OnHip();
/// One hand at the small of the back.
ArmPose BehindBack();
ArmPose InFront();
ArmPose BehindHead();
/// Both hands, clasped at the small of the back.
Stance HandsBehindBack(const Stance& stance);
Stance ArmsFolded(const Stance& stance);

}  // namespace clips
