#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// An object of the scene: a place in the tree, a placement, a rectangle and components. The scene
/// owns it; keep a `Ref<Node>`. A node of the world simply leaves its rectangle at size 0.
class Node final : public Object {
 public:
  ~Node() override;

  // The tree. Later children are drawn in front of earlier ones.

  const std::string& Name() const { return name_; }
  Node& SetName(std::string name);
  /// The names from the root down, joined by "/".
  std::string Path() const;
  Node* Parent() const { return parent_; }
  /// Copy it before a loop that adds, moves or reorders children.
  const std::vector<Node*>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const { return *children_.at(index); }
  Node& AddChild(std::string name = {});
  /// The first node of that name below this one, depth first, hidden or not; null without one.
  Node* Find(std::string_view name) const;
  /// True also for `ancestor` itself.
  bool IsWithin(const Node& ancestor) const;

  enum class Keep { Local, World };
  /// Makes this the last child of `parent`.
  Node& SetParent(Node& parent, Keep keep);
  int SiblingIndex() const;
  Node& SetSiblingIndex(int index);
  Node& MakeFirstSibling() { return SetSiblingIndex(0); }
  Node& MakeLastSibling();

  /// The node's own switch.
  bool IsActive() const { return active_; }
  Node& SetActive(bool active);
  /// Active, with every node above it active too.
  bool IsShown() const { return shown_; }

  /// Takes effect at the end of the frame; until then the node is there as before.
  void Destroy();
  void DestroyChildren();
  bool IsDoomed() const { return doomed_; }

  // Components.

  /// Inside a `Creation` the component's `OnCreate` waits for that to end; else it runs at once.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  /// The first component that is a T (a class or an interface), or null.
  template <class T>
  T* Get() const;
  /// The same, but throws when there is none.
  template <class T>
  T& Require() const;
  /// These three include this node itself and hidden nodes.
  template <class T>
  T* GetAbove() const;
  template <class T>
  T* GetBelow() const;
  template <class T>
  void CollectBelow(std::vector<T*>& found) const;

  // Placement. Angles are degrees, anticlockwise.

  /// The pivot's place in the parent's space, whose origin is the parent's pivot.
  Vec2 Position() const;
  Node& SetPosition(Vec2 position);
  Vec2 Scale() const { return scale_; }
  Node& SetScale(Vec2 scale);
  Node& SetScale(float scale) { return SetScale({scale, scale}); }
  float Rotation() const { return rotation_; }
  Node& SetRotation(float degrees);
  /// The turns about the x and the y axis, seen flat: {0, 180} mirrors left and right.
  Vec2 Turn() const { return turn_; }
  Node& SetTurn(Vec2 degrees);

  /// Under a screen canvas, the world is the screen.
  Vec2 WorldPosition() const { return WorldTransform().origin; }
  Node& SetWorldPosition(Vec2 position);
  const Affine& WorldTransform() const;
  Vec2 ToWorld(Vec2 local) const { return WorldTransform().Apply(local); }
  Vec2 ToLocal(Vec2 world) const { return WorldTransform().Inverse().Apply(world); }

  // The rectangle. Anchors are fractions of the parent's rectangle and the pivot of its own; all
  // start in the middle. Changing them keeps the anchored position and the extra size.

  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  Node& SetAnchors(Vec2 min, Vec2 max);
  Node& SetAnchor(Vec2 point) { return SetAnchors(point, point); }
  Vec2 Pivot() const { return pivot_; }
  Node& SetPivot(Vec2 pivot);
  /// The pivot's offset from its anchor.
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  Node& SetAnchoredPosition(Vec2 position);
  /// The size beyond the span of the anchors: the whole size when they are one point.
  Vec2 ExtraSize() const { return extraSize_; }
  Node& SetExtraSize(Vec2 size);
  Vec2 Size() const;
  Node& SetSize(Vec2 size);
  Node& SetWidth(float width) { return SetSize({width, Size().y}); }
  Node& SetHeight(float height) { return SetSize({Size().x, height}); }
  /// The lower left corner's offset from `AnchorMin`, and the upper right one's from `AnchorMax`.
  Vec2 OffsetMin() const { return anchoredPosition_ - extraSize_ * pivot_; }
  Vec2 OffsetMax() const { return OffsetMin() + extraSize_; }
  Node& SetOffsets(Vec2 min, Vec2 max);
  /// Covers the parent but for the margins.
  Node& Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }
  Node& Fill(float left, float top, float right, float bottom);
  Rect LocalRect() const;
  Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }

 private:
  friend class Scene;

  struct Hooks {
    bool firstFrame;
    bool update;
    bool lateUpdate;
  };

  Node(std::string name, Node* parent);

  void Attach(Component* component, Hooks hooks);
  [[noreturn]] void ThrowMissing(const char* what) const;
  void SyncShown();
  void SpreadShown(std::vector<Ref<Component>>& changed);
  void NotifyChildrenChanged() const;
  Node& Invalidate();
  template <class T>
  Node& Change(T& field, T value);
  Rect ParentRect() const;
  Vec2 AnchorPoint() const;

  std::string name_;
  Node* parent_;
  std::vector<Node*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec2 anchoredPosition_;
  Vec2 scale_{1, 1};
  Vec2 turn_;
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 extraSize_;
  float rotation_ = 0;
  mutable Affine world_;
  mutable Vec2 size_;
  mutable bool stale_ = true;  // When set, it is set on all nodes below too.
  bool active_ = true;
  bool shown_ = true;
  bool doomed_ = false;
};

template <std::derived_from<Component> T, class... Args>
T& Node::Add(Args&&... args) {
  // A hook that T leaves alone still has the base's member type, and is never scheduled.
  using Inherited = void (Component::*)();
  T* component = new T(std::forward<Args>(args)...);
  Attach(component, {!requires { requires std::same_as<decltype(&T::OnFirstFrame), Inherited>;
}
, !requires { requires std::same_as<decltype(&T::OnUpdate), Inherited>; },
    !requires { requires std::same_as<decltype(&T::OnLateUpdate), Inherited>; }
}  // namespace engine
);
return *component;
}

template <class T>
T* Node::Get() const {
  for (const auto& component : components_) {
    if (auto* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <class T>
T& Node::Require() const {
  T* match = Get<T>();
  if (!match) ThrowMissing(__PRETTY_FUNCTION__);
  return *match;
}

template <class T>
T* Node::GetAbove() const {
  for (const Node* node = this; node; node = node->parent_) {
    if (T* match = node->Get<T>()) return match;
  }
  return nullptr;
}

template <class T>
T* Node::GetBelow() const {
  if (T* match = Get<T>()) return match;
  for (const Node* child : children_) {
    if (T* match = child->GetBelow<T>()) return match;
  }
  return nullptr;
}

template <class T>
void Node::CollectBelow(std::vector<T*>& found) const {
  for (const auto& component : components_) {
    if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
  }
  for (const Node* child : children_) child->CollectBelow(found);
}

}  // namespace engine
