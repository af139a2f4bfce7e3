#pragma once

#include <vector>

#include "core/game.hpp"

namespace game {

class TransformExt {
 public:
  static void SetScaleX(Node& node, float value) { node.SetScale({value, node.Scale().y}); }
  static void SetScaleY(Node& node, float value) { node.SetScale({node.Scale().x, value}); }

  /// Each child's component of that kind, in child order; null where a child has none.
  template <class T>
  static std::vector<T*> GetChildren(const Node& node) {
    std::vector<T*> components;
    for (const Node* child : node.Children()) components.push_back(child->Get<T>());
    return components;
  }
};

class RecttransformExt {
 public:
  static void SetAnchorPosX(Node& node, float value) {
    node.SetAnchoredPosition({value, node.AnchoredPosition().y});
  }
  static void SetAnchorPosY(Node& node, float value) {
    node.SetAnchoredPosition({node.AnchoredPosition().x, value});
  }
  static void SetSizeDeltaX(Node& node, float value) {
    node.SetExtraSize({value, node.ExtraSize().y});
  }
  static void SetSizeDeltaY(Node& node, float value) {
    node.SetExtraSize({node.ExtraSize().x, value});
  }

  /// A random point, in the parent's space, of a rectangle of the node's size around its position.
  /// It is drawn for its look alone, so it leaves the game's own rolls as they were.
  static Vec2 GetAreaPos(const Node& node);
};

class SceneObjectExt {
 public:
  static void SwitchActive(Node& node) { node.SetActive(!node.IsActive()); }
};

}  // namespace game
