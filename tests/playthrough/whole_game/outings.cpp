#include "tests/playthrough/whole_game/story.h"

namespace story {
namespace {

struct Ride {
  Mission mission;
  const char* name;
  Vec3 side;  // where it is got on, in its own space
};

/// Gets on and stays a moment. Getting off is part of every attempt's end.
void TryOut(Playtest& game, const Ride& ride) {
  Pursue(game, ride.mission, [&] {
    const Object& object = game.Nearest(ride.name);
    const Vec3 side = Flat(object.PointToWorld(ride.side));
    game.WalkTo(side + Normalized(Flat(side - object.Position())) * 2.0f);
    game.StickTowards(side - game.PlayerObject().Position(), 0.4f);
    game.WaitForText("(Action)GetIn", 5);
    game.Stick({});
    game.Press("Action");
    game.Wait(2);
  });
}

}  // namespace

void TryTheVehiclesOutside(Playtest& game) {
  TryOut(game, {Mission::kRideBicycle, "RoadBike", {1, 0, 0}});
  TryOut(game, {Mission::kRideMotorbike, "AutoBike", {-1, 0, 0}});
  TryOut(game, {Mission::kDriveCar, "Hatchback", {-1.5f, 0, 0}});
}

void PlayInThePark(Playtest& game) {
  TryOut(game, {Mission::kRideHorse, "My_Horse02", {-1.1f, 0, 0}});
  TryOut(game, {Mission::kSwing, "Branko", {0, 0, 0.6f}});
  TryOut(game, {Mission::kSeesaw, "Seesaw", {0.8f, 0, 0}});
}

}  // namespace story
