/*
 * Draws, credits and describes the reward of a treasure box. `For` picks a weight table by rank
 * and by the player's warp machines, `GetRewardInfo` draws types from it until `GetRewardInfo2`
 * accepts one, and the resulting `RewardInfo` then feeds `AddInBag` and the display methods.
 * Drawing reads the save but credits nothing, so the caller must pass each result to `AddInBag`
 * once. Rows are negative and fall with depth.
 */
#include "workshop/boxes/box_reward_decide.hpp"

#include <algorithm>
#include <cmath>

#include "base/shop_parts/shop_texts.hpp"
#include "base/smith/smith_level_info.hpp"
#include "core/data/common/common_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/util/enum_method.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "ground/tuning/ground_info.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/gimlo_case_info.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

using RewardInfo = boxRewardDecide::RewardInfo;
using RewardType = boxRewardDecide::RewardType;

constexpr int kFewMachines = 6;
// The depth records from which these rewards are given.
constexpr int kWarpMachineRow = -100;
constexpr int kEndOrbRow = -300;
constexpr int kRescueRow = -990;
// A machine on this row or below it makes the rescue needless.
constexpr int kNearBottomRow = -960;
constexpr int kDoubleHammerChance = 20;
constexpr float kOreImageScale = 1.4f;

// A deeper record is a smaller number: a record of -120 has reached row -100, one of -80 has not.
bool HasReached(int row) { return SaveManager::saveDataGeneral->ReachHeightRecord <= row; }

std::optional<RewardInfo> OreReward(RewardType type, const OreData* ore) {
  const int count = Random::Int(2, 4);
  // An ore the player has not yet collected is refused, which makes `GetRewardInfo` draw again.
  if (SaveManager::saveDataStatistics->GetOre.at(ore->DataID) == 0) return std::nullopt;
  return RewardInfo{type, count, ore};
}

// A case is not refused: until some enchant has been used, a `GimloCaseEnchant` draw still gives a
// case, but with `enchantActive` false. The drawn type is kept in the result.
RewardInfo CaseReward(RewardType type, int y) {
  const SaveDataStatistics& statistics = *SaveManager::saveDataStatistics;
  const auto& used = statistics.EnchantUsedStatistics;
  const bool enchantActive = type == RewardType::GimloCaseEnchant &&
                             std::find(used.begin(), used.end(), true) != used.end();
  return {.rewardType = type,
          .gimloCaseInfo = GroundInfo::Entity().GetGimloCaseByY(y, enchantActive,
                                                                statistics.CreatedGimloCount == 0)};
}

}  // namespace

percentCalcSOBox::percentCalcSOBox(const DataValue& table, bool neverRefused)
    : PercentCalcSO(table) {
  // `GetPercentIndex` is cast straight to `RewardType`, so the list needs one weight per
  // enumerator, in the enum's order.
  table["percent"].Require(std::ssize(percent) == EnumMethod::GetEnumLength<RewardType>(),
                           "needs a weight for each type of reward");
  using enum RewardType;
  // These five types give a reward whatever the save says. Without weight on one of them, a new
  // player could be refused ore, machines and orbs alike, and the loop in `GetRewardInfo` would
  // not end.
  const bool ends = std::ranges::any_of(
      std::array{Coin, GimloCase, GimloCaseEnchant, Hammer, SmithFire},
      [this](RewardType type) { return percent[static_cast<size_t>(type)] > 0; });
  table["percent"].Require(ends || neverRefused, "needs weight on a reward that is never refused");
}

// `byRank` is indexed by the number of the `BoxRank`, so the keys must keep that order.
// `goldNearBottom` is exempt from the check on weights: `For` uses it once the record is at -990
// or deeper, where the limits of -100 for warp machines and -300 for end orbs have been passed.
BoxRewardTables::BoxRewardTables(const DataValue& table)
    : byRank{percentCalcSOBox(table["brown"]), percentCalcSOBox(table["silver"]),
             percentCalcSOBox(table["gold"])},
      goldWithFewMachines(table["goldWithFewMachines"]),
      goldNearBottom(table["goldNearBottom"], true) {}

const percentCalcSOBox& BoxRewardTables::For(const StorageBoxInfo& box) const {
  // The rescue is tested first because its gold box may also meet the few-machines rule below.
  // Carried and placed machines count together: 2 and 3 make 5, which is still under 6.
  if (boxRewardDecide::JudgeGetWarp(box)) return goldNearBottom;
  const auto machines = GeneralBagWarpMachine::GetCount() +
                        std::ssize(SaveManager::saveDataGroundOther->warpMachinePosList);
  if (box.boxRank == BoxRank::Gold && machines < kFewMachines) return goldWithFewMachines;
  return byRank.at(static_cast<size_t>(box.boxRank));
}

RewardInfo boxRewardDecide::GetRewardInfo(const StorageBoxInfo& box) {
  const percentCalcSOBox& table = BoxRewardTables::Entity().For(box);
  while (true) {
    if (auto reward = GetRewardInfo2(box, table.GetPercentRewardType())) return *reward;
  }
}

