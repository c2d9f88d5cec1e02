#include "content/town/kit/stay_points.h"

#include "platform/physics/collider.h"

namespace town {
namespace {

constexpr float kPadThickness = 0.02f;

}  // namespace

Object& AddPad(const Site& site, std::string name, Vec2 size) {
  Object& pad = site.Place(std::move(name));
  pad.SetLayer(Layer::StayPoint);
  pad.SetLocalScale({1, kPadThickness, 1});
  pad.Add<BoxCollider>(Vec3(size.x, 1, size.y), Vec3(0, 0.5f, 0));
  return pad;
}

Object& AddStayPoint(const Site& site, std::string name, std::vector<Stay> poses, std::string tag,
                     Vec2 size) {
  Object& pad = AddPad(site, std::move(name), size);
  pad.SetTag(std::move(tag));
  StayPoint& stayPoint = pad.Add<StayPoint>();
  stayPoint.SetEnabled(false);
  stayPoint.animFlag = std::move(poses);
  stayPoint.useObject = pad.Add<UseObject>();
  return pad;
}

}  // namespace town
