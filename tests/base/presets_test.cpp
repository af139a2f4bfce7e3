/*
 * Takes one preset through its whole life: the worn equipment is saved on a card, everything is
 * then changed, and using the card must bring it back. Loadout is the common form for comparing,
 * read either from what is worn or from a stored set. The steps build on each other, since the
 * card can be used only between registering and deleting.
 */
#include <gtest/gtest.h>

#include "base/buildings/building_sites.hpp"
#include "base/equip/equip_grid.hpp"
#include "base/presets/loadout.hpp"
#include "core/buttons/custom_button.hpp"
#include "core/data/totem/totem_data.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/inventory/myset_manager.hpp"
#include "state/items/gimlo_info.hpp"
#include "state/items/haniwa_info.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/equip_samples.hpp"
#include "support/game/game_test.hpp"
#include "support/game/sample_items.hpp"

namespace game {
namespace {

using PresetsTest = GameTest;

// Joins the five parts into one value, so a single comparison covers them. The set's name is not
// among them.
auto Items(const Loadout& l) {
  return std::tuple(l.gimlos, l.haniwas, l.totems, l.oreTreeCase, l.amulet);
}

TEST_F(PresetsTest, APresetIsSavedUnderItsNamePutBackOnAndDeleted) {
  // Text that looks like markup and a placeholder has to be stored and shown letter by letter. The
  // emoji typed after it is dropped.
  const std::string name = "<u>{Name}}";
  const auto usable = [&] { return Find<CustomButton>("presets/card_1/use").Interactable(); };
  StartPastTutorials([] { SaveManager::saveDataGeneral->oreTreeUnlocked = true; });
  StockBagWithSamples();
  EquipTotems({TotemDataList::Get(4)});
  const Loadout saved = Loadout::Current();

  EnterBuilding(sites::kMyset);
  Tap("presets/tab_1");
  EXPECT_FALSE(usable());
  Tap("presets/card_1/register");
  Wait(0.4f);
  EXPECT_TRUE(Hidden("register_window/delete"));
  Type("register_window/name", name + "😀");
  Hold("register_window/decide", 1.1f);
  // Card 1 of tab 1 is set 5.
  EXPECT_EQ(MysetManager::GetMySet(5).setName, name);
  EXPECT_EQ(Text("presets/card_1/name"), name);

  const GimloPtr other = GeneralBagGimlo::Get(2);
  const HaniwaPtr extra = GeneralBagHaniwa::Get(1);
  // From here the worn items are changed in several ways: another main gimlo, the saved one moved
  // to the second set, an extra haniwa, one more totem and no amulet. Using the preset must also
  // take off what does not belong to it.
  EquipCell().Equip(other);
  EquipCell{EquipNumber::One, EquipIndex::Zero}.Equip(saved.gimlos[0]);
  HaniwaSetInfo::Equip(HaniwaSetInfo::SlotIndex::One, extra);
  GeneralBagHaniwa::Delete(GeneralBagHaniwa::Get(0));
  EquipTotems({TotemDataList::Get(1), TotemDataList::Get(4)});
  AmuletSetInfo::Unequip();

  TapWhenReady("presets/card_1/use");
  Wait(0.4f);
  EXPECT_TRUE(ShowsText(name + "\"?"));
  Hold("use_window/decide", 1.1f);
  EXPECT_EQ(Items(Loadout::Current()), Items(saved));
  EXPECT_FALSE(other->IsEquiped());
  EXPECT_FALSE(extra->IsEquipped());
  // Totem 1 was put on before totem 4, so 4 at the front shows that the active list was rebuilt
  // too.
  EXPECT_EQ(playerEquipInfo::Entity().activeTotemsList.front(), TotemDataList::Get(4));

  TapWhenReady("presets/card_1/register");
  Wait(0.4f);
  Hold("register_window/delete", 1.1f);
  EXPECT_FALSE(usable());
  // Deleting empties the set's contents, which then equal a fresh Loadout, but the card keeps its
  // name.
  EXPECT_EQ(Items(Loadout::Of(MysetManager::GetMySet(5))), Items(Loadout()));
  EXPECT_EQ(Text("presets/card_1/name"), name);
}

}  // namespace
}  // namespace game
