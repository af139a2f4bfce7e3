#pragma once

#include <vector>

#include "core/scene/scene_entity.hpp"

namespace game {

/// Keeps the names that float over the player from covering each other: each stays at least a line
/// above the one that appeared before it, and sinks back when there is room again.
class NameStack final : public SceneEntity<NameStack> {
 public:
  /// In cells.
  float lineHeight = 0.4f;

  /// Makes a hidden node for a name under `parent`, which is a child of the player. The node may be
  /// moved, scaled, shown and hidden freely: the stack only lifts a holder around it.
  static Node& AddName(Node& parent, std::string name);

  void Join(Node& name);
  void OnLateUpdate() override;

 private:
  struct Line {
    Ref<Node> name;
    float lift = 0;
  };

  /// From the bottom up.
  std::vector<Line> lines_;
};

}  // namespace game
