/*
 * Reads the blocks of the current ground and estimates how long the player needs to get through
 * them. A Terrain takes the player's speed, damage and bag delay once, when it is built, and turns
 * the health of each kind of rock into a number of hits. The queries then look up the live block
 * and combine those figures. Build a new Terrain after the equipment, the bag or the ground has
 * changed, or the times will be stale.
 */
#include "terrain.hpp"

#include "core/data/block/normal_block_data.hpp"
#include "ground/blocks/block_heal_block.hpp"
#include "ground/grid/ground_blocks.hpp"
#include "ground/tuning/ground_info.hpp"
#include "player/hud/bag/ground_bag_ui.hpp"
#include "player/player_manager.hpp"
#include "player/stats/equip_info.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/save/save_data_ground.hpp"

namespace game {
namespace {

constexpr float kRuinHealSeconds = 5;
/// Each half of a dig ends on a whole frame.
constexpr float kFrameSlack = 0.03f;
// Three items too many cost 0.3 seconds a hit; from ten on the delay stays at one second.
constexpr float kDelayPerExcessItem = 0.1f;
constexpr float kLongestDelay = 1;
/// Crates, boxes, pots and the like fall to a few hits of any strength.
constexpr int kFewHits = 3;

float Share(int percent) { return static_cast<float>(percent) / 100; }

float BagDelay() {
  const groundBagUI& bag = groundBagUI::Entity();
  // At the surface, row 0, an overfull bag costs nothing.
  if (PlayerManager::Entity().playerPos.y == 0 || !bag.isOver()) return 0;
  return std::min(kLongestDelay, kDelayPerExcessItem * static_cast<float>(bag.overCount()));
}

int Cursed(int hp) { return InRuin() ? GroundBlockBase::AddCurseHpEffect(hp) : hp; }

}  // namespace

Cell InfoAt(Cell cell) { return GroundBlocks::InfoAt(cell); }

BlockType TypeAt(Cell cell) { return BlockCell::GetInfoBlocktype(InfoAt(cell)); }

int OreAt(Cell cell) {
  // The type is tested first, so that the attachment is read only from a NormalBlock.
  const bool holdsOre = TypeAt(cell) == BlockType::NormalBlock &&
                        NormalBlockCell::GetInfoAttachment(InfoAt(cell)) == Attachment::Ore;
  return holdsOre ? NormalBlockCell::GetAttachedOreID(InfoAt(cell)) : 0;
}

bool IsSeen(Cell cell) {
  return StageManager::CurrentGroundOtherSaveData().shadowsInfo.Access(cell) != ShadowType::Dark;
}

bool InRuin() { return StageManager::ActiveStageMode() == StageMode::Ruin; }

int SealBallsFor(int row) {
  return GeneralBagSealBall::GetCount(CurrentGroundInfo().YPosToSealIndex(row));
}

Terrain::Terrain() {
  const PlayerManager& player = PlayerManager::Entity();
  const equipInfo& set = playerEquipInfo::Current();
  // Speeds are percentages: at 200 a move takes half its base time.
  moveSeconds_ = player.moveTime / Share(set.SpeedMove);
  hitSeconds_ = player.digTime / Share(set.CalcSpeedDig()) + kFrameSlack + BagDelay();
  // This is the mean damage of a hit with critical hits averaged in. An attack of 10 at 100
  // percent, with a 20 percent chance of 150 percent, gives 10 * (1 + 0.2 * 0.5) = 11.
  damage_ = static_cast<float>(set.Atk) * Share(set.DamageMulti) *
            (1 + Share(set.CriticalPer) * (Share(set.CalcCriticalMulti()) - 1));
  // HitsFor divides by damage_, which must therefore be set before this loop. The list's order
  // must match the block ids, as HitsToBreak uses the id as index.
  for (const NormalBlockData* rock : NormalBlockDataList::Entity().list) {
    const bool crumbling = InRuin() && rock->DataID < NormalBlockData::kFirstRuinID;
    rockHits_.push_back(
        HitsFor(Cursed(rock->Hp) / (crumbling ? NormalBlockData::kRuinHpDivisor : 1)));
  }
}

std::optional<float> Terrain::SecondsToEnter(Cell cell) const {
  // An empty cell takes no hits and costs the move alone.
  const auto hits = HitsToBreak(cell);
  if (!hits) return std::nullopt;
  return moveSeconds_ + hitSeconds_ * static_cast<float>(*hits);
}

float Terrain::HitsPerRock(int row) const {
  int hits = 0;
  int rocks = 0;
  for (Cell cell{EDGEPOS_LEFT, row}; cell.x <= EDGEPOS_RIGHT; ++cell.x) {
    if (TypeAt(cell) != BlockType::NormalBlock) continue;
    // A NormalBlock always yields a count, so the result is read without a check.
    hits += *HitsToBreak(cell);
    ++rocks;
  }
  // A row without rock counts as one hit per rock, which also avoids a division by zero.
  return rocks == 0 ? 1 : static_cast<float>(hits) / static_cast<float>(rocks);
}

bool Terrain::CanBreakSeal(int row, int sealBalls) const {
  const float healSeconds = InRuin()
                                ? kRuinHealSeconds
                                : block_healBlock::HealTimeBase +
                                      block_healBlock::HealTimePlus * static_cast<float>(sealBalls);
  // At 0.13 seconds a hit, 30 hits take 3.9 seconds and beat the ruin's 5, while 40 take 5.2 and
  // do not. In a ruin the seal balls play no part.
  return hitSeconds_ * static_cast<float>(SealHits(row)) <= healSeconds;
}

std::optional<int> Terrain::HitsToBreak(Cell cell) const {
  const Cell info = InfoAt(cell);
  const auto fewHitsIf = [](bool possible) {
    return possible ? std::optional(kFewHits) : std::nullopt;
  };
  switch (BlockCell::GetInfoBlocktype(info)) {
    using enum BlockType;
    case Empty:
      return 0;
    case NormalBlock:
      return rockHits_[NormalBlockCell::GetInfoBlockID(info)];
    case HealBlock:
      if (!CanBreakSeal(cell.y, SealBallsFor(cell.y))) return std::nullopt;
      return SealHits(cell.y);
    case TreasureBox:
      return fewHitsIf(!TreasureBoxCell::GetInfoLocked(info) || GeneralBagKey::HaveKey());
    case RuinPot:
      return fewHitsIf(RuinPotCell::GetInfoPotType(info) != PotType::Curse);
    case Altar:
      return fewHitsIf(AltarCell::GetInfoAltarType(info) == AltarType::Normal);
    case Artifact:
      return fewHitsIf(GeneralBagGhost::HaveGhost());
    case Crate:
    case SealBallStage:
    case Ghost:
    case ArtifactRoomOpen:
    case RuinBox:
    case AmuletStatue:
      return kFewHits;
    default:
      // Any type not named above counts as a wall, so a new breakable block needs its own case.
      return std::nullopt;
  }
}

int Terrain::HitsFor(int hp) const {
  // Rounded up, since a started hit is a whole one: 25 health at 10 damage takes 3.
  return static_cast<int>(std::ceil(static_cast<float>(hp) / damage_));
}

int Terrain::SealHits(int row) const {
  return HitsFor(Cursed(CurrentGroundInfo().GetSealInfoByY(row).sealBlockHp));
}

}  // namespace game