std::optional<RewardInfo> boxRewardDecide::GetRewardInfo2(const StorageBoxInfo& box,
                                                          RewardType type) {
  const GroundInfo& ground = GroundInfo::Entity();
  const int y = box.getYPos;
  switch (type) {
    case RewardType::Coin: {
      const float worth = ground.GetCoinValueByYPos(y);
      // Rounded up, so that a small worth still gives a coin; a worth of 10 gives 15 to 35.
      return RewardInfo{type, static_cast<int>(std::ceil(worth * Random::Float(1.5f, 3.5f)))};
    }
    case RewardType::OreMetal:
      return OreReward(type, ground.GetOreMetalByYPos(y));
    case RewardType::OreGem:
      return OreReward(type, ground.GetOreGemByYPos(y));
    case RewardType::GimloCase:
    case RewardType::GimloCaseEnchant:
      return CaseReward(type, y);
    case RewardType::WarpMachine:
      if (!HasReached(kWarpMachineRow)) return std::nullopt;
      return RewardInfo{type, 1};
    case RewardType::Hammer:
      return RewardInfo{type, Random::Int(1, 101) <= kDoubleHammerChance ? 2 : 1};
    case RewardType::EndOrb:
      if (!HasReached(kEndOrbRow)) return std::nullopt;
      return RewardInfo{type, Random::Int(0, 4) == 0 ? 2 : 1};
    case RewardType::SmithFire:
      break;
  }
  return RewardInfo{type};
}

bool boxRewardDecide::JudgeGetWarp(const StorageBoxInfo& box) {
  // All of these must hold together. A machine at row -950 is too high up to cancel the rescue,
  // one at -970 cancels it.
  return box.boxRank == BoxRank::Gold && !GeneralBagWarpMachine::HaveMachine() &&
         !SaveManager::saveDataGeneral->alreadyShowEnding && HasReached(kRescueRow) &&
         std::ranges::none_of(StageManager::CurrentGroundOtherSaveData().warpMachinePosList,
                              [](Cell machine) { return machine.y <= kNearBottomRow; });
}

void boxRewardDecide::AddInBag(const RewardInfo& reward) {
  switch (reward.rewardType) {
    case RewardType::Coin:
      return GeneralBagCoin::AddCoin(reward.value);
    case RewardType::OreMetal:
    case RewardType::OreGem:
      return GeneralBagOre::AddOre(reward.oreData, reward.value);
    case RewardType::GimloCase:
    case RewardType::GimloCaseEnchant:
      return GeneralBagGimloCase::Add(reward.gimloCaseInfo);
    case RewardType::WarpMachine:
      return GeneralBagWarpMachine::AddMachine(reward.value);
    case RewardType::Hammer:
      return GeneralBagResmithHammer::Add(reward.value);
    case RewardType::EndOrb:
      return GeneralBagEndOrb::Add(reward.value);
    case RewardType::SmithFire:
      // This reward is a level and not an item, so its `value` of 0 plays no part.
      ++smithLevelInfo::CurrentLv();
  }
}

Sprite boxRewardDecide::GetSprite(const RewardInfo& reward) {
  const CommonData& common = CommonData::Entity();
  switch (reward.rewardType) {
    case RewardType::OreMetal:
    case RewardType::OreGem:
      return reward.oreData->oreSprite;
    case RewardType::GimloCase:
      return common.gimloCaseSprite;
    case RewardType::GimloCaseEnchant:
      return common.gimloCaseEnchantSprite;
    case RewardType::WarpMachine:
      return common.warpMachineSprite;
    case RewardType::Hammer:
      return common.resmithHammerSprite;
    case RewardType::SmithFire:
      return common.smithLvUpItemSprite;
    case RewardType::EndOrb:
      return common.endOrbSprite;
    case RewardType::Coin:
      break;
  }
  return common.coinSprite;
}

LocString boxRewardDecide::GetName(const RewardInfo& reward) {
  const auto entry = [](const char* key) { return LocString("Building_BoxOpen", key); };
  switch (reward.rewardType) {
    case RewardType::OreMetal:
    case RewardType::OreGem:
      return reward.oreData->GetLocString_Name();
    case RewardType::GimloCase:
    case RewardType::GimloCaseEnchant:
      // Both types share this rule, which looks at the case itself and not at the type drawn.
      return entry(reward.gimloCaseInfo->hasBEn ? "Reward_BonusCase" : "Case");
    case RewardType::WarpMachine:
      return entry("Reward_Warp");
    case RewardType::Hammer:
      return entry("Reward_Hammer").With("Count", reward.value);
    case RewardType::SmithFire:
      return entry("Reward_SmithLevel");
    case RewardType::EndOrb:
      return entry("Reward_EndOrb").With("Count", reward.value);
    case RewardType::Coin:
      break;
  }
  return entry("Reward_Coins").With("Count", reward.value);
}

void boxRewardDecide::SetImage(Image& image, const RewardInfo& reward) {
  // The scale is set for other rewards too, because a slot reuses its image: after an ore at 1.4,
  // a coin must go back to 1.
  image.SetSprite(GetSprite(reward)).GetNode().SetScale(reward.oreData ? kOreImageScale : 1);
}

void boxRewardDecide::SetCountText(Label& text, const RewardInfo& reward) {
  // Cases and smith fire have the value 0 and show no number; the empty text also clears the count
  // of the slot's last reward.
  text.SetText(reward.value > 0 ? CountText(reward.value) : "");
}

}  // namespace game
