#pragma once

#include "core/scene/object_pool.hpp"
#include "core/scene/scene_entity.hpp"

namespace engine {
class Body;
}

namespace game {

/// A plank of a broken crate, which tumbles about for some seconds.
class cratePiece final : public Component, public IObjectPoolElement {
 public:
  Ref<SpriteRenderer> sRenderer;
  Ref<Body> body;

  void Activate(Cell pos, bool isRuin);

  void InitSet() override {}
};

class cratePieceCreator final : public SceneEntity<cratePieceCreator> {
 public:
  Template<cratePiece> pieceTemplate;

  static void ActivatePieces(Cell pos, bool isRuin);

  void OnCreate() override;

 private:
  ObjectPool<cratePiece> pool_;
};

}  // namespace game
