#pragma once

#include <memory>
#include <string>

#include "content/modelling/shape.h"
#include "content/town/town_plan.h"
#include "platform/scene/object.h"

class AudioSource;
class MeshRenderer;
class Text;
struct Material;

/// Puts the bus, the taxi, the trains, the park's rides, the animals and the helicopter into the
/// town. The manager must have its HUD.
void AddRides(Object& manager);

/// Gives the player what it takes to ride them.
void AddRiding(Object& player);

/// What the builders of rides share.
struct RideYard {
  std::shared_ptr<Material> paint;  // its lamps come on with the town's
  Ref<Text> manual;

  static Object& Place(std::string name, const plan::Spot& spot);
  MeshRenderer& Show(Object& object, const Shape& shape) const;
  /// Windows, which riders can be seen through.
  static void Glaze(Object& object, const Shape& panes);
  /// A sound that runs for as long as the object is there.
  static AudioSource& Hum(Object& object, const std::string& sound, float range);
};

void BuildBus(const RideYard& yard);
void BuildTaxi(const RideYard& yard);
/// `side` is 1 for the eastbound track and -1 for the westbound.
Object& BuildTrain(const RideYard& yard, float side);
void BuildHelicopter(const RideYard& yard);
void BuildSwing(const RideYard& yard);
void BuildSeesaw(const RideYard& yard);
void BuildRoundabout(const RideYard& yard);
void BuildFerrisWheel(const RideYard& yard);
void BuildHorse();
void BuildDragon();
