#pragma once

#include "content/people/physique.h"

namespace people {

/// The head with its ears and neck. The features are the face's.
void SculptHead(Sculpt& sculpt, const Physique& physique);
/// Both arms from `top` down, with their hands.
void SculptArms(Sculpt& sculpt, const Physique& physique, float top);
/// Both legs below a hem at `hemY`, reaching a little up inside it.
void SculptShins(Sculpt& sculpt, const Physique& physique, float hemY = kShortsHemY);

/// Turns the normals of the face towards the sky, so that it is lit or shaded as a whole.
Vec3 FaceNormal(Vec3 position, Vec3 normal);

}  // namespace people
