#pragma once

#include <memory>

#include "platform/render/camera.h"

class Projector;

/// Dyes the camera's picture, the more the farther.
class FogEffect : public CameraEffect {
 public:
  std::shared_ptr<Material> _mat;
  Color fogColor;
  float depthStart = -12;  // metres
  float depthDistance = 98;

  void OnStart() override;
  void OnFrame() override;
  const Material* Filter() const override { return _mat.get(); }
};

/// Makes the camera's picture waver.
class UnderWaterEffect : public CameraEffect {
 public:
  std::shared_ptr<Material> _mat;
  float pixelOffset = 0.02f;
  float noiseScale = 1;
  float noiseFrequency = 2.2f;
  float noiseSpeed = 3.8f;
  float depthStart = 1;  // metres
  float depthDistance = 120;

  void OnFrame() override;
  const Material* Filter() const override { return _mat.get(); }
};

/// Tells the caustics shader where its projector is and which of its 48 frames is due.
class CausticFrameCtr : public CameraEffect {
 public:
  Ref<Projector> m_projector;
  float causticSpeed = 1;  // frames for each one rendered
  int frameCount = 0;
  int frameIndex = 0;
  int mask = 0;  // one of three sheets of four by four
  int row = 0;
  int col = 0;
  Vec4 CausticFrameVar;

  static int imod(int x, int f) { return x % f; }

  void OnBeforeRender() override;
};

/// A trigger on the camera that shows the effects above while it is in "Water".
class UnderWaterCamera : public Component {
 public:
  Ref<Projector> pojector;
  Ref<CausticFrameCtr> causticFrameCtr;
  Ref<FogEffect> fogEffect;
  Ref<UnderWaterEffect> underWaterEffect;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnDisabled() override;

 private:
  void ShowEffects(bool shown);
};
