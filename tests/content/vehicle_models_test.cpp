/*
 * Drops each style of car on a level road, photographs it, then tilts the road and checks that the
 * parked car does not creep.
 */
#include <gtest/gtest.h>

#include "content/sounds/sounds.h"
#include "content/vehicles/cars.h"
#include "platform/kits/car/car_controller.h"
#include "platform/physics/physics.h"
#include "tests/support/studio.h"

namespace {

TEST(CarModels, EachSettlesOnItsWheelsAndHoldsOnASlope) {
  Studio studio;
  RegisterSounds();
  studio.AddGround();
  Object& road = Object::Create("Road");
  // The top passes through the origin, where the car stands, so tilting the road hardly shifts the
  // ground beneath it.
  road.Add<BoxCollider>(Vec3(40, 1, 40), kDown * 0.5f);
  for (const CarStyle& style :
       {CarStyle::Hatchback(), CarStyle::Saloon(), CarStyle::Roadster(), CarStyle::Police()}) {
    Ref<Object> car;
    // Levels the road again after the tilt for the car before.
    road.SetRotation({});
    studio.Build([&] {
      car = Object::Create("Car");
      car->SetPosition(kUp * 0.5f);
      BuildCar(*car, style);
    });
    studio.Wait(3);
    EXPECT_NEAR(car->Position().y, 0, 0.01f);
    EXPECT_LT(AngleBetween(car->Up(), kUp), 0.5f);
    for (const float yaw : {35, 90, 150}) {
      studio.Look(Euler(-14, yaw, 0) * kForward * 8.0f, kUp * 0.7f, 26);
      studio.AddToSheet(600, 360);
    }

    road.SetEulerAngles({4, 0, 8});
    car->SetRotation(road.Rotation());
    studio.Wait(2);
    // Taken after two seconds of settling, so only later creep counts.
    const Vec3 parked = car->Position();
    studio.Wait(3);
    EXPECT_LT(Distance(car->Position(), parked), 0.02f);
    // Clears the road for the next style.
    Destroy(car);
  }
  studio.SaveSheet("cars", 3);
}

}  // namespace
