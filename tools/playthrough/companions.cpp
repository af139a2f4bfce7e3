/*
 * Turns the artifacts that the bot brings home into equipped haniwas and totems. TendCompanions
 * identifies first, since the later steps choose from what that yields, and its steps walk to a
 * building only when there is something to do there. DigWithCompanions repeats outings for one
 * wanted type until its first slot is filled, then digs with both.
 */
#include "companions.hpp"

#include "core/data/totem/totem_data.hpp"
#include "digging.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/ground/cell_info.hpp"
#include "state/inventory/equip_slots.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/inventory/upgrade_info.hpp"
#include "state/items/haniwa_info.hpp"
#include "terrain.hpp"
#include "workshop/artifacts/artifact_menu.hpp"

namespace game {
namespace {

using RuinUpgrade = UpgradeInfoRuin::UpgradeTypeRuin;

constexpr auto kFirstHaniwaSlot = HaniwaSetInfo::SlotIndex::Zero;
constexpr auto kFirstTotemSlot = TotemSetInfo::SlotIndex::Zero;

void IdentifyArtifacts(Bot& bot) {
  if (!GeneralBagArtifact::NotEmpty()) return;
  bot.Visit(sites::kArtifactOpen);
  // The count before the tap is kept, so the wait ends on any drop, whether one artifact was
  // opened or a batch.
  while (const int left = GeneralBagArtifact::GetSum()) {
    bot.Touch(buildingMenu_ArtifactOpen::IsBigHaniwaMode() ? "batch/tap" : "single/tap");
    bot.Await([left] { return GeneralBagArtifact::GetSum() < left; });
    if (GeneralBagArtifact::NotEmpty()) bot.Touch("single/next");
  }
  bot.Leave();
}

void BuyHaniwaSlot(Bot& bot) {
  constexpr auto kSlot = RuinUpgrade::HaniwaSlot;
  // A second slot is of use only with a second haniwa to put in it.
  if (GeneralBagHaniwa::GetContentsSum() < 2 || UpgradeInfoRuin::IsMaxLv(kSlot)) return;
  if (!GeneralBagRuinCoin::HaveEnough(UpgradeInfoRuin::GetCurentUpgradePrice(kSlot))) return;
  bot.Visit(sites::kUpgradeRuin);
  bot.Confirm("upgrade_ruin/haniwa_slot/buy");
  bot.Leave();
  bot.journal.Milestone("first ruin upgrade");
}

void EquipHaniwas(Bot& bot) {
  for (int slot = 0; slot < UpgradeInfoRuin::GetCurrentValue(RuinUpgrade::HaniwaSlot); ++slot) {
    const HaniwaPtr present = HaniwaSetInfo::Get(HaniwaSetInfo::kSlots[slot]);
    HaniwaPtr best = present;
    for (const HaniwaPtr& haniwa : GeneralBagHaniwa::HaniwaBag()) {
      // Haniwas in other slots are passed over, so no slot robs another. Only a strictly higher
      // sum wins: a slot at 5 keeps its own against another 5 but gives way to a 7. An empty slot
      // takes the first free one and improves on it.
      if (!haniwa->IsEquipped() && (!best || haniwa->LvSum() > best->LvSum())) best = haniwa;
    }
    if (best == present) continue;
    bot.Visit(sites::kHaniwa);
    bot.Touch("to_slots");
    bot.Touch(fmt::format("sections/slot_{}", slot));
    bot.Pick(best);
    bot.Touch("haniwa_house/choose");
    bot.Leave();
  }
}

/// The hungry totem is no help to a player who does not build on it.
const TotemData* ChooseTotem() {
  const TotemDataList& totems = TotemDataList::Entity();
  const auto found = std::ranges::find_if(totems.list, [&](const TotemData* totem) {
    return GeneralBagTotem::Unlocked(totem) && totem != totems.hungryTotem;
  });
  return found == totems.list.end() ? nullptr : *found;
}

void EquipTotem(Bot& bot) {
  const TotemData* totem = ChooseTotem();
  // A totem that is already set is never exchanged.
  if (!totem || TotemSetInfo::IsSetted(kFirstTotemSlot)) return;
  bot.Visit(sites::kTotem);
  bot.Touch("totems/slot_0");
  bot.Touch(fmt::format("totems/totem_{}", totem->DataID));
  bot.Touch("totems/decide");
  bot.Leave();
}

void FetchArtifact(Bot& bot, ArtifactType type) {
  const auto wanted = [type](Cell cell) {
    if (!GeneralBagGhost::HaveGhost()) return TypeAt(cell) == BlockType::Ghost;
    return TypeAt(cell) == BlockType::Artifact &&
           ArtifactCell::GetInfoArtifactType(InfoAt(cell)) == type;
  };
  // The route is chosen anew each time: to a ghost while the player has none, then to an artifact
  // of the type. The outing ends once an artifact is in the bag or no route is left.
  GoOut(bot, DeepestRow(), [&] {
    bot.Rest();
    bot.CollectDrops();
    return GeneralBagArtifact::NotEmpty() ? std::nullopt : FindRoute(wanted);
  });
  // Identifying and equipping the find here is what lets the caller's loop end.
  TendCompanions(bot);
}

}  // namespace

void TendCompanions(Bot& bot) {
  IdentifyArtifacts(bot);
  BuyHaniwaSlot(bot);
  EquipHaniwas(bot);
  EquipTotem(bot);
}

void DigWithCompanions(Bot& bot) {
  while (!HaniwaSetInfo::IsEquipped(kFirstHaniwaSlot)) FetchArtifact(bot, ArtifactType::Haniwa);
  while (!TotemSetInfo::IsSetted(kFirstTotemSlot)) FetchArtifact(bot, ArtifactType::Totem);
  // With the record row as the limit, no plunge to deeper rows is planned.
  DigDeeper(bot, DeepestRow());
  if (playerEquipInfo::Entity().activeTotemsList.empty()) throw DriverError("The totem is idle");
  bot.journal.Milestone("dug with a haniwa and a totem");
}

}  // namespace game
