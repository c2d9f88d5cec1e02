#pragma once

#include <string>

/// The caption of each option button for the option's current value. A few are spelt one way when
/// the screen opens and another after a press. A value that has no caption gives an empty one.
namespace captions {

enum class When { kOpening, kPressed };
using enum When;

std::string Volume();
std::string Resolution(When when);
std::string Fps();
std::string HairPhys(When when);
std::string Shadow();
std::string OutLine();
std::string FrameRate();
std::string RenderFrameRate();
std::string Visibility(When when);
std::string SkyAngle();

std::string Weather(int weatherNum);
std::string WeatherChange();
std::string Fog();
std::string Train();
std::string Students();
std::string Civilians();
std::string Police();
std::string PoliceCars();
std::string NpcCloth();
std::string HitEffects();

std::string CameraDistance(When when);
std::string CameraHeight();
std::string RotateSpeed();
std::string AimDistance(When when);
std::string AimHeight(When when);
std::string AimOffset(When when);
std::string WalkMode();
std::string Kick();
std::string VrmFace();
std::string VrmAnimeFace();
std::string Expression();
std::string PlayerHead();
std::string NpcHead();
std::string EnemyHead();
std::string PlayerHeight();
std::string NpcHeight();

}  // namespace captions
