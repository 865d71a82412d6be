/*
 * Keeps the tree of objects, works out where they lie, and passes changes of activity and
 * destruction on to the components below. An object is owned by its parent's child list or by the
 * world's roots, and Siblings picks between them by parent_. Destroyed objects and removed
 * components are handed to the world instead of being freed here. Placement is computed anew from
 * the parents on each call, so a changed field takes effect at once.
 */
#include "engine/scene/Object.h"

#include <limits>

#include "engine/base/Global.h"
#include "engine/scene/World.h"
#include "engine/time/Timers.h"

namespace tavomi {
namespace {

template <class T>
auto Locate(std::vector<std::unique_ptr<T>>& list, const T* item) {
  return std::ranges::find(list, item, &std::unique_ptr<T>::get);
}

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T* item) {
  const auto place = Locate(list, item);
  std::unique_ptr<T> taken = std::move(*place);
  list.erase(place);
  return taken;
}

}  // namespace

Object& Object::Create(std::string name) {
  return *World::Get().roots_.emplace_back(new Object(std::move(name)));
}

Object& Object::AddChild(std::string name, Vec2 position, Vec2 size) {
  Object& child = *children_.emplace_back(new Object(std::move(name)));
  child.parent_ = this;
  child.layer = layer;
  child.position = position;
  child.size = size;
  // A hook may add children while its object is being destroyed. Such a child was not in the list
  // that Destroy gathered, so it is marked and expired here, and goes with its parent.
  if (destroyed_) {
    child.destroyed_ = true;
    child.Expire();
  }
  return child;
}

void Object::Destroy() {
  if (destroyed_) return;
  // Marked first, so that no hook below can destroy, move or revive a part of the subtree.
  const std::vector<Object*> subtree = Subtree();
  for (Object* object : subtree) object->destroyed_ = true;
  const std::vector<Component*> components = ComponentsBelow();
  for (Component* component : components) component->Retire();

  // Separate loops, so that Destroy has expired none of these handles while the OnDestroy hooks
  // still run.
  for (Component* component : components) component->Expire();
  for (Object* object : subtree) object->Expire();
  // The world now owns the object, and the descendants go along in children_. The memory must
  // outlast this call, because a component's own hook may have started it.
  World::Get().destroyedObjects_.push_back(Detach());
}

void Object::DestroyAfter(float seconds) {
  Global<Timers>().Add({.owner = Life(), .due = Time::Now() + seconds, .run = [this] { Destroy(); }});
}

void Object::KeepAcrossScenes() {
  // SetParent clears kept_, so the flag is set after the move. The object must be a root, since
  // DestroyRoots looks at the flag of roots alone.
  if (parent_) SetParentInPlace(nullptr);
  kept_ = true;
}

Object& Object::Anchor(Vec2 point) {
  anchorMin = anchorMax = point;
  return *this;
}

Object& Object::Stretch(Vec2 margin) {
  anchorMin = Vec2(0);
  anchorMax = Vec2(1);
  size = -2.f * margin;
  return *this;
}

Rect Object::ParentRect() const { return parent_ ? parent_->LocalRect() : Rect(); }

