#pragma once

#include <vector>

#include "core/scene/scene_entity.hpp"

namespace game {

class torch;

/// Sets torches and knows where they burn. Torches are not saved; their light is.
class torchCreator : public SceneEntity<torchCreator> {
 public:
  static inline StaticEvent<> OnPutTorchListener;

  Template<torch> torchTemplate;
  /// One entry for each live torch, so a cell may be listed more than once.
  std::vector<Cell> torchPosList;

  static void SetTorch(Cell pos);

  void OnCreate() override;
};

}  // namespace game
