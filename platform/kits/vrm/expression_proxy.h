#pragma once

#include <array>

#include "platform/core/enum_names.h"
#include "platform/scene/object.h"

class SkinnedRenderer;

/// The expressions of a VRM face. A face mesh names its blend shapes after them.
enum class Expression {
  Unknown,
  Neutral,
  A,
  I,
  U,
  E,
  O,
  Blink,
  Joy,
  Angry,
  Sorrow,
  Fun,
  LookUp,
  LookDown,
  LookLeft,
  LookRight,
  Blink_L,
  Blink_R,
};

/// Collects a weight for each expression, and shows them on a face when asked to.
class ExpressionProxy : public Component {
 public:
  Ref<SkinnedRenderer> face;

  /// From 0 to 1. A number that is no expression is ignored.
  void SetPending(Expression expression, float weight);
  /// Also after the face has changed its mesh. Expressions that the mesh lacks are left out.
  void Apply() const;

 private:
  std::array<float, kEnumCount<Expression>> pending_{};
};
