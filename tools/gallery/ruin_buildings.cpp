/*
 * Plays scripted walks through the ruin-side buildings, from totems and grave to presets,
 * artifacts and the haniwa house, and takes named shots on the way. Each GalleryScenario is a
 * file-scope constant built from a name and a lambda, and the lambda holds the whole script. A
 * script first starts the game past the tutorials, mostly with a setup that writes items and
 * levels into the save, then enters a building and works its screens through UI paths. Each step
 * relies on the screen the step before it left open, so steps can't be reordered freely. What the
 * shots show depends on the seeded items.
 */
#include "base/buildings/building_sites.hpp"
#include "core/data/haniwa/haniwa_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "gallery.hpp"
#include "state/inventory/equip_slots.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/inventory/upgrade_info.hpp"
#include "state/items/artifact_info.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/equip_samples.hpp"
#include "support/game/ruin_samples.hpp"
#include "support/game/sample_items.hpp"

namespace game {
namespace {

void GiveTotems() {
  // The count is 1 plus the remainder of seven times the ID by 34, so it stays within 1 to 34 and
  // differs between neighbours: ID 2 gets 1 + 14 = 15, ID 5 gets 1 + 35 % 34 = 2.
  for (const TotemData* totem : TotemDataList::Entity().list)
    GeneralBagTotem::Add(totem, 1 + totem->DataID * 7 % 34);
}

// Opens the item list from the given area, selects the first entry and confirms it. The caller has
// no say in which item that is: it follows from the order of the list at that moment.
void Pick(Gallery& gallery, const char* area) {
  gallery.TapWhenReady(area);
  gallery.TapWhenReady("item_list/slot_0");
  gallery.Tap("haniwa_house/choose");
}

const GalleryScenario kTotems("totems", [](Gallery& gallery) {
  gallery.StartPastTutorials([] {
    GiveTotems();
    EquipTotems({TotemDataList::Get(2)});
    GiveArtifacts(ArtifactType::Haniwa, 3);
    // CurrentLv hands back something assignable, so the level is written directly, with no
    // purchase, before the building is entered.
    UpgradeInfoRuin::CurrentLv(UpgradeInfoRuin::UpgradeTypeRuin::TotemSlot) = 1;
  });
  gallery.EnterBuilding(sites::kTotem);
  gallery.Shot("slots");
  gallery.Tap("totems/slot_1");
  gallery.TapWhenReady("totems/totem_4");
  gallery.Wait(0.3f);
  gallery.Shot("change");
  gallery.Tap("totems/decide");
  gallery.LeaveBuilding();
  // The pole is shot from outdoors, so the building has to be left before the walk to the haniwa
  // column.
  gallery.WalkToColumn(sites::kHaniwa.column);
  gallery.Wait(1);
  gallery.Shot("pole");
});

const GalleryScenario kGrave("big_grave", [](Gallery& gallery) {
  gallery.StartPastTutorials();
  gallery.Wait(1);
  gallery.EnterBuilding(sites::kBigGrave);
  gallery.Hold("big_grave/watch", 1.2f);
  // An equality test, not a minimum: it relies on the bag starting without ghosts and on the hold
  // bringing kGhostRankCount of them in total.
  gallery.WaitUntil([] { return GeneralBagGhost::GetSum() == kGhostRankCount; });
  gallery.DismissNotices();
  gallery.Wait(1);
  gallery.Shot("ghosts");
  gallery.EnterBuilding(sites::kBigGrave);
  gallery.Shot("used_up");
});

const GalleryScenario kPresets("presets", [](Gallery& gallery) {
  gallery.StartPastTutorials();
  StockBagWithSamples();
  EquipTotems({TotemDataList::Get(2), TotemDataList::Get(7)});
  // The bag must be stocked before this point, because the amulet and the tree case are fetched
  // from it by index 0. The haniwa comes straight from GiveHaniwa instead.
  HaniwaSetInfo::Equip(HaniwaSetInfo::SlotIndex::Zero, GiveHaniwa(3, 5));
  AmuletSetInfo::Equip(GeneralBagAmulet::GetInfo(0));
  OreTreeCaseSetInfo::Equip(GeneralBagOreTreeCase::GetCase(0));
  gallery.EnterBuilding(sites::kMyset);
  gallery.Tap("presets/card_1/register");
  gallery.Wait(0.5f);
  gallery.Hold("register_window/decide", 1.2f);
  gallery.Wait(0.5f);
  gallery.Shot("cards");
  // card_1 was registered just above, so this second opening shows the window for a card already
  // in use. It is closed without deciding, which leaves the card as it was for the "use" step.
  gallery.Tap("presets/card_1/register");
  gallery.Wait(0.5f);
  gallery.Shot("register");
  gallery.Tap("register_window/close");
  gallery.TapWhenReady("presets/card_1/use");
  gallery.Wait(0.5f);
  gallery.Shot("use");
});

const GalleryScenario kArtifacts("artifacts", [](Gallery& gallery) {
  gallery.StartPastTutorials([] {
    UseEveryEnchant();
    SaveManager::saveDataRuin->ruinClearCounts[0] = 6;
    // One haniwa artifact here and two totem artifacts below make three, one for each of the three
    // scripted openings, so the final visit finds none.
    GeneralBagArtifact::Add(std::make_shared<ArtifactInfo>(ArtifactType::Haniwa, GhostRank::Two, 24,
                                                           HaniwaHeadDataList::Get(8)));
    GiveArtifacts(ArtifactType::Totem, 2, GhostRank::Two, 60);
    GeneralBagTotem::Add(TotemDataList::Get(0), 28);
  });
  gallery.WarpTo({sites::kArtifactOpen.column, 0});
  gallery.Wait(1.5f);
  gallery.Shot("pile");
  gallery.EnterBuilding(sites::kArtifactOpen);
  gallery.Shot("waiting");
  // The numbers must be queued before the tap that draws them. With the draws fixed, the opening
  // gives the result its shot is named after instead of a different one on each run.
  Random::ScriptInts({100});
  gallery.Tap("single/tap");
  gallery.Wait(5);
  gallery.Shot("haniwa");
  gallery.TapWhenReady("single/next");
  Random::ScriptInts({3});
  gallery.TapWhenReady("single/tap");
  gallery.Wait(5);
  gallery.Shot("new_totem");
  gallery.TapWhenReady("single/next");
  Random::ScriptInts({0, 0});
  gallery.TapWhenReady("single/tap");
  gallery.Wait(6.5f);
  gallery.Shot("surplus");
  gallery.LeaveBuilding();
  gallery.EnterBuilding(sites::kArtifactOpen);
  gallery.Shot("none");
});

const GalleryScenario kBatch("artifacts_batch", [](Gallery& gallery) {
  gallery.StartPastTutorials([] {
    UseEveryEnchant();
    // IDs 0 to 17 get 29 totems each, ahead of a batch of 4 + 22 = 26 artifacts that a single tap
    // opens.
    for (int id = 0; id < 18; ++id) GeneralBagTotem::Add(TotemDataList::Get(id), 29);
    GiveArtifacts(ArtifactType::Haniwa, 4, GhostRank::Two, 32);
    GiveArtifacts(ArtifactType::Totem, 22, GhostRank::Two, 32);
  });
  gallery.EnterBuilding(sites::kArtifactOpen);
  gallery.Shot("heaps");
  gallery.Tap("batch/tap");
  gallery.Wait(8.9f);
  gallery.Shot("haniwa");
  // The end of the batch is recognised by the back button appearing, not by a fixed pause as for
  // the haniwa shot before it.
  gallery.WaitUntilShown("menus/back", 40);
  gallery.Wait(0.5f);
  gallery.Shot("totems");
});

const GalleryScenario kHaniwa("haniwa_house", [](Gallery& gallery) {
  gallery.StartPastTutorials([] {
    UseEveryEnchant();
    GeneralBagRuinCoin::Add(240);
    for (const int body : {4, 6, 6, 6}) GiveHaniwa(4, body);
    GiveHaniwa(4, 6, Enchant("DigPowerUp", 2));
  });
  gallery.EnterBuilding(sites::kHaniwa);
  gallery.Shot("locked");
  gallery.LeaveBuilding();
  // Done between two visits: the first shows the house while it is still locked, the second shows
  // it with the upgrades in place.
  BuyEveryRuinUpgrade();
  // Has to follow BuyEveryRuinUpgrade, so that 1 is the level that stands whatever that call has
  // written.
  UpgradeInfoRuin::CurrentLv(UpgradeInfoRuin::UpgradeTypeRuin::EnhanceHaniwa) = 1;
  gallery.EnterBuilding(sites::kHaniwa);
  gallery.Shot("start");
  gallery.Tap("to_slots");
  Pick(gallery, "sections/slot_0");
  gallery.Shot("slots");
  gallery.Tap("menus/back");

  gallery.TapWhenReady("to_fusion");
  gallery.Shot("fusion_empty");
  Pick(gallery, "fusion/target");
  Pick(gallery, "fusion/material_0");
  // Pick isn't used for this slot because the "materials" shot needs the list still open with an
  // entry selected, before the choice is confirmed.
  gallery.TapWhenReady("fusion/material_1");
  gallery.TapWhenReady("item_list/slot_0");
  gallery.Shot("materials");
  gallery.Tap("haniwa_house/choose");
  gallery.Shot("fusion");
  gallery.Hold("fusion/fuse", 1.1f);
  gallery.Wait(2.3f);
  gallery.Shot("fusing");
  gallery.WaitUntil([&] { return gallery.CanTap("fusion/window/close"); });
  gallery.Wait(0.4f);
  gallery.Shot("fused");
  gallery.Tap("fusion/window/close");
  gallery.Wait(0.4f);
  gallery.Shot("at_limit");
  gallery.TapWhenReady("menus/back");

  gallery.TapWhenReady("to_coin_smith");
  Pick(gallery, "coin_smith/target");
  gallery.Hold("coin_smith/reroll", 1.1f);
  gallery.Wait(2.5f);
  gallery.Shot("coin_smith");
});

}  // namespace
}  // namespace game
