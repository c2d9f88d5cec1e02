#pragma once

class Camera;
class Object;

/// Makes a dormant object a camera that the game is played through: the main one while it is
/// active, at the settings' render scale. It belongs on the CameraManager's list.
Camera& AddGameCamera(Object& object);

/// Gives such a camera the look of being under water whenever it is.
void AddUnderWaterView(Camera& camera);
