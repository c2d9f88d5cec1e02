/*
 * Builds, copies, searches and rearranges the tree of scene nodes, and settles which of them are
 * active. A node hangs in its parent's child list or in the list of roots. Copying, reparenting
 * and switching end in RefreshActivity, which updates the flags of a branch before it refreshes
 * the components there. Copying builds the nodes first and the components second, so that
 * references among them can be redirected.
 */
#include "platform/scene/object.h"

#include <stdexcept>

#include "platform/scene/entity_table.h"
#include "platform/scene/scenes.h"
#include "platform/scene/scheduler.h"

namespace {

std::vector<Object*> roots;
uint64_t lastSerial = 0;

// Goes depth first, a parent before its children, and skips the whole branch below an inactive
// object. A matcher that returns false throughout makes it visit all active objects.
template <class Matches>
Object* FirstActive(const std::vector<Object*>& objects, const Matches& matches) {
  for (Object* object : objects) {
    if (!object->Active()) continue;
    if (matches(*object)) return object;
    if (Object* found = FirstActive(object->Children(), matches)) return found;
  }
  return nullptr;
}

}  // namespace

const std::vector<Object*>& Object::Roots() { return roots; }

Object& Object::Create(std::string name) {
  Object& object = *new Object(std::move(name));
  object.Link(nullptr);
  Construction::Adopt(object);
  // Set without a refresh, as there are no components yet. A root that is dormant by now starts
  // inactive.
  object.active_ = !object.dormant_;
  return object;
}

Object& Object::AddChild(std::string name, Vec3 localPosition, Quat localRotation) {
  Object& child = *new Object(std::move(name));
  child.Link(this);
  child.active_ = active_;
  child.localPosition_ = localPosition;
  child.localRotation_ = localRotation;
  return child;
}

Object& Object::Copy() const {
  Object& copy = CopyTree(nullptr);
  // The copy has no parent, so the world scale becomes its local one: 3 below a parent scaled 2
  // gives 6. The overload that takes a pose keeps the 3.
  copy.localScale_ = Scale();
  copy.SetLocalPose(Position(), Rotation());
  copy.RefreshActivity();
  return copy;
}

Object& Object::Copy(Vec3 position, Quat rotation) const {
  Object& copy = CopyTree(nullptr);
  copy.SetLocalPose(position, rotation);
  copy.RefreshActivity();
  return copy;
}

Object& Object::CopyUnder(Object& parent) const {
  Object& copy = CopyTree(&parent);
  copy.RefreshActivity();
  return copy;
}

Object& Object::CopyTree(Object* parent) const {
  std::vector<std::pair<const Object*, Object*>> pairs;
  Object& root = CopyNodes(nullptr, pairs);
  root.name_ += "(Clone)";
  {
    CopyPlan plan;
    // Handles for all the copies must be set aside before the first component is copied, since a
    // component may refer to one that is copied later.
    for (const auto& [original, copy] : pairs) {
      plan.Pair(*original, copy->Id());
      for (const auto& component : original->components_) plan.Expect(*component);
    }
    plan.Begin();
    for (const auto& [original, copy] : pairs) {
      for (const auto& component : original->components_) {
        copy->Attach(component->type_->copy(*component), *component->type_);
      }
    }
  }
  // Only now, so that an object can be copied into itself.
  root.Link(parent);
  if (!parent) Construction::Adopt(root);
  return root;
}

Object& Object::CopyNodes(Object* parent,
                          std::vector<std::pair<const Object*, Object*>>& pairs) const {
  Object& copy = *new Object(name_);
  if (parent) copy.Link(parent);
  copy.tag_ = tag_;
  copy.layer_ = layer_;
  copy.activeSelf_ = activeSelf_;
  copy.localPosition_ = localPosition_;
  copy.localRotation_ = localRotation_;
  copy.localScale_ = localScale_;
  pairs.emplace_back(this, &copy);
  for (const Object* child : children_) child->CopyNodes(&copy, pairs);
  return copy;
}

Ref<Object> Object::Find(std::string_view name) {
  return FirstActive(roots, [&](const Object& object) { return object.name_ == name; });
}

Ref<Object> Object::FindWithTag(std::string_view tag) {
  return FirstActive(roots, [&](const Object& object) { return object.HasTag(tag); });
}

std::vector<Ref<Object>> Object::FindAllWithTag(std::string_view tag) {
  std::vector<Ref<Object>> found;
  FirstActive(roots, [&](Object& object) {
    if (object.HasTag(tag)) found.emplace_back(object);
    return false;
  });
  return found;
}

