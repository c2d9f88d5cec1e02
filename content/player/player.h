#pragma once

class Object;

/// Registers each model that the player can be as "Character/" + its name. The components that
/// PlayerLoad switches on in the town come disabled.
void RegisterPlayerModels();

/// Builds "MainCamera", the follow camera, for the PlayerLoad and CameraManager of `gameManager`.
void BuildFollowCamera(Object& gameManager);
