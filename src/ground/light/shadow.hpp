#pragma once

#include "core/game.hpp"
#include "state/ground/block_type.hpp"

namespace game {

/// The darkness over one loaded cell. Its state lives in the save and only ever gets lighter; this
/// adds the fade. It is a plain value, not a node: one graphic draws all that are in view.
class shadow {
 public:
  using ShadowType = game::ShadowType;

  static constexpr float HALFDARK_ALPHA = 0.75f;
  static constexpr float ANIMTIME = 0.5f;

  /// Raised whenever a dark cell starts to become lighter.
  static inline StaticEvent<> OnLightUpListener;

  /// The opacity at which a state comes to rest.
  static float AlphaOf(ShadowType type);

  void Set(int x, int y);
  bool IsLoaded() const { return loaded_; }

  /// `checkCollider` lets a block beside an open cell catch debris from now on.
  void LightUp(bool checkCollider);
  void LightUpHalf(bool checkCollider);

  ShadowType& shadowType() const;
  /// The opacity at this moment.
  float Alpha() const;

 private:
  void FadeTo(ShadowType type, bool checkCollider);
  void CheckCollider();

  Cell pos_{0, 0};
  double fadeStart_ = 0;
  float fadeFrom_ = 1;
  float fadeTo_ = 1;
  bool loaded_ = false;
  bool colliderChecked_ = false;
};

}  // namespace game
