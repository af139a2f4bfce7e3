#pragma once

#include "core/data/ranks.hpp"
#include "core/scene/object_pool.hpp"
#include "core/scene/scene_entity.hpp"
#include "engine/render/sprite.hpp"
#include "state/items/item_fwd.hpp"

namespace game {

class dropItem;
class OreData;

/// Starts the flight of everything that a block or an effect gives the player. An item is credited
/// only when its icon arrives.
class DropItemCreator : public SceneEntity<DropItemCreator> {
 public:
  static inline StaticEvent<> OnDropOre;
  static inline StaticEvent<BoxRank> OnDropBox;
  /// The cell, and whether the coin was embedded in a block.
  static inline StaticEvent<Cell, bool> OnDropRuinCoinCheckRichListener;

  Template<dropItem> itemTemplate;
  Sprite ruinCurseSprite;
  Sprite ruinHolySprite;

  static void DropOre(Cell pos, const OreData* oreData);
  static void DropBox(Cell pos, BoxRank boxRank);
  static void DropCoin(Cell pos, float coinValue);
  static void DropGasorb(Cell pos);
  static void DropBoxKey(Cell pos);
  static void DropEmptyBattery(Cell pos);
  /// Only `triggerRichEnchant` raises the event, so its listeners can drop more without a loop.
  static void DropRuinCoin(Cell pos, bool triggerRichEnchant, bool fromBlock);
  static void DropRuinCoinBroken(Cell pos);
  /// A curse in flight is kept in the save, so that quitting cannot shake it off.
  static void DropRuinCurse(Cell pos);
  static void DropBigRuinCurse(Cell pos, int count);
  static void DropRuinHoly(Cell pos);
  static void DropGhost(Cell pos, GhostRank ghostRank);
  static void DropOreTreeCase(Cell pos, OreTreeCasePtr caseInfo);
  static void DropAmulet(Cell pos, AmuletPtr amuletInfo);

  /// How many icons are on their way.
  static int InFlight();

  void OnCreate() override;

 private:
  static dropItem& FreeIcon();

  ObjectPool<dropItem> pool_;
};

}  // namespace game
