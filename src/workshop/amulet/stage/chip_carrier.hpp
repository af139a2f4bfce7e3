#pragma once

#include "core/util/direction.hpp"
#include "engine/audio/audio_clip.hpp"
#include "menu/placing/piece_carrier.hpp"

namespace game {
class myScrollRect;
}

namespace game::AmuletMenu {

class amuletStage;
class setOreMenu;

/// The chip in the player's hand. A second finger turns it; one that does not fit is let go.
class oreCarrier final : public PieceCarrier {
 public:
  /// How far above the finger a chip floats. A plug cover has no need to.
  static constexpr float kLift = 115;

  Ref<AmuletMenu::amuletStage> amuletStage;
  Ref<AmuletMenu::setOreMenu> setOreMenu;
  /// The bag's, which stands still while a chip is carried.
  Ref<game::myScrollRect> myScrollRect;
  AudioClip setChipSound;
  AudioClip setHelpChipSound;
  AudioClip setHelpCoverSound;

  void StartCarry(int dataID, bool isOre, Direction oreDir);
  void RotCarryOre();
  bool IsCarrying() const { return dataID_ != kNoChip; }

  void OnUpdate() override;

 private:
  static constexpr int kNoChip = -1;

  void OnDrop(Vec2 point) override;
  void OnSecondTap() override { RotCarryOre(); }
  bool CarriesPlugCover() const;

  int dataID_ = kNoChip;
  bool isOre_ = false;
  Direction oreDir_ = Direction::Up;
};

}  // namespace game::AmuletMenu
