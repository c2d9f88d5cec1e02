#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/time.h"
#include "platform/scene/component.h"
#include "platform/scene/layer.h"

/// A node of the scene: a name, a tag, a layer, a transform, components and children.
///
/// Objects made while a scene or an asset is being built stay dormant, so their fields can be set
/// before any hook runs. At any other time a component wakes inside `Add`.
class Object final : public Entity {
 public:
  /// What stays the same when an object changes its parent.
  enum class Keep { kWorldPose, kLocalPose };

  static Object& Create(std::string name);
  Object& AddChild(std::string name, Vec3 localPosition = {}, Quat localRotation = {});

  /// A copy of this object and all below it, without a parent, at this one's world pose.
  Object& Copy() const;
  Object& Copy(Vec3 position, Quat rotation) const;
  /// A copy under `parent`, with this one's local pose.
  Object& CopyUnder(Object& parent) const;

  // Lookups over the whole world; they skip inactive objects.
  static Ref<Object> Find(std::string_view name);
  static Ref<Object> FindWithTag(std::string_view tag);
  static std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);
  template <class T>
  static Ref<T> FindComponent();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  bool HasTag(std::string_view tag) const { return tag_ == tag; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  Layer GetLayer() const { return layer_; }
  void SetLayer(Layer layer);

  /// The object's own flag.
  bool ActiveSelf() const { return activeSelf_; }
  /// Its own flag and those of all its ancestors.
  bool Active() const { return active_; }
  void SetActive(bool active);
  /// Destroy has been called, and it goes at the end of this frame.
  bool Doomed() const { return doomed_; }

  Ref<Object> Parent() const { return parent_; }
  Object& Root() const;
  /// Copy the list before a loop that reparents or adds children.
  const std::vector<Object*>& Children() const { return children_; }
  void SetParent(Ref<Object> parent, Keep keep = Keep::kWorldPose);
  /// True for `ancestor` itself too.
  bool IsUnder(const Object& ancestor) const;
  /// By a path of names such as "Panel/Money", active or not.
  Ref<Object> Child(std::string_view path) const;
  /// The first of this name among this object and all below it, active or not, depth first.
  Ref<Object> Descendant(std::string_view name) const;
  /// Visits this object and all below it, parents first.
  template <class Visit>
  void Walk(Visit&& visit);

  Vec3 LocalPosition() const { return localPosition_; }
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalEuler() const { return EulerAnglesOf(localRotation_); }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  void SetLocalScale(Vec3 scale);
  void SetLocalPose(Vec3 position, Quat rotation);

  Vec3 Position() const { return Matrix()[3]; }
  Quat Rotation() const { return Placed().rotation_; }
  Vec3 EulerAngles() const { return EulerAnglesOf(Rotation()); }
  /// The product of the scales down to here; exact unless a rotation lies between uneven ones.
  Vec3 Scale() const { return Placed().scale_; }
  /// From local space to the world.
  const Mat4& Matrix() const { return Placed().matrix_; }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
  void SetPose(Vec3 position, Quat rotation);
  void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }
  void LookAt(Vec3 point) { SetForward(point - Position()); }
  void Move(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
  /// About the object's own axes.
  void Rotate(Vec3 eulerDegrees) { SetLocalRotation(localRotation_ * Euler(eulerDegrees)); }
  void RotateAround(Vec3 point, Vec3 axis, float degrees);
  Vec3 PointToWorld(Vec3 point) const { return TransformPoint(Matrix(), point); }
  Vec3 PointToLocal(Vec3 point) const;
  Vec3 DirectionToWorld(Vec3 direction) const { return Rotation() * direction; }
  Vec3 DirectionToLocal(Vec3 direction) const { return Inverse(Rotation()) * direction; }

  /// For bodies and cameras: whatever moves this object inside a physics step is spread over the
  /// frames until the next, for it and all below it. Only drawing sees the difference.
  void SetInterpolated(bool interpolated);
  /// Takes a world-space point from where this object is to where it is drawn.
  Mat4 DrawCorrection() const;
  Mat4 DrawnMatrix() const { return DrawCorrection() * Matrix(); }

  template <class T, class... Args>
  T& Add(Args&&... args);
  /// Adds a component of the same class with the same fields; references stay as they are.
  Component& AddCopyOf(const Component& original);
  /// The first component that is a T; null when there is none.
  template <class T>
  Ref<T> Get() const;
  template <class T>
  std::vector<Ref<T>> GetAll() const;
  /// Among this object and those below it, depth first; it skips switched-off descendants unless
  /// asked not to.
  template <class T>
  Ref<T> GetInChildren(bool inactiveToo = false) const;
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(bool inactiveToo = false) const;
  /// On this object or the nearest ancestor that has one.
  template <class T>
  Ref<T> GetInParents() const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  /// To this object and each of its ancestors that is active. It needs no receiver.
  template <class... Argument>
  void SendUp(std::string_view name, Argument&&... argument) {
    DeliverUp(Message(name, std::forward<Argument>(argument)...));
  }
  /// To this object alone.
  void Deliver(const Message& message);

  /// Whether any component here overrides the hook.
  bool Wants(Hook hook) const { return (hooks_ & BitOf(hook)) != 0; }
  /// For the engine: calls `call(component)`, guarded, for each one that overrides the hook.
  template <class Call>
  void Dispatch(Hook hook, Call&& call);

  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

 private:
  friend class Component;
  friend class World;
  friend class Construction;

  explicit Object(std::string name) : name_(std::move(name)) {}
  ~Object() override = default;

  const Object& Placed() const {
    if (poseStale_) UpdatePose();
    return *this;
  }
  void UpdatePose() const;
  void InvalidatePose();
  void Link(Object* parent);
  void Unlink();
  void RefreshActivity();
  void CollectActivityChanges(std::vector<Component*>& changed);
  static void RefreshInOrder(std::vector<Component*>& components);
  Object& CopyTree(Object* parent) const;
  Object& CopyNodes(Object* parent, std::vector<std::pair<const Object*, Object*>>& pairs) const;
  void Attach(Component* component, const ComponentType& type);
  void DeliverUp(const Message& message);
  template <class T>
  void Gather(std::vector<Ref<T>>& found, bool below, bool inactiveToo) const;
  static const std::vector<Object*>& Roots();

  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_{1};
  mutable Mat4 matrix_;
  mutable Quat rotation_;
  mutable Vec3 scale_{1};
  mutable bool poseStale_ = true;

  bool activeSelf_ = true;
  bool active_ = false;
  bool dormant_ = false;  // of a root: still being built, or a template
  bool kept_ = false;
  bool doomed_ = false;
  bool dying_ = false;  // its hooks are being told that it goes
  Layer layer_ = Layer::Default;
  uint32_t hooks_ = 0;
  int interpolation_ = -1;  // index into the world's list

  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::string name_;
  std::string tag_ = "Untagged";
};

