/*
 * Checks the pause menu's catalog: which cards and texts the save uncovers, and how a link
 * elsewhere in the game lands on the right card. Tests set what has been met, open a page through
 * the menu or a CatalogJumps call, and read the cards by path. Back presses unwind one level at a
 * time from a page opened by hand, whereas a jump made from the game returns there in one press.
 * The clock's time scale, 0 while the catalog is open and 1 afterwards, shows whether the game
 * runs again.
 */
#include <gmock/gmock.h>

#include "board/catalog/catalog_page.hpp"
#include "board/catalog/enchant_page.hpp"
#include "board/catalog/ore_group_page.hpp"
#include "core/data/bless/ore_bless_data.hpp"
#include "core/data/enchant/enchant_data.hpp"
#include "core/data/haniwa/haniwa_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "core/links/catalog_links.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/scroll_view.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/board_steps.hpp"
#include "support/game/catalog_samples.hpp"
#include "support/game/equip_samples.hpp"
#include "support/game/game_test.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

using testing::HasSubstr;

class CatalogTest : public GameTest {
 protected:
  // Cards are numbered from 0 while ore and blessing ids start at 1, so ore 2 is card 1. Enchants
  // and totems use their number unchanged.
  static std::string Card(const std::string& page, int index) {
    return "catalog/" + page + "/card_" + std::to_string(index);
  }

  bool IsCovered(const std::string& page, int index) const {
    return Find<dicSlot>(Card(page, index)).coverOb->IsActive();
  }

  // Lets three frames pass for the list to scroll, then allows a difference of 1 between the
  // card's centre and the list's.
  void ExpectInTheMiddle(const std::string& page, int index) {
    Step(3);
    EXPECT_NEAR(Find(Card(page, index)).WorldRect().Centre().y,
                Find("catalog/" + page + "/list").WorldRect().Centre().y, 1);
  }

  void ExpectOneBackPressResumesTheGame() {
    EXPECT_EQ(Clock::TimeScale(), 0);
    Tap("pause/back");
    EXPECT_TRUE(Hidden("pause/contents"));
    EXPECT_EQ(Clock::TimeScale(), 1);
  }

  // Needs an open page: the back press returns to the catalog's buttons, and one of those opens
  // the next page.
  void TurnTo(const std::string& page) {
    PressPauseBack(*this);
    Tap("catalog/open_" + page);
  }
};

TEST_F(CatalogTest, CardsAndPagesUncoverAsThingsAreMet) {
  StartPastTutorials([] {
    EquipGimlo(9999, 0);
    SaveManager::saveDataStatistics->GetOre[2] = 0;
    TutorialManager::TutorialPlayed(TutorialName::EnchantGroup) = false;
  });
  OpenPauseMenu(*this, "catalog");
  // Taps on locked pages must do nothing, so the buttons are still there afterwards.
  for (const char* locked : {"groups", "parts", "totems"}) Tap(std::string("open_") + locked);
  EXPECT_TRUE(Shown("catalog/buttons"));
  Tap("catalog/open_ores");
  EXPECT_EQ(Text(Card("ores", 0) + "/as_ore/name"), "Copper");
  EXPECT_TRUE(IsCovered("ores", 1));
  EXPECT_TRUE(Hidden("ores/switch"));
  TurnTo("blocks");
  EXPECT_TRUE(IsCovered("blocks", 0));
  PressPauseBack(*this);
  PressPauseBack(*this);

  DigDown(1);
  Go(Direction::Up, 1);
  SaveManager::saveDataStatistics->GetOre[2] = 1;
  SaveManager::saveDataRuin->GetHaniwaHead[0] = 1;
  SaveManager::saveDataRuin->totemCounts[0] = 1;
  SaveManager::saveDataGeneral->amuletUnlocked = true;
  Wait(1);
  OpenPauseMenu(*this, "catalog", "blocks");
  EXPECT_EQ(Text(Card("blocks", 0) + "/broken/value"), "×1");
  EXPECT_TRUE(IsCovered("blocks", 1));
  TurnTo("parts");
  // Body cards come before head cards, so head 0 sits right after the last body. Body 0 is still
  // covered because just a head was recorded.
  EXPECT_TRUE(IsCovered("parts", 0));
  EXPECT_EQ(Text(Card("parts", HaniwaBodyDataList::Entity().DataSum()) + "/name"), "Rabbit head");
  TurnTo("totems");
  EXPECT_EQ(Text(Card("totems", 0) + "/enchant"), "???");

  TurnTo("ores");
  EXPECT_TRUE(CanTap(Card("ores", 0))) << "the list makes room for the mode bar";
  Tap("ores/switch");
  EXPECT_TRUE(Shown(Card("ores", 1) + "/silhouette")) << "blessings are still locked";
  Tap("ores/switch");
  EXPECT_EQ(Text(Card("ores", 1) + "/as_ore/name"), "Amber");
}

