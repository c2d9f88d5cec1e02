#pragma once

#include "platform/scene/object.h"

struct Mesh;

namespace people {

/// On hair or an accessory that has another shape for when a hat hangs from the same bone.
class MakesRoomForHat : public Component {
 public:
  std::shared_ptr<Mesh> bare;
  std::shared_ptr<Mesh> hatted;
  Ref<Object> scalp;  // carries tails that are tied too high for a brim, if there are any

  void Fit(bool underHat);
};

/// On a hat. Parts come and go in any order, so it keeps an eye on those beside it.
class TakesHeadroom : public Component {
 public:
  void OnAfterFrame() override { FitNeighbours(true); }
  void OnDisabled() override { FitNeighbours(false); }

 private:
  void FitNeighbours(bool underHat) const;
};

/// For an object that shows its bare-headed mesh already.
MakesRoomForHat& AddHattedShape(Object& part, std::shared_ptr<Mesh> hatted);

}  // namespace people
