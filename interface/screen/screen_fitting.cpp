/*
 * Small components that fit canvases and texts to the screen, and one that prints the version.
 */
#include "interface/screen/screen_fitting.h"

#include "platform/render/screen.h"
#include "platform/system/system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

void SafeAreaAdjuster::OnStart() {
  const PixelRect safe = Screen::SafeArea();
  Widget& widget = *Get<Widget>();
  // Anchors are fractions of the parent, hence the division by the screen's size.
  widget.anchorMin = safe.min / Screen::Size();
  widget.anchorMax = safe.max / Screen::Size();
}

void AspectSetting::OnWake() {
  const Ref<CanvasScaler> scaler = Get<CanvasScaler>();
  if (!scaler) return;
  const float aspect = Screen::Size().x / Screen::Size().y;
  // 16:9 is about 1.78 and lands here; 4:3, about 1.33, takes the next line. Shapes in between,
  // such as 1.6, keep the scaler's own value.
  if (aspect >= 1.7f && aspect < 1.8f) scaler->match = 0;
  if (aspect >= 2 || aspect < 1.4f) scaler->match = 0.5f;
}

void FontScalable::OnStart() { tetxMesh = Get<WorldText>(); }

void FontScalable::OnFrame() {
  tetxMesh->fontSize = std::max(12, tetxMesh->fontSize);
  // The product of both sizes stays 12.8 times fontScale: size 64 gives 0.2.
  tetxMesh->characterSize = 12.8f / tetxMesh->fontSize * fontScale;
}

void Version::OnStart() { Get<Text>()->text = fmt::format("Version {}", System::Version()); }
