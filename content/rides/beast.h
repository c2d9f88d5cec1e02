#pragma once

#include <string>

#include "content/modelling/shape.h"
#include "content/town/town_plan.h"
#include "platform/animation/clip.h"
#include "platform/scene/object.h"

class Animal;

/// A four-legged mount as jointed shapes. Each is modelled about its own joint, and each joint is
/// given from the one before it; those of the right side stand for both.
struct Beast {
  struct Part {
    Vec3 joint;
    Shape shape;
  };
  struct Leg {
    Part upper;
    Part lower;
  };

  Part body;  // from the ground
  Part neck, head;
  Part tail, tailTip;
  Leg fore, hind;
  Part wing, wingTip;  // empty without wings
  Vec3 saddle;
  float halfWidth;
  float length;       // of its trunk
  float grazing = 0;  // degrees that it lowers its neck, now and then, while it stands
};

/// Builds the rig, its clips, its body in the physics world and the trigger to mount it by.
Animal& BuildBeast(std::string name, const plan::Spot& spot, const Beast& beast,
                   const std::string& cry);

/// A saddle with its cloth and stirrups, about the top of its seat.
Shape Saddle(Color cloth);
