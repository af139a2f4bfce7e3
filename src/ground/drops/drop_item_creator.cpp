/*
 * Turns each kind of reward into an icon flight with a callback that credits it on landing. The
 * static methods take a free icon from the scene entity's pool, choose the picture and timing, and
 * pass the callback on. Events for ores, boxes and ruin coins are raised at takeoff, so their
 * listeners run before the item has been credited. Curses are also booked in the save at takeoff
 * and taken off that account when they land.
 */
#include "ground/drops/drop_item_creator.hpp"

#include "core/data/common/common_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "ground/drops/drop_item.hpp"
#include "player/hud/bag/get_item_display.hpp"
#include "player/hud/bag/ground_bag_ui.hpp"
#include "player/hud/battery/ground_battery_ui.hpp"
#include "player/hud/coins/ground_coin_ui.hpp"
#include "player/hud/coins/ground_key_ui.hpp"
#include "state/inventory/general_bag_curse.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/amulet_info.hpp"
#include "state/save/save_manager.hpp"
#include "tutorial/notices/get_amulet_manager.hpp"
#include "tutorial/notices/get_ore_tree_case_manager.hpp"

namespace game {
namespace {

using ItemType = getItemDisplay::GetItemType;

// Gives a wait of 0.2 to 0.3 seconds, where the default gives 0.4 to 0.6.
constexpr float kShortIdle = 0.2f;

const CommonData& Looks() { return CommonData::Entity(); }

/// Books a curse as in flight and returns what its arrival does.
Action StoreCurse(int count) {
  // Runs when the callback is made, not when it is called, so StoreCurse must be used once per
  // icon launched.
  SaveManager::saveDataGroundOtherRuin->storedCurse += count;
  return [count] {
    getItemDisplay::Entity().GetDisplay(ItemType::RuinCurse);
    GeneralBagCurse::AddEXP(count);
    int& stored = SaveManager::saveDataGroundOtherRuin->storedCurse;
    // The floor at zero covers a stored count that has been lowered while the icon was in the air.
    stored = std::max(0, stored - count);
  };
}

}  // namespace

void DropItemCreator::OnCreate() {
  SceneEntity::OnCreate();
  // The static drop methods draw on this pool, so they need the entity to have been created first.
  pool_ = {itemTemplate, GetNode()};
}

dropItem& DropItemCreator::FreeIcon() { return Entity().pool_.GetEntity(); }

// An icon becomes usable only after its callback has run, so an item still counts as in flight
// until it is credited.
int DropItemCreator::InFlight() {
  return static_cast<int>(std::ranges::count_if(
      Entity().pool_.EntityList(), [](const Ref<dropItem>& icon) { return !icon->Usable(); }));
}

void DropItemCreator::DropOre(Cell pos, const OreData* oreData) {
  // The callback keeps the bare pointer, so the ore data must outlive the flight.
  FreeIcon().PlayDropAnim(oreData->oreSprite, pos,
                          [oreData] { groundBagUI::Entity().GetOre(oreData); });
  OnDropOre.Raise();
}

void DropItemCreator::DropBox(Cell pos, BoxRank boxRank) {
  // Rank and cell are captured by value because the callback runs long after this call has
  // returned. The bag also receives the row the box came from.
  FreeIcon().PlayDropAnim(Looks().GetTreasureBoxSprite(boxRank), pos,
                          [=] { groundBagUI::Entity().GetTreasureBox(boxRank, pos.y); });
  OnDropBox.Raise(boxRank);
}

void DropItemCreator::DropCoin(Cell pos, float coinValue) {
  FreeIcon().PlayDropAnim(Looks().coinSprite, pos,
                          [coinValue] { groundCoinUI::Entity().GetCoin(coinValue); });
}

void DropItemCreator::DropGasorb(Cell pos) {
  FreeIcon().PlayDropAnim(
      Looks().gasOrbSprite, pos, [] { groundBatteryUI::Entity().GetGasOrb(); }, kShortIdle);
}

void DropItemCreator::DropBoxKey(Cell pos) {
  FreeIcon().PlayDropAnim(Looks().keySprite, pos, [] { groundKeyUI::Entity().GetKey(); });
}

void DropItemCreator::DropEmptyBattery(Cell pos) {
  FreeIcon().PlayDropAnim(Looks().emptyBatterySprite, pos,
                          [] { groundBagUI::Entity().GetEmptyBattery(); });
}

void DropItemCreator::DropRuinCoin(Cell pos, bool triggerRichEnchant, bool fromBlock) {
  FreeIcon().PlayDropAnim(Looks().ruinCoinSprite, pos, [] { groundBagUI::Entity().GetRuinCoin(); });
  // The first coin's icon is already marked as taken here, so a listener that drops more coins at
  // once gets other icons.
  if (triggerRichEnchant) OnDropRuinCoinCheckRichListener.Raise(pos, fromBlock);
}

void DropItemCreator::DropRuinCoinBroken(Cell pos) {
  FreeIcon().PlayDropAnim(Looks().ruinCoinBrokenSprite, pos,
                          [] { groundBagUI::Entity().GetRuinCoinBroken(); });
}

void DropItemCreator::DropRuinCurse(Cell pos) {
  FreeIcon().PlayDropAnim(Entity().ruinCurseSprite, pos, StoreCurse(1));
}

void DropItemCreator::DropBigRuinCurse(Cell pos, int count) {
  // One icon carries the whole count. With no idle time and no hop, it shrinks to its resting size
  // and sets off at once.
  FreeIcon().PlayDropAnim(Entity().ruinCurseSprite, pos, StoreCurse(count), 0, false);
}

void DropItemCreator::DropRuinHoly(Cell pos) {
  // Nothing is booked in the save for a holy item; its effect lies wholly in this callback.
  FreeIcon().PlayDropAnim(Entity().ruinHolySprite, pos, [] {
    getItemDisplay::Entity().GetDisplay(ItemType::RuinHoly);
    GeneralBagCurse::LoseEXP(1);
  });
}

void DropItemCreator::DropGhost(Cell pos, GhostRank ghostRank) {
  const auto join = [ghostRank] {
    GeneralBagGhost::Add(ghostRank);
    getItemDisplay::Entity().GetDisplay(ItemType::Ghost, Looks().GetGhostData(ghostRank).color);
  };
  FreeIcon().PlayDropAnim(Looks().GetGhostData(ghostRank).itemSprite, pos, join, kShortIdle, false);
}

void DropItemCreator::DropOreTreeCase(Cell pos, OreTreeCasePtr caseInfo) {
  // The callback takes over the case and holds it until the icon lands.
  FreeIcon().PlayDropAnim(Looks().oreTreeDropCase, pos, [caseInfo = std::move(caseInfo)] {
    getItemDisplay::Entity().GetDisplay(ItemType::OreTreeCase);
    GetOreTreeCaseManager::Entity().PlayGetOreTreeCase(caseInfo);
  });
}

void DropItemCreator::DropAmulet(Cell pos, AmuletPtr amuletInfo) {
  // The pointer is copied into the callback, not moved: the same call also dereferences it, and
  // the order in which arguments are evaluated is not fixed.
  FreeIcon().PlayDropAmulet(*amuletInfo, pos, [amuletInfo] {
    getItemDisplay::Entity().GetDisplay(ItemType::Amulet, amuletInfo->AmuletColor());
    GetAmuletManager::Entity().PlayGetAmulet(amuletInfo);
  });
}

}  // namespace game
