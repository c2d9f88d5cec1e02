#pragma once

#include "content/vehicles/car_model.h"

class CarController;

/// Makes a dormant root object a car that runs: body, wheels, engine, a solid hull, and on the
/// object itself the trigger that strikes people. It has no driver and takes no damage.
CarController& BuildCar(Object& car, const CarStyle& style);
