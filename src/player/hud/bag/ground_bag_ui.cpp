/*
 * Takes in what the player picks up during a run and shows how full the bag is. On the surface
 * ores, boxes and coins skip the bag and go to the general inventory. In the ground a listener may
 * waive the slot, then the item joins the haul and PutItemInBag logs it and counts the slot. The
 * haul and the slot count are separate: batteries and waived items make them differ, so neither
 * can be derived from the other.
 */
#include "player/hud/bag/ground_bag_ui.hpp"

#include <utility>

#include "core/data/common/common_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/text/label.hpp"
#include "player/hud/bag/get_item_display.hpp"
#include "player/hud/bag/ground_bag_log.hpp"
#include "player/looks/player_eyes.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/inventory/upgrade_info.hpp"
#include "state/save/save_manager.hpp"
#include "tutorial/notices/new_discovery_manager.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

using enum getItemDisplay::GetItemType;

constexpr int kOreStatisticCap = 9'999'999;
constexpr Color kOverColor{1, 0.549f, 0, 1};

void CountOre(const OreData& ore) {
  int& count = SaveManager::saveDataStatistics->GetOre.at(ore.DataID);
  count = CappedSum(count, 1, kOreStatisticCap);
  // The count is 1 only after the first ore of its kind, as the capped sum never falls back. That
  // makes the discovery play once per kind.
  if (count == 1) NewDiscoveryManager::Entity().PlayDiscovery(ore.DataID, true);
}

void AnnounceRuinCoin() {
  TutorialManager::PlayTutorial(TutorialName::RuinCoin, 1);
  getItemDisplay::Entity().GetDisplay(RuinCoin);
}

bool AskTakeSlot(const Event<bool&>& listeners) {
  bool takeSlot = true;
  listeners.Raise(takeSlot);
  return takeSlot;
}

}  // namespace

void groundBagUI::InitSet() {
  // The warning shakes the text, so its resting place is noted here for EndWarning to restore.
  countTextOriPos_ = countText->GetNode().AnchoredPosition();
  barFill_ = barOb->Child(0);
}

void groundBagUI::EnterGround() {
  GroundUIBase::EnterGround();
  itemCountMax_ = UpgradeInfo::GetCurrentBagSize() + playerEquipInfo::Current().BagPlus;
  itemCount_ = 0;
  haul_ = {};
  maxText->SetText(std::to_string(itemCountMax_));
  UpdateCountText();
}

void groundBagUI::ExitGround() {
  GroundUIBase::ExitGround();
  EndWarning();
}

void groundBagUI::GetOre(const OreData* ore) {
  CountOre(*ore);
  getItemDisplay::Entity().GetDisplay(Ore);
  if (!inGround) return GeneralBagOre::AddOre(ore, 1);
  // Listeners run before the ore joins the haul, so bagOreCount() does not include it yet.
  const bool takeSlot = AskTakeSlot(OnGetOreListener);
  haul_.ores.push_back(ore);
  PutItemInBag(ore->oreSprite, takeSlot);
}

void groundBagUI::GetTreasureBox(BoxRank boxRank, int getYPos) {
  getItemDisplay::Entity().GetDisplay(Chest);
  if (!inGround) return GeneralBagTreasureBox::AddBox(boxRank, getYPos);
  const bool takeSlot = AskTakeSlot(OnGetBoxListener);
  haul_.boxes.push_back({boxRank, getYPos});
  PutItemInBag(CommonData::Entity().GetTreasureBoxSprite(boxRank), takeSlot);
}

void groundBagUI::GetRuinCoin() {
  AnnounceRuinCoin();
  if (!inGround) return GeneralBagRuinCoin::Add(1);
  const bool takeSlot = AskTakeSlot(OnGetRuinCoinListener);
  ++haul_.ruinCoins;
  PutItemInBag(CommonData::Entity().ruinCoinSprite, takeSlot);
}

void groundBagUI::GetRuinCoinBroken() {
  AnnounceRuinCoin();
  if (!inGround) return GeneralBagRuinCoinBroken::Add(1);
  ++haul_.brokenRuinCoins;
  PutItemInBag(CommonData::Entity().ruinCoinBrokenSprite, true);
}

void groundBagUI::GetEmptyBattery() {
  getItemDisplay::Entity().GetDisplay(EmptyBattery);
  // Nothing is added to the haul here, so the battery exists only as a log entry and a taken slot.
  if (inGround) PutItemInBag(CommonData::Entity().emptyBatterySprite, true);
}

void groundBagUI::PutItemInBag(const Sprite& sprite, bool takeSlot) {
  groundBagLog->AddLog(sprite);
  // An item without a slot still shows in the log but leaves the count, the sounds and the warning
  // alone.
  if (!takeSlot) return;
  ++itemCount_;
  UpdateCountText();
  // With room for 20, the 20th slot plays the sound; the 21st brings the tutorial and starts the
  // warning.
  if (overCount() == 0) SoundManager::PlayOneShot(itemFullSound);
  if (overCount() == 1) TutorialManager::PlayTutorial(TutorialName::Bag, 0.5f);
  if (isOver()) StartWarning();
}

void groundBagUI::DecreaseItemCount() {
  // Only the slot count falls. The haul keeps its items, and the check for zero keeps the count
  // from going negative.
  if (!inGround || itemCount_ <= 0) return;
  --itemCount_;
  UpdateCountText();
  if (!isOver()) EndWarning();
}

Haul groundBagUI::PutAwayAllItems() { return std::exchange(haul_, {}); }

void groundBagUI::UpdateCountText() {
  countText->SetText(std::to_string(itemCount_));
  // The limit is raised to at least 1 to avoid a division by zero. The scale is not capped: 15
  // items of 10 give 1.5.
  barFill_->SetScale({1, static_cast<float>(itemCount_) / std::max(itemCountMax_, 1)});
  OnChangeItemCountListener.Raise(itemCount_, itemCountMax_);
}

void groundBagUI::StartWarning() {
  // Every further item over the limit comes through here, and the running shake must not be
  // started twice.
  if (bagFullTween_) return;
  countText->SetColor(kOverColor);
  bagFullTween_ = Shake(countText, 5, 5.f).Loops(kForever);
  playerEyes->SetStatsObjsActive(game::playerEyes::EyeStats::Batu, true);
}

void groundBagUI::EndWarning() {
  if (!bagFullTween_) return;
  bagFullTween_.Kill();
  // Killing the shake can leave the text off its place, and the next shake would start from there.
  countText->GetNode().SetAnchoredPosition(countTextOriPos_);
  countText->SetColor(kWhite);
  playerEyes->SetStatsObjsActive(game::playerEyes::EyeStats::Batu, false);
}

}  // namespace game