void Object::SetLayer(Layer layer) {
  if (std::exchange(layer_, layer) == layer) return;
  Dispatch(Hook::kLayerChanged, [](Component& component) { component.OnLayerChanged(); });
}

void Object::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) RefreshActivity();
}

void Object::RefreshActivity() {
  const bool wasActive = active_;
  std::vector<Component*> changed;
  CollectActivityChanges(changed);
  if (wasActive && !active_) Scheduler::StopOrphans();
  RefreshInOrder(changed);
}

void Object::CollectActivityChanges(std::vector<Component*>& changed) {
  const bool active = activeSelf_ && !dying_ && (parent_ ? parent_->active_ : !dormant_);
  // A node whose result stays the same ends the descent, since those below depend on it and their
  // own flags alone. Parents must come first because a child reads its parent's active_.
  if (std::exchange(active_, active) == active) return;
  for (const auto& component : components_) changed.push_back(component.get());
  for (Object* child : children_) child->CollectActivityChanges(changed);
}

void Object::RefreshInOrder(std::vector<Component*>& components) {
  // Serials rise as components are attached, so they are refreshed in that order across the
  // branch, whatever their place in the tree.
  std::ranges::sort(components, {}, &Component::serial_);
  for (Component* component : components) component->Refresh();
}

Object& Object::Root() const {
  const Object* object = this;
  while (object->parent_) object = object->parent_;
  return const_cast<Object&>(*object);
}

void Object::SetParent(Ref<Object> parent, Keep keep) {
  if (parent.Pointer() == parent_) return;
  if (parent && parent->IsUnder(*this)) {
    throw std::invalid_argument(fmt::format("\"{}\" cannot go below itself", name_));
  }
  // Pose and dormancy are read before Unlink, because both come through the old parent.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = Scale();
  const bool wasDormant = Root().dormant_;

  Unlink();
  Link(parent.Pointer());
  dormant_ = false;
  if (!parent_ && wasDormant) Construction::Adopt(*this);
  // Reading Position() above left the pose fresh, so this call is not cut short and OnMoved goes
  // out for the move.
  InvalidatePose();
  if (keep == Keep::kWorldPose) {
    const Vec3 inherited = parent_ ? parent_->Scale() : Vec3(1);
    // World scale 6 below a parent scaled 2 gives a local 3. With a zero on any axis there is
    // nothing to divide by, and the local scale stays.
    if (inherited.x * inherited.y * inherited.z != 0) localScale_ = scale / inherited;
    SetPose(position, rotation);
  }
  Walk([](Object& object) {
    object.Dispatch(Hook::kReparented, [](Component& component) { component.OnReparented(); });
  });
  RefreshActivity();
}

void Object::Link(Object* parent) {
  parent_ = parent;
  (parent ? parent->children_ : roots).push_back(this);
}

// The object must be linked. base() points one past the element found: for B in A, B, C it points
// at C, and prev steps back to B.
void Object::Unlink() {
  std::vector<Object*>& siblings = parent_ ? parent_->children_ : roots;
  // From the back, where the short-lived ones are.
  siblings.erase(std::prev(std::find(siblings.rbegin(), siblings.rend(), this).base()));
  parent_ = nullptr;
}

bool Object::IsUnder(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

// Splits off the first name: "Panel/Money" looks for Money below each child called Panel, so a
// Panel without it does not end the search.
Ref<Object> Object::Child(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Object* child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child;
    if (Ref<Object> found = child->Child(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Ref<Object> Object::Descendant(std::string_view name) const {
  if (name_ == name) return const_cast<Object*>(this);
  for (const Object* child : children_) {
    if (Ref<Object> found = child->Descendant(name)) return found;
  }
  return nullptr;
}

Component& Object::AddCopyOf(const Component& original) {
  Component* copy = original.type_->copy(original);
  Attach(copy, *original.type_);
  copy->Refresh();
  return *copy;
}

// Takes ownership of the component but does not refresh it; that is left to the caller, once
// owner, type and serial are set.
void Object::Attach(Component* component, const ComponentType& type) {
  component->owner_ = this;
  component->type_ = &type;
  component->serial_ = ++lastSerial;
  hooks_ |= type.hooks;
  components_.emplace_back(component);
}

void Object::Deliver(const Message& message) {
  if (!active_) return;
  Dispatch(Hook::kMessage, [&](Component& component) { component.OnMessage(message); });
}

void Object::DeliverUp(const Message& message) {
  for (Object* object = this; object; object = object->parent_) object->Deliver(message);
}
