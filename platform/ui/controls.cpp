/*
 * Turns pointer calls into the state of buttons, sliders and scroll views. A slider's value passes
 * through SetValueQuietly, which clamps it and moves the anchors; SetValue adds the event. A
 * scroll view's offset is content->position.y, moved by the drag itself and then by the speed that
 * the drag left.
 */
#include "platform/ui/controls.h"

namespace {

constexpr float kFlickDecay = 5;  // per second

}  // namespace

void Button::OnPointerDown(const Pointer&) {
  ++*fingers_;
  onDown.Invoke();
}

void Button::OnPointerUp() {
  --*fingers_;
  onUp.Invoke();
}

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueQuietly(value);
  if (value_ != before) onChanged.Invoke(value_);
}

void Slider::SetValueQuietly(float value) {
  value_ = Clamp(value, 0, max_);
  Show();
}

void Slider::SetMax(float max) {
  max_ = std::max(max, 0.0f);
  // Fits the old value to the new range, and moves the anchors even if the value stays, since its
  // share of the maximum has changed.
  SetValue(value_);
}

void Slider::OnPointerDrag(const Pointer& pointer) {
  if (!draggable) return;
  const Rect area = AreaOf(Owner());
  SetValue(InverseLerp(area.min.x, area.max.x, pointer.position.x) * max_);
}

void Slider::Show() {
  const float share = InverseLerp(0, max_, value_);
  if (fill) fill->anchorMax.x = share;
  if (handle) handle->anchorMin.x = handle->anchorMax.x = share;
}

void ScrollView::ScrollBy(float distance) {
  const float view = AreaOf(Owner()).Size().y;
  // Never less than the view, so short content can only rest at 0. A view of 100 on content of
  // 400, scrolled by 100, puts the thumb between 0.5 and 0.75.
  const float whole = std::max(AreaOf(content->Owner()).Size().y, view);
  content->position.y = Clamp(content->position.y + distance, 0, whole - view);
  if (!thumb) return;
  thumb->Owner().SetActive(whole > view + 1);
  thumb->anchorMax.y = 1 - content->position.y / whole;
  thumb->anchorMin.y = thumb->anchorMax.y - view / whole;
}

void ScrollView::OnEnabled() {
  speed_ = 0;
  if (content) content->position.y = 0;
}

void ScrollView::OnAfterFrame() {
  ScrollBy(dragging_ ? 0 : speed_ * Time::Delta());
  // Under a resting finger the speed fades four times as fast, so a pause before lifting leaves
  // little flick.
  speed_ *= std::exp(-kFlickDecay * (dragging_ ? 4 : 1) * Time::Delta());
}

void ScrollView::OnPointerDown(const Pointer&) {
  dragging_ = true;
  speed_ = 0;
}

void ScrollView::OnPointerDrag(const Pointer& pointer) {
  ScrollBy(pointer.delta.y);
  speed_ = pointer.delta.y / std::max(Time::Delta(), 1e-3f);
}
