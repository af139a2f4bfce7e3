#pragma once

#include <vector>

#include "core/game.hpp"

namespace game {

/// Dresses the scene around the grid for the current stage.
class StageDecoManager : public Component {
 public:
  /// The grass or sand beside the field, and behind its top row.
  std::vector<Ref<SpriteRenderer>> blockCoverSRenderers;
  Ref<SpriteRenderer> blockCoverBackSRenderer;
  /// With a gradient material.
  Ref<SpriteRenderer> skySRenderer;
  /// Carries the gradient's top colour on upwards.
  Ref<SpriteRenderer> highSkySRenderer;
  std::vector<Ref<Node>> normalDecos;
  std::vector<Ref<Node>> ruinDecos;

  void SetDeco();

  void OnFirstFrame() override;
};

}  // namespace game
