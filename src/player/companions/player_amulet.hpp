#pragma once

#include <vector>

#include "core/game.hpp"
#include "engine/render/sprite.hpp"
#include "engine/tween/tween.hpp"
#include "state/items/item_fwd.hpp"

namespace engine {
class ParticleEmitter;
}

namespace game {

class OreAmuletData;

/// The equipped amulet, worn on the player's back.
class playerAmulet final : public Component {
 public:
  /// Where it hangs on the sideways and on the upright figure.
  static constexpr Vec2 kYokoPos{0.204f, 0.209f};
  static constexpr Vec2 kTatePos{-0.03125f, 0.28125f};

  void SetActive(const AmuletPtr& amulet);
  void SetDeactive();

  void OnFirstFrame() override;

  Ref<SpriteRenderer> srenYoko;
  Ref<SpriteRenderer> srenTate;
  std::vector<Ref<ParticleEmitter>> curseParticles;
  /// By `AmuletInfo::CurseState`; a null sprite gives no particles.
  std::vector<Sprite> curseSprites;

 private:
  void ShowFrame(int frame);
  void ShowMoving(bool moving);
  void BeforeMove();
  Routine EndMoveMode();

  /// The looks of the worn amulet; null when none is worn.
  const OreAmuletData* worn_ = nullptr;
  Tween animSeq_;
  bool moveMode_ = false;
  RoutineHandle endMoveCor_;
};

}  // namespace game