Vec2 Object::AnchorIn(const Rect& parentRect) const {
  // Between spread anchors the pivot picks the point: anchors at 0.2 and 0.6 with a pivot of 0.5
  // give 0.4 of the way across the parent.
  return parentRect.min + parentRect.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Rect Object::RectIn(const Rect& parentRect) const {
  // Stretch with a margin of 10 sets size to -20. In a parent 100 wide that gives -20 + 100 * (1 -
  // 0) = 80, and a pivot of 0.5 places the rectangle from -40 to 40.
  const Vec2 full = size + parentRect.Size() * (anchorMax - anchorMin);
  return {-full * pivot, full * (1.f - pivot)};
}

Affine Object::TransformIn(const Rect& parentRect) const {
  Vec2 stretch = scale;
  // A turn about the y axis narrows x and one about the x axis flattens y, hence the crossed
  // components.
  if (turn != Vec2(0)) stretch *= Vec2(std::cos(Radians(turn.y)), std::cos(Radians(turn.x)));
  const Vec2 right = rotation == 0 ? Vec2(1, 0) : Direction(rotation);
  return {right * stretch.x, Vec2(-right.y, right.x) * stretch.y, AnchorIn(parentRect) + position};
}

// When the anchors coincide the parent's size is multiplied by zero, so an empty rectangle serves
// as well and the walk up the parents ends here.
Rect Object::LocalRect() const { return RectIn(anchorMin == anchorMax ? Rect() : ParentRect()); }
Vec2 Object::LocalPosition() const { return AnchorIn(ParentRect()) + position; }
void Object::SetLocalPosition(Vec2 local) { position = local - AnchorIn(ParentRect()); }

Vec2 Object::WorldPosition() const {
  return parent_ ? parent_->WorldTransform().Point(LocalPosition()) : position;
}

void Object::SetWorldPosition(Vec2 world) {
  SetLocalPosition(parent_ ? parent_->WorldTransform().Inverse().Point(world) : world);
}

float Object::WorldZ() const { return parent_ ? parent_->WorldZ() + z : z; }
float Object::WorldRotation() const { return parent_ ? parent_->WorldRotation() + rotation : rotation; }
Vec2 Object::WorldScale() const { return parent_ ? parent_->WorldScale() * scale : scale; }

Affine Object::WorldTransform() const {
  const Affine local = TransformIn(ParentRect());
  return parent_ ? parent_->WorldTransform() * local : local;
}

void Object::SetActive(bool active) {
  if (active == active_ || destroyed_) return;
  active_ = active;
  // Under an inactive parent only the flag changes. It counts when the parent becomes active and
  // its own ActivityChanged reaches this subtree.
  if (!parent_ || parent_->IsActiveInHierarchy()) ActivityChanged();
}

bool Object::IsActiveInHierarchy() const {
  return active_ && !destroyed_ && (!parent_ || parent_->IsActiveInHierarchy());
}

void Object::ActivityChanged() {
  // A copied list, so hooks may add or remove components during the walk. A removed one stays in
  // memory until FreeDestroyed, and Refresh does nothing more to it.
  const std::vector<Component*> components = ComponentsBelow();
  if (!IsActiveInHierarchy()) {
    // Refresh does not stop routines, because SetEnabled goes through it too and lets them go on.
    for (Component* component : components) component->StopRoutines();
  }
  for (Component* component : components) component->Refresh();
}

Object::List& Object::Siblings() const { return parent_ ? parent_->children_ : World::Get().roots_; }
std::unique_ptr<Object> Object::Detach() { return TakeOut(Siblings(), this); }

void Object::SetParent(Object* parent) {
  if (destroyed_ || parent == parent_) return;
  if (parent && parent->destroyed_) return Destroy();

  const bool wasActive = IsActiveInHierarchy();
  // Detach finds the list through parent_, so it must come before parent_ changes, and Siblings
  // afterwards gives the new list.
  std::unique_ptr<Object> self = Detach();
  parent_ = parent;
  kept_ = false;
  Siblings().push_back(std::move(self));
  if (wasActive != IsActiveInHierarchy()) ActivityChanged();
}

void Object::SetParentInPlace(Object* parent) {
  const Vec2 worldPosition = WorldPosition();
  const Vec2 parentScale = parent ? parent->WorldScale() : Vec2(1);
  // A parent flattened to zero on either axis cannot be divided out, so the local scale then stays
  // as it was.
  if (parentScale.x != 0 && parentScale.y != 0) scale = WorldScale() / parentScale;
  rotation = WorldRotation() - (parent ? parent->WorldRotation() : 0);
  z = WorldZ() - (parent ? parent->WorldZ() : 0);
  SetParent(parent);
  // Comes last, since it converts the point through the new parent's transform.
  SetWorldPosition(worldPosition);
}

std::vector<Object*> Object::Children() const {
  std::vector<Object*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

Object* Object::Child(std::string_view childName) const {
  for (const auto& child : children_) {
    if (child->name == childName) return child.get();
  }
  return nullptr;
}

void Object::DestroyChildren() {
  for (Object* child : Children()) child->Destroy();
}

int Object::SiblingIndex() const { return static_cast<int>(Locate(Siblings(), this) - Siblings().begin()); }

void Object::SetSiblingIndex(int index) {
  if (destroyed_) return;
  std::unique_ptr<Object> self = Detach();
  List& siblings = Siblings();
  // The object has already left the list, so index counts the others only. Among three siblings
  // BringToFront is clamped to 2, which is the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())),
                  std::move(self));
}

void Object::BringToFront() { SetSiblingIndex(std::numeric_limits<int>::max()); }

void Object::SetLayerWithChildren(int newLayer) {
  for (Object* object : Subtree()) object->layer = newLayer;
}

std::vector<Object*> Object::Subtree() const {
  std::vector<Object*> subtree;
  std::vector<Object*> toVisit{const_cast<Object*>(this)};
  while (!toVisit.empty()) {
    const Object::List& children = subtree.emplace_back(toVisit.back())->children_;
    toVisit.pop_back();
    // Pushed in reverse because the last one is popped first: for children B and C, B and all
    // below it come out before C.
    for (auto child = children.rbegin(); child != children.rend(); ++child) toVisit.push_back(child->get());
  }
  return subtree;
}

std::vector<Component*> Object::ComponentsBelow() const {
  std::vector<Component*> components;
  for (const Object* object : Subtree()) {
    for (const auto& component : object->components_) components.push_back(component.get());
  }
  return components;
}

// The Component constructor has no parameter for its object and reads receiver_ instead, so this
// must run right before the construction.
void Object::PrepareForComponent() { World::Get().receiver_ = this; }

void Object::Attach(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  // The object is never active again, so Refresh sends no hooks to a component added this late.
  if (destroyed_) added.Expire();
  added.Refresh();
}

void Object::Release(Component& component) {
  // Kept by the world for now, because a component may remove itself from inside one of its hooks.
  World::Get().removedComponents_.push_back(TakeOut(components_, &component));
}

BuildScope::BuildScope() { World::Get().BeginBuild(); }
BuildScope::~BuildScope() { World::Get().EndBuild(); }

}  // namespace tavomi
