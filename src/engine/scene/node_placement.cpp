/*
 * Stores placements and works out world transforms and sizes only when they are read. Setters go
 * through Change, which ignores equal values and otherwise marks the subtree stale; WorldTransform
 * then refreshes a stale node after its parents. Invalidate stops at a node that is already stale,
 * so many changes between two reads cost one walk.
 */
#include "engine/render/redraw.hpp"
#include "engine/scene/node.hpp"

namespace engine {
namespace {

// Exact at quarter turns, so that a node seen edge-on is truly flat.
float Cosine(float degrees) {
  if (degrees == 0) return 1;
  const float cosine = std::cos(degrees * kDegToRad);
  return std::abs(cosine) < 1e-6f ? 0 : cosine;
}

}  // namespace

template <class T>
Node& Node::Change(T& field, T value) {
  if (field == value) return *this;
  field = value;
  if (shown_) Redraw::Ask();
  return Invalidate();
}

Node& Node::Invalidate() {
  if (stale_) return *this;
  stale_ = true;
  for (Node* child : children_) child->Invalidate();
  for (const auto& component : components_) component->OnPlacementChanged();
  return *this;
}

Rect Node::ParentRect() const { return parent_ ? parent_->LocalRect() : Rect{}; }

Vec2 Node::AnchorPoint() const {
  const Rect parent = ParentRect();
  if (parent.min == parent.max) return {};
  // In a parent of 200 by 100 with its pivot in the middle, min is (-100, -50); an anchor at (1,
  // 1) gives (100, 50), the upper right corner.
  return parent.min + parent.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

const Affine& Node::WorldTransform() const {
  if (!stale_) return world_;
  size_ = ParentRect().Size() * (anchorMax_ - anchorMin_) + extraSize_;

  const float cosine = Cosine(rotation_);
  // cos(a - 90) is sin(a), taken this way to share the rounding to 0: 180 degrees gives exactly 0.
  const float sine = rotation_ == 0 ? 0 : Cosine(rotation_ - 90);
  // Works along the parent's axes, after the rotation: 180 about y gives -1 and mirrors x, 90
  // gives 0.
  const Vec2 mirror(Cosine(turn_.y), Cosine(turn_.x));
  const Affine local{Vec2(cosine, sine) * scale_.x * mirror,
                     Vec2(-sine, cosine) * scale_.y * mirror, Position()};
  world_ = parent_ ? parent_->WorldTransform() * local : local;
  stale_ = false;
  return world_;
}

Vec2 Node::Position() const { return AnchorPoint() + anchoredPosition_; }
Node& Node::SetPosition(Vec2 position) { return SetAnchoredPosition(position - AnchorPoint()); }
Node& Node::SetScale(Vec2 scale) { return Change(scale_, scale); }
Node& Node::SetRotation(float degrees) { return Change(rotation_, degrees); }
Node& Node::SetTurn(Vec2 degrees) { return Change(turn_, degrees); }
Node& Node::SetPivot(Vec2 pivot) { return Change(pivot_, pivot); }
Node& Node::SetAnchoredPosition(Vec2 position) { return Change(anchoredPosition_, position); }
Node& Node::SetExtraSize(Vec2 size) { return Change(extraSize_, size); }

Node& Node::SetWorldPosition(Vec2 position) {
  return SetPosition(parent_ ? parent_->ToLocal(position) : position);
}

Node& Node::SetAnchors(Vec2 min, Vec2 max) {
  return Change(anchorMin_, min).Change(anchorMax_, max);
}

Vec2 Node::Size() const {
  // Called for its side effect of bringing size_ up to date.
  WorldTransform();
  return size_;
}

Node& Node::SetSize(Vec2 size) {
  return SetExtraSize(size - ParentRect().Size() * (anchorMax_ - anchorMin_));
}

Node& Node::SetOffsets(Vec2 min, Vec2 max) {
  return SetExtraSize(max - min).SetAnchoredPosition(min + (max - min) * pivot_);
}

Node& Node::Fill(float left, float top, float right, float bottom) {
  // Fill(10, 20, 10, 10) gives the offsets (10, 10) and (-10, -20), so the node is 20 narrower and
  // 30 less high than its parent.
  return SetAnchors({0, 0}, {1, 1}).SetOffsets({left, bottom}, {-right, -top});
}

Rect Node::LocalRect() const {
  const Vec2 size = Size();
  return {-size * pivot_, size - size * pivot_};
}

}  // namespace engine
