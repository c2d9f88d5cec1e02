/*
 * Paints the canvases as quads and ties the interface's input and shutdown to the engine's frame.
 * World canvases are painted first, then screen canvases, then the debug window. Each canvas is a
 * tree walked from parent to children, with areas worked out on the way down.
 */
#include "platform/ui/ui.h"

#include "platform/render/camera.h"
#include "platform/render/quad_list.h"
#include "platform/ui/canvas.h"
#include "platform/ui/debug_window.h"
#include "platform/ui/font.h"
#include "platform/ui/layout.h"
#include "platform/ui/painter.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/world_canvases.h"

namespace {

// The painter is passed by value, so a push or clip made here reaches this object's children but
// not its siblings.
void PaintTree(const Object& object, const Rect& area, Painter painter) {
  const Ref<Control> control = object.Get<Control>();
  if (control && control->LooksPressed()) painter.PushIn(area);
  for (const auto& component : object.Components()) {
    if (!component->Enabled() || !IsA<Graphic>(*component)) continue;
    static_cast<const Graphic&>(*component).Paint(painter, area);
  }
  // Set after the object's own graphics, so only the children are clipped.
  if (object.Get<ScrollView>()) painter.ClipTo(area);
  ForEachPlacedChild(object, area, [&](const Object& child, const Rect& childArea) {
    PaintTree(child, childArea, painter);
  });
}

void PaintWorldCanvases(QuadList& quads) {
  if (Camera::All().empty()) return;
  // The last camera in the list serves as the eye.
  for (const auto& [canvas, depth, toWorld] : PlaceWorldCanvases(Camera::All().back()->Owner())) {
    quads.SetSpace(canvas->neverHidden ? QuadList::Space::kWorldOnTop : QuadList::Space::kWorld);
    PaintTree(canvas->Owner(), canvas->Area(), Painter(quads, canvas->PixelsPerUnit(), toWorld));
  }
}

}  // namespace

Rect Ui::PixelAreaOf(const Object& object) {
  const Rect area = AreaOf(object);
  const float scale = PixelsPerUnitOf(object);
  return {area.min * scale, area.max * scale};
}

void Ui::BeginFrame() {
  // Comes before Close, because the hit tests ask whether the debug window is open.
  SendPointerEvents();
  DebugWindow::Close();
}

void Ui::Paint(QuadList& quads) {
  PaintWorldCanvases(quads);
  quads.SetSpace(QuadList::Space::kScreen);
  for (const Canvas* canvas : Canvas::All()) {
    if (canvas->inWorld) continue;
    PaintTree(canvas->Owner(), canvas->Area(), Painter(quads, canvas->PixelsPerUnit()));
  }
  DebugWindow::Paint(quads);
}

void Ui::Shutdown() {
  ForgetPointers();
  DebugWindow::Shutdown();
  Font::CloseAll();
}
