#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite.hpp"
#include "engine/tween/tween.hpp"
#include "player/hud/ground_ui_entity.hpp"
#include "state/items/storage_box_info.hpp"

namespace game {

class OreData;
class groundBagLog;
class playerEyes;

/// What a run has put in the bag, each list in pick-up order.
struct Haul {
  std::vector<const OreData*> ores;
  std::vector<StorageBoxInfo> boxes;
  int ruinCoins = 0;
  int brokenRuinCoins = 0;
};

/// The bag of a run. It never refuses an item: past its limit it warns, and digging slows down.
/// What arrives on the surface goes straight to the inventory.
class groundBagUI final : public GroundUIEntity<groundBagUI> {
 public:
  /// Raised in the ground before the item is stored. Clear the flag and it takes no slot.
  static inline StaticEvent<bool&> OnGetOreListener;
  static inline StaticEvent<bool&> OnGetBoxListener;
  static inline StaticEvent<bool&> OnGetRuinCoinListener;
  /// The slots taken and the capacity.
  static inline StaticEvent<int, int> OnChangeItemCountListener;

  void InitSet() override;
  void EnterGround() override;
  /// The contents stay, to be banked.
  void ExitGround() override;

  int itemCount() const { return itemCount_; }
  int itemCountMax() const { return itemCountMax_; }
  bool isOver() const { return itemCount_ > itemCountMax_; }
  int overCount() const { return itemCount_ - itemCountMax_; }
  /// Counts the ores that took no slot too.
  int bagOreCount() const { return static_cast<int>(haul_.ores.size()); }
  const Haul& Contents() const { return haul_; }

  void GetOre(const OreData* ore);
  void GetTreasureBox(BoxRank boxRank, int getYPos);
  void GetRuinCoin();
  void GetRuinCoinBroken();
  /// Takes a slot and is never banked.
  void GetEmptyBattery();

  void PutItemInBag(const Sprite& sprite, bool takeSlot);
  void DecreaseItemCount();
  /// Hands the contents over. The count stays as it is until the next run.
  Haul PutAwayAllItems();
  void UpdateCountText();

  Ref<Label> countText;
  Ref<Label> maxText;
  /// Its first child is the fill.
  Ref<Node> barOb;
  AudioClip itemFullSound;
  Ref<game::playerEyes> playerEyes;
  Ref<game::groundBagLog> groundBagLog;

 private:
  void StartWarning();
  void EndWarning();

  int itemCount_ = 0;
  int itemCountMax_ = 0;
  Haul haul_;
  Ref<Node> barFill_;
  Vec2 countTextOriPos_{0, 0};
  Tween bagFullTween_;
};

}  // namespace game
