#pragma once

#include "foundation/util/observable.h"
#include "platform/kits/vrm/expression_proxy.h"

/// Shows the one expression that all VRM faces share, and blinks while that is neutral.
class FaceController : public Component {
 public:
  /// The number of an Expression.
  static inline NotificationObject<int> blendShape;

  float blinkTime = 0.1f;   // seconds shut
  float blinkInterval = 3;  // seconds open
  bool blinkEnabled = true;
  bool blinking = false;
  Expression changeFace = Expression::Neutral;  // taken to be showing at the start
  Expression currentFace = Expression::Neutral;
  Ref<ExpressionProxy> proxy;

  void OnWake() override { proxy = Get<ExpressionProxy>(); }
  void OnEnabled() override { blendShape.action.Bind(this, &FaceController::UpdateBlendShape); }
  void OnStart() override;
  void OnFrame() override;
  void OnDisabled() override { blendShape.action.Unbind(*this); }

  void UpdateBlendShape(int expression);

 private:
  Routine Blink();

  Routine blink_;
};
