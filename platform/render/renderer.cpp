/*
 * Keeps the list of running renderers, the materials in their slots, and the answers to whether a
 * camera sees them and which room they are in. The list changes as renderers start and stop
 * running; All hands it out and AnnounceVisibility walks it. Visibility rests on the extent that
 * the subclass gives and on the views that View::NoteLatest stored last. A material stays shared
 * until it is to be changed; the slot then takes a copy of its own.
 */
#include "platform/render/renderer.h"

#include "platform/render/interior.h"
#include "platform/render/view.h"

namespace {

/// Metres by which a thing counts as seen early, so that it is posed before it enters the picture.
constexpr float kSightMargin = 0.7f;
/// A larger thing belongs to a room only by being under its object.
constexpr float kLargestLodger = 2.2f;

std::vector<Renderer*> running;

bool Listens(const Object& object) {
  return object.Wants(Hook::kBecameVisible) || object.Wants(Hook::kBecameInvisible);
}

void Announce(Object& object, bool visible) {
  if (visible) {
    object.Dispatch(Hook::kBecameVisible, [](Component& c) { c.OnBecameVisible(); });
  } else {
    object.Dispatch(Hook::kBecameInvisible, [](Component& c) { c.OnBecameInvisible(); });
  }
}

}  // namespace

Sphere Sphere::Round(const Bounds& box) {
  // Half the diagonal reaches the corners: a box of 2 by 3 by 6 has a diagonal of 7 and gets
  // radius 3.5.
  return box.Empty() ? Sphere() : Sphere{box.Center(), Length(box.Size()) / 2};
}

Sphere Sphere::Transformed(const Mat4& matrix) const {
  // The longest axis decides, so a scale of (1, 2, 3) triples the radius; comparing squares leaves
  // one root to take.
  const float stretch =
      std::max({LengthSquared(matrix[0]), LengthSquared(matrix[1]), LengthSquared(matrix[2])});
  return {TransformPoint(matrix, center), radius * std::sqrt(stretch)};
}

// A copied renderer gets copies of the owned materials, so changing one leaves the original's
// alone. `owned` implies a material, so the dereference holds.
Renderer::Slot::Slot(const Slot& original)
    : material(original.owned ? std::make_shared<Material>(*original.material) : original.material),
      owned(original.owned) {}

const std::shared_ptr<Material>& Renderer::SharedMaterial(size_t slot) const {
  static const std::shared_ptr<Material> none;
  // With no slots at all, MaterialOfSection's size() - 1 wraps to the largest size_t, and its
  // section ends here as null.
  return slot < slots_.size() ? slots_[slot].material : none;
}

Material& Renderer::OwnMaterial(size_t slot) {
  Slot& chosen = slots_.at(slot);
  if (!chosen.owned) {
    chosen.material = std::make_shared<Material>(chosen.material ? *chosen.material : Material());
    chosen.owned = true;
  }
  return *chosen.material;
}

std::vector<std::shared_ptr<Material>> Renderer::OwnMaterials() {
  std::vector<std::shared_ptr<Material>> materials;
  for (size_t slot = 0; slot < slots_.size(); ++slot) {
    OwnMaterial(slot);
    materials.push_back(slots_[slot].material);
  }
  return materials;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material, size_t slot) {
  if (slot >= slots_.size()) slots_.resize(slot + 1);
  // Handing back the slot's own copy must not clear `owned`, or the next OwnMaterial would copy it
  // again.
  if (slots_[slot].material == material) return;
  slots_[slot].material = std::move(material);
  slots_[slot].owned = false;
}

void Renderer::SetMaterials(const std::vector<std::shared_ptr<Material>>& materials) {
  slots_.resize(materials.size());
  for (size_t slot = 0; slot < slots_.size(); ++slot) SetMaterial(materials[slot], slot);
}

void Renderer::FillSlots(const std::shared_ptr<Material>& material) {
  // The vector holds copies, so `material` may refer to one of the slots being overwritten.
  SetMaterials(std::vector(std::max<size_t>(slots_.size(), 1), material));
}

void Renderer::Tint(Color color) {
  for (size_t slot = 0; slot < slots_.size(); ++slot) OwnMaterial(slot).color = color;
}

bool Renderer::Visible() const {
  if (!Running()) return false;
  Sphere extent = Extent();
  extent.radius += kSightMargin;
  return std::ranges::any_of(View::Latest(),
                             [&](const View& view) { return view.Sees(*this, extent); });
}

const Interior* Renderer::Room() const {
  const Sphere extent = Extent();
  RoomMemo& memo = *roomMemo_;
  // The memo holds while the centre is within 10 cm of where it was made (0.01 is squared), so
  // slow drift still adds up to a new search.
  if (memo.revision == Interior::Revision() && LengthSquared(extent.center - memo.center) < 0.01f) {
    return memo.room;
  }
  const Interior* room = Owner().GetInParents<Interior>().Pointer();
  // What has been carried out of its room no longer belongs to it.
  if (room && (!room->Running() || room->DistanceTo(extent.center) > extent.radius)) room = nullptr;
  if (!room && extent.radius < kLargestLodger) room = Interior::At(extent.center);
  memo = {room, extent.center, Interior::Revision()};
  return room;
}

void Renderer::OnEnabled() {
  *listIndex_ = running.size();
  running.push_back(this);
}

// The last renderer takes the freed place: removing A from A, B, C leaves C, B, with C's index now
// 0. The order is therefore not kept.
void Renderer::OnDisabled() {
  *running.back()->listIndex_ = *listIndex_;
  running[*listIndex_] = running.back();
  running.pop_back();
}

std::span<Renderer* const> Renderer::All() { return running; }

void Renderer::AnnounceVisibility() {
  // Listeners switch objects on and off, so they are told only after the list has been walked.
  static std::vector<Ref<Renderer>> changed;
  changed.clear();
  for (Renderer* renderer : running) {
    if (!Listens(renderer->Owner()) || renderer->Visible() == *renderer->announcedVisible_)
      continue;
    *renderer->announcedVisible_ = !*renderer->announcedVisible_;
    changed.emplace_back(renderer);
  }
  for (const Ref<Renderer>& renderer : changed) {
    // An earlier listener may have destroyed this renderer.
    if (renderer) Announce(renderer->Owner(), *renderer->announcedVisible_);
  }
}

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
  SetMesh(std::move(mesh));
  SetMaterial(std::move(material));
}

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  localExtent_ = mesh_ ? Sphere::Round(mesh_->MeasureBounds()) : Sphere();
}

Sphere MeshRenderer::Extent() const { return localExtent_.Transformed(Owner().Matrix()); }
