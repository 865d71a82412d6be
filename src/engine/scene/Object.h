#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Layers.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace tavomi {

/// A node of the scene: a placed rectangle with components and children, in the world or on a canvas.
///
/// A reference is fine for what lives as long as its holder; hold anything else by `Ref`. After
/// `Destroy` handles read as empty at once, while the memory stays readable until the frame ends.
class Object final : public Tracked {
 public:
  /// A new root of the active scene.
  static Object& Create(std::string name);
  /// A new last child, on this object's layer.
  Object& AddChild(std::string name, Vec2 position = {}, Vec2 size = {});

  /// Destroys the object with its children. Doing so twice is harmless.
  void Destroy();
  void DestroyAfter(float seconds);
  /// Makes this a root that outlasts scene loads, with its routines, calls and tweens.
  void KeepAcrossScenes();

  std::string name;
  std::string tag;
  int layer = 0;

  // Placement.

  /// Where the pivot lies, measured from the anchor. Without anchors that is the parent's centre.
  Vec2 position{0};
  /// Depth, summed down the hierarchy: lower is nearer. It only orders drawing and picking.
  float z = 0;
  Vec2 scale{1};
  /// Degrees, anticlockwise.
  float rotation = 0;
  /// Degrees about the x and y axes: drawn flattened by the cosine, and so mirrored beyond 90.
  Vec2 turn{0};
  /// The size, on top of what the anchors span.
  Vec2 size{0};
  /// Points of the parent's rectangle, from (0, 0) at its bottom left to (1, 1).
  Vec2 anchorMin{0.5f}, anchorMax{0.5f};
  /// The point of its own rectangle about which it scales and turns.
  Vec2 pivot{0.5f};

  // These three also cover the descendants.

  float alpha = 1;
  bool touchable = true;
  /// A higher order is drawn over a lower one, whatever the depth. Unset: the parent's, or 0.
  std::optional<int> order;

  /// Measures `position` from one point of the parent's rectangle.
  Object& Anchor(Vec2 point);
  /// Fills the parent's rectangle, less a margin on each side.
  Object& Stretch(Vec2 margin = {});

  /// The rectangle in its own units, with the pivot at the origin.
  Rect LocalRect() const;
  /// The pivot, measured from the parent's pivot whatever the anchors.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 local);
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 world);
  float WorldZ() const;
  float WorldRotation() const;
  Vec2 WorldScale() const;
  /// From its own units to the world's.
  Affine WorldTransform() const;

  /// For walking down the hierarchy, where the parent's rectangle is already known.
  Rect RectIn(const Rect& parentRect) const;
  Affine TransformIn(const Rect& parentRect) const;

  // Activity.

  /// An inactive object and its descendants are not drawn, touched or updated.
  void SetActive(bool active);
  bool IsActive() const { return active_; }
  bool IsActiveInHierarchy() const;

  // Hierarchy. Later siblings are drawn over earlier ones.

  Object* Parent() const { return parent_; }
  /// Whether this is `ancestor` or lies below it.
  bool IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
  }
  /// Keeps the local placement. Without a parent it becomes a root of the active scene.
  void SetParent(Object* parent);
  /// Keeps its place, rotation and scale in the world.
  void SetParentInPlace(Object* parent);
  /// A copy, so that children may be destroyed while it is walked.
  std::vector<Object*> Children() const;
  /// The list itself, for walks that change nothing.
  std::span<const std::unique_ptr<Object>> ChildList() const { return children_; }
  /// The first child of that name, active or not.
  Object* Child(std::string_view childName) const;
  void DestroyChildren();
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void BringToFront();
  void SetLayerWithChildren(int newLayer);

  // Components.

  /// Outside a `BuildScope`, and on an active object, `OnCreate` and `OnEnable` run inside this call.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    PrepareForComponent();
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  /// The nearest `T` here or on an ancestor.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }

  /// Every `T` here and below, inactive ones too, in hierarchy order.
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> all;
    for (Component* component : ComponentsBelow()) {
      if (auto* found = dynamic_cast<T*>(component)) all.push_back(found);
    }
    return all;
  }

  /// For walks that change nothing.
  std::span<const std::unique_ptr<Component>> Components() const { return components_; }

 private:
  friend class Component;
  friend class World;
  using List = std::vector<std::unique_ptr<Object>>;

  explicit Object(std::string name) : name(std::move(name)) {}

  Rect ParentRect() const;
  Vec2 AnchorIn(const Rect& parentRect) const;
  List& Siblings() const;
  std::unique_ptr<Object> Detach();
  /// This object and all below it, parents first.
  std::vector<Object*> Subtree() const;
  std::vector<Component*> ComponentsBelow() const;
  void ActivityChanged();
  void PrepareForComponent();
  void Attach(std::unique_ptr<Component> component);
  void Release(Component& component);

  Object* parent_ = nullptr;
  List children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool kept_ = false;
  bool destroyed_ = false;
};

/// Holds back the hooks of the components added while it lives, and then sends them in the order of
/// adding. A function that builds a whole thing at run time opens one first; scenes have their own.
class BuildScope {
 public:
  BuildScope();
  ~BuildScope();
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace tavomi