TEST_F(CatalogTest, ABlessingWhoseTargetIsUnknownHidesItsTargetEffectAndSteps) {
  const OreBlessData* hidden = BlessingOf("MoveSpeedUp");
  StartPastTutorials([hidden] {
    MeetEverything();
    // Has to follow MeetEverything, which would otherwise mark this enchant as met again.
    SaveManager::saveDataStatistics->EnchantUsedStatistics[hidden->enchantData->DataID] = false;
  });
  OpenPauseMenu(*this, "catalog", "ores");
  Tap("ores/switch");
  const std::string card = Card("ores", hidden->DataID - 1);
  EXPECT_EQ(Text(card + "/target"), "Lv 0 : ???");
  EXPECT_EQ(Text(card + "/effect"), "????");
  EXPECT_EQ(Find<Label>(card + "/interval").Text(), "");
  const std::string known = Card("ores", BlessingOf("DigSpeedUp")->DataID - 1);
  EXPECT_THAT(Text(known + "/interval"), testing::StartsWith("Starts at "));
}

TEST_F(CatalogTest, AnEnchantHidesGroupsNotYetFoundAndAGroupShowsItsOresInOrder) {
  StartPastTutorials([] {
    MeetEverything();
    auto& got = SaveManager::saveDataStatistics->GetOre;
    for (const OreData* ore : OreDataList::Entity().Real()) {
      // Zeroing every ore of this group makes the group itself unknown, while Iron, zeroed alone
      // below, just drops out of a group that stays known.
      if (ore->oreGroup->DataLabel == "Vein") got[ore->DataID] = 0;
    }
    got[OreDataList::Entity().Find("Iron")->DataID] = 0;
  });
  OpenPauseMenu(*this, "catalog", "enchants");
  EXPECT_EQ(Text(Card("enchants", Enchant("DigPowerUp").id) + "/groups"), "(Might) (？？？？)");

  TurnTo("groups");
  std::vector<std::string> shown;
  // Disabled images are passed over and the rest are compared in order, without Iron, whose count
  // was set to 0.
  for (const Ref<Image>& image : Find<dicOreGroupSlot>(Card("groups", 0)).oreImages) {
    if (image->IsEnabled()) shown.push_back(image->GetSprite().Name());
  }
  std::vector<std::string> expected;
  for (const char* name : {"Copper", "Tungsten", "Adamant", "Orichalcum"})
    expected.push_back(OreDataList::Entity().Find(name)->oreSprite.Name());
  EXPECT_EQ(shown, expected);
}

