/*
 * Runs a crate that shows a crack at one hit point and releases its contents when broken. The type
 * held in the block info picks the mark in Set and the release in DestroyBlock. Items come from a
 * weighted draw, repeated until TryDrop accepts one.
 */
#include "ground/blocks/block_crate.hpp"

#include "core/data/common/common_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "ground/blocks/block_aids.hpp"
#include "ground/drops/drop_item_creator.hpp"
#include "ground/feedback/crate_piece.hpp"
#include "ground/props/bomb_creator.hpp"
#include "ground/props/torch_creator.hpp"
#include "ground/tuning/cracks_data.hpp"
#include "ground/tuning/ground_info.hpp"
#include "player/looks/totem_effect_display.hpp"
#include "player/stats/totem_data_ext.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

/// In the order of the tables' weights.
enum class Contents { Gems, Coins, Energy, Box, RuinCoins };

/// The crate that a new player meets first.
constexpr Cell kFirstCrate{1, -8};
constexpr int kBombArea = 3;
constexpr float kBombFuse = 1;
// Bounds the search when the weights keep landing on contents that TryDrop refuses; after that
// many refusals the crate drops no items.
constexpr int kMaxDraws = 100;

// Both counts are inclusive; the 1 is added because the upper bound of Random::Int is not.
// Arguments 1 and 3 run the action one to three times.
void RepeatActionRandom(int minCount, int maxCount, const Action& action) {
  for (int left = Random::Int(minCount, maxCount + 1); left > 0; --left) action();
}

/// False, with nothing dropped, for contents that the player has yet to find elsewhere.
bool TryDrop(Contents contents, Cell pos) {
  const GroundInfoBase& ground = CurrentGroundInfo();
  const SaveDataStatistics& found = *SaveManager::saveDataStatistics;
  const float coinValue = ground.GetCoinValueByYPos(pos.y);
  const auto dropCoin = [&] { DropItemCreator::DropCoin(pos, coinValue); };

  switch (contents) {
    case Contents::Gems: {
      const OreData* gem = ground.GetOreGemByYPos(pos.y);
      // The test stands before the drops, so a refusal leaves the caller free to draw again.
      if (found.GetOre.at(gem->DataID) <= 0) return false;
      RepeatActionRandom(1, 2, [&] { DropItemCreator::DropOre(pos, gem); });
      RepeatActionRandom(1, 2, dropCoin);
      break;
    }
    case Contents::Coins:
      RepeatActionRandom(1, 3, dropCoin);
      break;
    case Contents::Energy:
      RepeatActionRandom(3, 5, [&] { DropItemCreator::DropGasorb(pos); });
      break;
    case Contents::Box:
      if (found.GetChestCount[static_cast<size_t>(BoxRank::Gold)] <= 0) return false;
      // The draw starts at 1, so the rank with value 0 never comes out of a crate.
      DropItemCreator::DropBox(pos, static_cast<BoxRank>(Random::Int(1, kBoxRankCount)));
      RepeatActionRandom(1, 2, dropCoin);
      break;
    case Contents::RuinCoins:
      RepeatActionRandom(2, 3, [&] { DropItemCreator::DropRuinCoin(pos, true, false); });
      break;
  }
  return true;
}

}  // namespace

AudioClip block_crate::digSound() const { return WoodDigSound(); }
AudioClip block_crate::destroySound() const { return WoodDestroySound(); }

void block_crate::Set(int xPos, int yPos, Cell info) {
  GroundBlockBase::Set(xPos, yPos, info);
  const CommonData& common = CommonData::Entity();
  if (IsModeRuin()) modelSRenderer().SetSprite(common.crateBaseRuin);
  const auto& marks = IsModeRuin() ? common.crateSpritesRuin : common.crateSprites;
  // The crate type is the index into the marks, so both picture lists must follow the order of
  // that enum.
  markSRenderer->SetSprite(marks.at(static_cast<size_t>(GetInfoCrateType(info))));
}

void block_crate::GetDamage(int /*getDamage*/, float damageMulti, bool critical) {
  // A critical counts as 2, the full hit points, so it takes a fresh crate past the cracked stage.
  GroundBlockBase::GetDamage(critical ? 2 : 1, damageMulti, critical);
  if (hp() != 1) return;
  const CracksData& cracks = CracksData::Entity();
  crackSRen->SetSprite(IsModeRuin() ? cracks.ruinCrate : cracks.normalCrate);
  const int playerX = PlayerCell().x;
  // The crack is mirrored when the player stands at a larger x: player 5, crate 3 mirrors it,
  // player 1 does not. In the same column a coin toss decides, drawn from the cosmetic generator.
  if (playerX == pos.x ? Random::Cosmetic().Int(0, 2) == 0 : playerX > pos.x) {
    crackSRen->SetMaterial(cracks.reverseMat);
  }
}

void block_crate::DestroyBlock(bool byGimlo) {
  // Without this a second call would raise the event and release the contents again.
  if (IsGone()) return;
  OnDestroyCrateListener.Raise(pos, byGimlo);
  switch (GetInfoCrateType(blockInfo())) {
    case CrateType::Item:
      DropItems();
      break;
    case CrateType::Torch:
      torchCreator::SetTorch(pos);
      break;
    case CrateType::Bomb:
      ReleaseBomb(byGimlo);
      break;
  }
  if (SaveManager::saveDataSetting->richDigEffect && IsNearPlayer(pos)) {
    cratePieceCreator::ActivatePieces(pos, IsModeRuin());
  }
  // The base call comes last, after the steps that read the block's position and info.
  GroundBlockBase::DestroyBlock(byGimlo);
}

void block_crate::ReleaseBomb(bool byGimlo) const {
  const TotemData* totem = TotemDataList::Entity().bombTotem;
  // With the bomb totem in effect, a crate not broken by the gimlo shows the totem's text in place
  // of setting a bomb. The gimlo sets the bomb regardless.
  if (!byGimlo && TotemDataExt::EffectActive(totem))
    return totemEffectDisplay::PlayText(totem, false);
  bombCreator::SetBomb(pos, kBombArea, {}, kBombFuse, false, BombTypeForBless::None);
}

void block_crate::DropItems() const {
  // This one cell skips the draw and gives three coins of value 2.
  if (pos == kFirstCrate) {
    for (int i = 0; i < 3; ++i) DropItemCreator::DropCoin(pos, 2);
    return;
  }
  const PercentCalcSO& weights = CurrentGroundInfo().crateDropItemsPercent;
  for (int draw = 0; draw < kMaxDraws; ++draw) {
    // The drawn index is cast straight to Contents, so 0 means gems and 3 a box. A refused draw is
    // repeated, which shares its chance among the accepted contents by their weights.
    if (TryDrop(static_cast<Contents>(weights.GetPercentIndex()), pos)) return;
  }
}

}  // namespace game
