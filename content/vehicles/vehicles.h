#pragma once

class Object;
class UIManager;

/// Parks the cars, the motorbike and the bicycle in the town, with their cameras, controls and
/// instruments, and lays out the roads for cars that drive themselves. `gameManager` has its HUD
/// and its follow camera already.
void BuildVehicles(Object& gameManager);

// Its steps.
void BuildDriving(UIManager& hud);
void BuildMotorbike(UIManager& hud);
void BuildBicycle();
