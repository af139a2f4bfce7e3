/*
 * Handles a coffin of two cells, where the upper one forwards its hits and the lower one decides
 * what they do. A hit either shows the curse lock or marks the cell as opened, and then a chain of
 * delayed steps follows: OpenLid moves the lid, GetItems drops the shuffled treasure, and
 * TryDropOreCase may add a case. The opened flag lives in the block info, which Set reads to
 * restore the lid.
 */
#include "ground/ruin/block_mummy.hpp"

#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/util/array_method.hpp"
#include "core/util/enum_method.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/text/label.hpp"
#include "ground/blocks/block_aids.hpp"
#include "ground/drops/drop_item_creator.hpp"
#include "ground/grid/ground_blocks.hpp"
#include "ground/tuning/ground_create_block_info.hpp"
#include "player/stats/chance.hpp"
#include "state/inventory/general_bag_curse.hpp"
#include "state/items/case_creators.hpp"
#include "state/save/save_manager.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

enum class Treasure { RuinCoin, Ghost };

constexpr int kGhostCount = 3;
constexpr int kGhostRow = -500;
constexpr int kGhostRankUpChance = 20;

// Draws the rank for row -500 wherever the coffin lies, then raises it a step with a chance of 20
// percent. Two is never raised.
GhostRank DrawGhostRank() {
  const GhostRank rank = GroundCreateBlockInfo::Entity().GetGhostRankByYPos(kGhostRow);
  return rank != GhostRank::Two && RollPercent(kGhostRankUpChance) ? EnumMethod::ShiftPlus(rank)
                                                                   : rank;
}

// At ruinRank 1 the sum lies between 8 and 11; at 6 the extra 5 * 0.4 shifts it to between 10 and
// 13.
int DrawOpenCellCount() {
  const auto ranksAbove = static_cast<float>(SaveManager::saveDataGroundOtherRuin->ruinRank - 1);
  return RoundToInt(Random::Float(-1, 2) + ranksAbove * 0.4f + 9);
}

}  // namespace

AudioClip CoffinBlock::digSound() const { return WoodDigSound(); }
AudioClip CoffinBlock::destroySound() const { return WoodDestroySound(); }

void block_mummyTransparent::GetDamage(int getDamage, float damageMulti, bool critical) {
  if (GroundBlockBase* coffin = GroundBlocks::BlockAt(pos + Cell{0, -1})) {
    coffin->DigBlock(getDamage, damageMulti, critical);
  }
}

void block_mummy::Set(int xPos, int yPos, Cell info) {
  GroundBlockBase::Set(xPos, yPos, info);
  if (GetInfoBorderCurse(info) >= lesserBorder) hinge->SetSprite(lesserLidSprite);
  // A coffin already opened gets its lid set aside at once, without a new round of treasure.
  if (GetInfoOpened(info)) hinge->GetNode().SetPosition(hingePos).SetRotation(hingeAngle);
}

void block_mummy::GetDamage(int /*getDamage*/, float /*damageMulti*/, bool /*critical*/) {
  monoTween_.SetTween(Shake(model(), 0.5f, 0.1f));
  if (GetInfoOpened(blockInfo()))
    return SoundManager::PlayOneShot(SoundList::Entity().outOfDigArea);
  // The curse must be strictly below the border: with a border of 80, a curse of 79 opens the lid
  // and 80 shows the lock.
  if (GeneralBagCurse::CurseLv() >= GetInfoBorderCurse(blockInfo())) {
    CurseLockAnim();
    return TutorialManager::PlayTutorial(TutorialName::MummyCurseLock, 1);
  }
  SoundManager::PlayOneShot(SoundList::Entity().mummyDamage);
  // Marked before the delay, so that hits while the lid waits or moves stop at the check above and
  // cannot pour out the treasure twice.
  blockInfo() = SetInfoOpened(blockInfo(), true);
  DelayedCall(*this, 0.5f, [this] { OpenLid(); }).Unscaled();
}

void block_mummy::OpenLid() {
  SoundManager::PlayOneShot(SoundList::Entity().mummyOpen);
  MoveTo(hinge, hingePos, 1);
  RotateTo(hinge, hingeAngle, 1).OnComplete([this] { StartRoutine(GetItems()); });
}

void block_mummy::CurseLockAnim() {
  SoundManager::PlayOneShot(curseSound);
  // Ends a lock still on show, whose completion would otherwise hide the new one too early.
  curseSeq_.Kill();
  curseOb->SetActive(true);
  curseText->SetText(std::to_string(GetInfoBorderCurse(blockInfo())));
  curseSeq_ = Sequence(*this)
                  .Append(ScaleTo(curseOb, 1, 0.3f).Eased(Ease::OutBack).BySpeed())
                  .Join(FadeTo(curseText, 1, 0.5f).BySpeed())
                  .Wait(3)
                  .Append(ScaleTo(curseOb, 0, 0.5f))
                  .Join(FadeTo(curseText, 0, 0.3f))
                  .OnComplete([this] { curseOb->SetActive(false); });
}

Routine block_mummy::GetItems() {
  std::vector<Treasure> items(Random::Int(10, 13), Treasure::RuinCoin);
  items.insert(items.end(), kGhostCount, Treasure::Ghost);
  ArrayMethod::ShuffleArray(items);
  for (const Treasure item : items) {
    co_await Seconds(Random::Cosmetic().Float(0.05f, 0.1f));
    if (item == Treasure::Ghost) {
      DropItemCreator::DropGhost(pos, DrawGhostRank());
    } else {
      DropItemCreator::DropRuinCoin(pos, true, false);
    }
  }
  TryDropOreCase(pos);
}

void block_mummy::TryDropOreCase(Cell dropPos) {
  if (!TutorialManager::TutorialPlayed(TutorialName::OreTreeGetNewCase)) return;
  // Keeps only the cell, by value, and draws the open cell count when the delay ends.
  DelayedCall(0.25f, [dropPos] {
    DropItemCreator::DropOreTreeCase(dropPos,
                                     OreTreeCaseCreator::CreateOreTreeCase(DrawOpenCellCount()));
  }).Unscaled();
}

}  // namespace game
