/*
 * Weights stay pending after Apply, which looks up each blend shape by name every time and writes
 * 0.4 as 40.
 */
#include "platform/kits/vrm/expression_proxy.h"

#include "platform/render/renderer.h"

void ExpressionProxy::SetPending(Expression expression, float weight) {
  const int index = IndexOf(expression);
  if (index >= 0 && index < kEnumCount<Expression>) pending_[index] = Clamp01(weight);
}

void ExpressionProxy::Apply() const {
  if (!face) return;
  for (size_t i = 0; i < pending_.size(); ++i) {
    face->SetBlendShapeWeight(face->BlendShapeIndex(kEnumNames<Expression>[i]), pending_[i] * 100);
  }
}
