/*
 * Keeps the tree of nodes and tells components when it changes. A node deletes its children and
 * components with itself, while Destroy only queues it with the scene. A new parent or a flipped
 * active switch ends in SyncShown, which first settles shown_ for the whole subtree and then lets
 * the components catch up.
 */
#include "engine/scene/node.hpp"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/render/redraw.hpp"
#include "engine/scene/creation.hpp"
#include "engine/scene/scene.hpp"

namespace engine {

Node::Node(std::string name, Node* parent)
    : name_(std::move(name)), parent_(parent), shown_(!parent || parent->shown_) {}

Node::~Node() {
  for (Node* child : std::exchange(children_, {})) delete child;
  // The last added goes first, and is off the list before its destructor runs.
  while (!components_.empty()) {
    const auto last = std::move(components_.back());
    components_.pop_back();
  }
}

Node& Node::SetName(std::string name) {
  name_ = std::move(name);
  return *this;
}

std::string Node::Path() const {
  // The root's name is left out of the paths below it: b under a under the root gives a/b.
  return parent_ && parent_->parent_ ? parent_->Path() + "/" + name_ : name_;
}

Node& Node::AddChild(std::string name) {
  Node* child = children_.emplace_back(new Node(std::move(name), this));
  NotifyChildrenChanged();
  return *child;
}

Node* Node::Find(std::string_view name) const {
  for (Node* child : children_) {
    if (child->name_ == name) return child;
    if (Node* found = child->Find(name)) return found;
  }
  return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Node& Node::SetParent(Node& parent, Keep keep) {
  if (parent.IsWithin(*this)) throw std::logic_error(Path() + " cannot be put below itself");
  // Copied before the move, since both depend on the old parent. The read also clears stale_,
  // without which Invalidate would stop at once.
  const Affine world = WorldTransform();
  const Vec2 size = Size();
  Node& oldParent = *parent_;
  std::erase(oldParent.children_, this);
  parent_ = &parent;
  parent.children_.push_back(this);
  if (shown_ || parent.shown_) Redraw::Ask();
  Invalidate();

  if (keep == Keep::World) {
    // Maps the old parent's space to the new one's. From a parent scaled 2 to one scaled 1 it
    // doubles lengths, so a scale of 1 becomes 2. A determinant of 0, as from a flat old parent,
    // leaves scale and rotation alone; one below 0, a mirroring, adapts only the scale.
    const Affine change = parent.WorldTransform().Inverse() * oldParent.WorldTransform();
    if (change.Determinant() != 0) {
      SetScale(scale_ * Vec2(glm::length(change.xAxis), glm::length(change.yAxis)));
    }
    if (change.Determinant() > 0) {
      SetRotation(rotation_ + std::atan2(change.xAxis.y, change.xAxis.x) / kDegToRad);
    }
    SetSize(size).SetWorldPosition(world.origin);
  }
  oldParent.NotifyChildrenChanged();
  parent.NotifyChildrenChanged();
  SyncShown();
  return *this;
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  return static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin());
}

Node& Node::SetSiblingIndex(int index) {
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  // This node is already out of the list, so the count is one lower: with 3 siblings,
  // MakeLastSibling's index 3 is clamped to 2, the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), this);
  if (shown_) Redraw::Ask();
  parent_->NotifyChildrenChanged();
  return *this;
}

Node& Node::MakeLastSibling() { return SetSiblingIndex(parent_->ChildCount()); }

Node& Node::SetActive(bool active) {
  if (active == active_) return *this;
  active_ = active;
  if (!parent_ || parent_->shown_) Redraw::Ask();
  if (parent_) parent_->NotifyChildrenChanged();
  SyncShown();
  return *this;
}

void Node::Destroy() {
  if (!std::exchange(doomed_, true)) Scene::Condemn(*this);
}

void Node::DestroyChildren() {
  for (Node* child : children_) child->Destroy();
}

void Node::Attach(Component* component, Hooks hooks) {
  components_.emplace_back(component);
  component->node_ = this;
  component->needsFirstFrame_ = hooks.firstFrame;
  component->updates_ = hooks.update;
  component->lateUpdates_ = hooks.lateUpdate;
  // Comes last: outside a Creation it runs OnCreate at once, which needs node_ to be set.
  Creation::Announce(*component);
}

void Node::ThrowMissing(const char* what) const {
  throw std::logic_error(fmt::format("{} lacks a component: {}", Path(), what));
}

// All flags are settled before the first callback, so that each one sees the whole change.
void Node::SyncShown() {
  std::vector<Ref<Component>> changed;
  SpreadShown(changed);
  for (const auto& component : changed) {
    if (component) component->SyncLive();
  }
}

void Node::SpreadShown(std::vector<Ref<Component>>& changed) {
  const bool shown = active_ && (!parent_ || parent_->shown_);
  // The nodes below depend on this flag and their own switches, so if it stays the same, the
  // subtree does too.
  if (shown == shown_) return;
  shown_ = shown;
  for (const auto& component : components_) {
    if (!shown) component->StopAllRoutines();
    changed.emplace_back(*component);
  }
  for (Node* child : children_) child->SpreadShown(changed);
}

void Node::NotifyChildrenChanged() const {
  for (const auto& component : components_) component->OnChildrenChanged();
}

}  // namespace engine