TEST_F(CatalogTest, AGroupsEnchantLeadsToItsCardAndBackReturnsStepByStep) {
  StartPastTutorials(MeetEverything);
  const auto& enchants = OreGroupDataList::Get(0)->enchantDatas;
  SaveManager::saveDataStatistics->EnchantUsedStatistics[enchants[1]->DataID] = false;
  OpenPauseMenu(*this, "catalog", "groups");
  const std::string group = Card("groups", 0);
  Tap(group + "/arrow");
  // Comes while the card is still unfolding from the arrow's tap, and must not fold it again.
  Tap(group + "/portrait");
  Wait(0.4f);
  Tap(group + "/line[1]");
  EXPECT_TRUE(Shown(group + "/line[0]")) << "neither the second tap nor a covered line acts";

  Tap(group + "/line[0]");
  const std::string card = Card("enchants", enchants[0]->DataID);
  Step(3);
  EXPECT_TRUE(Shown(card + "/detail"));
  EXPECT_THAT(Text(card + "/groups"), HasSubstr("(Might)"));
  Tap(card);
  Tap(card);
  Wait(0.4f);
  EXPECT_EQ(Find(card).Size(), dicEnchantSlot::kFoldedSize) << "a tap while it folds does nothing";
  EXPECT_TRUE(Hidden(card + "/detail"));

  // Three presses retrace the way: the unfolded group, the catalog's buttons, then the running
  // game.
  PressPauseBack(*this);
  EXPECT_TRUE(Shown(group + "/line[0]"));
  PressPauseBack(*this);
  EXPECT_TRUE(Shown("catalog/buttons"));
  PressPauseBack(*this);
  EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(CatalogTest, ANameInAListJumpsOnceItsRowIsChosenAndBackReturnsToTheList) {
  StartPastTutorials([] {
    MeetEverything();
    EquipGimlo(500, 1, {{14, 1}});
    EquipGimlo(5, 1);
  });
  EnterBuilding(sites::kEquip);
  TapWhenReady("equip/sets/slot_0");
  Wait(0.5f);
  Node* row = nullptr;
  for (Node* text : UnhiddenNodesAt("item_list/enchants")) {
    // The row is found by which label carries a link for enchant 14, so the test does not depend
    // on the list's order.
    if (text->Require<Label>().LinkPosition("14")) row = text->Parent();
  }
  ASSERT_TRUE(row);
  // The first tap on the name just selects the row; the same tap on a selected row follows the
  // link.
  TapLink(*row->Find("enchants"), "14");
  EXPECT_TRUE(row->Find("selected")->IsActive());
  EXPECT_TRUE(Hidden("pause/contents"));

  Wait(0.5f);
  TapLink(*row->Find("enchants"), "14");
  ExpectInTheMiddle("enchants", 14);
  ExpectOneBackPressResumesTheGame();
  EXPECT_TRUE(row->Find("selected")->IsShown());
}

TEST_F(CatalogTest, ABlessingsNameAtTheOreTreeOpensItsCardAndBackReturnsToTheTree) {
  StartPastTutorials(MeetEverything);
  EnterBuilding(sites::kOreTree);
  TapWhenReady("ore_tree/open_devote");
  TapWhenReady("devote/list/ore_6");
  Wait(0.5f);
  TapLink("devote/detail/target", "6");
  ExpectInTheMiddle("ores", 5);
  EXPECT_TRUE(Shown(Card("ores", 5) + "/as_blessing"));
  ExpectOneBackPressResumesTheGame();
  EXPECT_TRUE(CanTap("devote/detail/target"));
}

TEST_F(CatalogTest, EveryJumpCentresItsCardAndABadOneDoesNothing) {
  StartPastTutorials(MeetEverything);
  const CatalogJumps& jumps = CatalogJumps::Current();
  // One past the last totem, as they are numbered from 0, and then an enchant of -1: neither may
  // open the menu.
  jumps.OpenTotemDic(TotemDataList::Entity().DataSum());
  jumps.OpenEnchantDic(-1, {});
  EXPECT_TRUE(Hidden("pause/contents"));

  jumps.OpenHaniwaDic(HaniwaHeadDataList::Get(3));
  ExpectInTheMiddle("parts", HaniwaBodyDataList::Entity().DataSum() + 3);
  ExpectOneBackPressResumesTheGame();
  jumps.OpenTotemDic(12);
  ExpectInTheMiddle("totems", 12);
  ExpectOneBackPressResumesTheGame();

  const OreBlessData* bless = BlessingOf("MoveSpeedUp");
  const std::string effect = Card("ores", bless->DataID - 1) + "/effect";
  // The second argument opens the page with full-set figures, so the effect starts at +7 and the
  // tap on the switch brings it down to +5.
  jumps.OpenOreBlessDic(OreBlessDataList::Get(20), true);
  ExpectInTheMiddle("ores", 19);
  EXPECT_THAT(Text(effect), HasSubstr("+7"));
  Tap("ores/full_set");
  EXPECT_THAT(Text(effect), HasSubstr("+5"));
  // The page stays open across the change, so its texts have to be renewed in place.
  SetLanguage(Locale::Japanese());
  EXPECT_THAT(Text(effect), HasSubstr("移動"));
  ExpectOneBackPressResumesTheGame();

  // On a screen that holds the whole list there is nothing to scroll.
  SetScreenHeight(12000);
  // Centring card 20 would normally call for an offset, but with the whole list in view it has to
  // stay at 0.
  jumps.OpenTotemDic(20);
  Step(3);
  EXPECT_EQ(Find<ScrollView>("totems/list").content->AnchoredPosition().y, 0);
}

TEST_F(CatalogTest, EveryCardsTextsFitInBothLanguages) {
  StartPastTutorials(MeetEverything);
  OpenPauseMenu(*this, "catalog");
  for (const Locale locale : Locale::Available()) {
    SetLanguage(locale);
    for (const std::string page : {"ores", "blocks", "enchants", "groups", "parts", "totems"}) {
      Tap("catalog/open_" + page);
      std::vector<Label*> labels;
      // Gathers the labels below the list for this page alone. Going back to the buttons
      // afterwards lets the next page open by the same kind of tap.
      Find("catalog/" + page + "/list").CollectBelow(labels);
      for (const Label* label : labels)
        EXPECT_FALSE(label->Overflows()) << label->GetNode().Path() << ": " << label->Text();
      PressPauseBack(*this);
    }
  }
}

}  // namespace
}  // namespace game
