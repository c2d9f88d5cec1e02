/*
 * Lays copies of a decal along the ground while a wheel slides or locks, and fades and removes
 * them.
 */
#include "vehicles/motorbike/bike_skid.h"

#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "vehicles/motorbike/bike_controller.h"

void BikeSkid::OnStart() { linkToBike = Get<BikeController>(); }

void BikeSkid::OnPhysicsStep() {
  if (linkToBike->RearSlides()) Mark(*linkToBike->coll_rearWheel, 1);
  if (linkToBike->FrontLocks()) Mark(*linkToBike->coll_frontWheel, 0.6f);
}

void BikeSkid::Mark(const WheelCollider& wheel, float size) {
  hit = wheel.GroundHit();
  if (!hit) return;
  skidMarkPos = hit->hit.point + kUp * 0.02f;
  // The first contact only records a point, because a mark needs an earlier one to turn towards.
  if (lastSkidMarkPos != Vec3()) {
    relativePos = lastSkidMarkPos - skidMarkPos;
    rotationToLastSkidmark = LookRotation(relativePos);
    skidMarkDecal->Copy(skidMarkPos, rotationToLastSkidmark).SetLocalScale(Vec3(size));
  }
  lastSkidMarkPos = skidMarkPos;
}

void SkidMarksDestr::OnStart() {
  skidMat = Owner().GetInChildren<MeshRenderer>()->OwnMaterials().at(0);
  Destroy(Owner(), static_cast<float>(destoryThisTime));
}

// At 60 frames a second the defaults take off about 0.18 of the alpha in three seconds.
void SkidMarksDestr::OnFrame() { skidMat->color.a -= alphaFade; }