/// At the end of the frame, or of the frame in which `delay` seconds have passed. A null reference
/// is ignored.
void Destroy(Ref<Object> object, float delay = 0);
void Destroy(Ref<Component> component);

template <class T, class... Args>
T& Object::Add(Args&&... args) {
  T* component = new T(std::forward<Args>(args)...);
  Attach(component, TypeOf<T>());
  static_cast<Component*>(component)->Refresh();
  return *component;
}

template <class T>
Ref<T> Object::Get() const {
  for (const auto& component : components_) {
    if (IsA<T>(*component)) return static_cast<T*>(component.get());
  }
  return nullptr;
}

template <class T>
Ref<T> Component::Get() const {
  return owner_->Get<T>();
}

template <class T>
void Object::Gather(std::vector<Ref<T>>& found, bool below, bool inactiveToo) const {
  for (const auto& component : components_) {
    if (IsA<T>(*component)) found.push_back(static_cast<T*>(component.get()));
  }
  if (!below) return;
  for (const Object* child : children_) {
    if (inactiveToo || child->activeSelf_) child->Gather(found, below, inactiveToo);
  }
}

template <class T>
std::vector<Ref<T>> Object::GetAll() const {
  std::vector<Ref<T>> found;
  Gather(found, false, false);
  return found;
}

template <class T>
std::vector<Ref<T>> Object::GetAllInChildren(bool inactiveToo) const {
  std::vector<Ref<T>> found;
  Gather(found, true, inactiveToo);
  return found;
}

template <class T>
Ref<T> Object::GetInChildren(bool inactiveToo) const {
  if (Ref<T> own = Get<T>()) return own;
  for (const Object* child : children_) {
    if (!inactiveToo && !child->activeSelf_) continue;
    if (Ref<T> found = child->GetInChildren<T>(inactiveToo)) return found;
  }
  return nullptr;
}

template <class T>
Ref<T> Object::GetInParents() const {
  for (const Object* object = this; object; object = object->parent_) {
    if (Ref<T> found = object->Get<T>()) return found;
  }
  return nullptr;
}

template <class T>
Ref<T> Object::FindComponent() {
  for (const Object* root : Roots()) {
    if (!root->active_) continue;
    if (Ref<T> found = root->GetInChildren<T>()) return found;
  }
  return nullptr;
}

template <class Visit>
void Object::Walk(Visit&& visit) {
  visit(*this);
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->Walk(visit);
}

template <class Call>
void Object::Dispatch(Hook hook, Call&& call) {
  if (!Wants(hook)) return;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (component.type_->hooks & BitOf(hook)) Guarded(&component, [&] { call(component); });
  }
}
