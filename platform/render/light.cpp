/*
 * Lists the enabled lights and projectors, in the order of their enabling.
 */
#include "platform/render/light.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

std::vector<Light*> lights;
std::vector<Projector*> projectors;

}  // namespace

// The span is valid only until a light is enabled or disabled.
std::span<Light* const> Light::All() { return lights; }
void Light::OnEnabled() { lights.push_back(this); }
void Light::OnDisabled() { std::erase(lights, this); }

Mat4 Projector::Perspective() const {
  // The angle is vertical; the width follows from the aspect ratio.
  return glm::perspective(Radians(fieldOfView), aspectRatio, nearClip, farClip);
}

std::span<Projector* const> Projector::All() { return projectors; }
void Projector::OnEnabled() { projectors.push_back(this); }
void Projector::OnDisabled() { std::erase(projectors, this); }
