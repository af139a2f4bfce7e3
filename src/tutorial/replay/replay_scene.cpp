/*
 * Builds the pause page for watching tutorials again. BuildReplayPage gives the page its ordered
 * names and a scrolling column, and BuildEntry is the template for one slot. An entry starts with
 * its title hidden and its cover on; replayTutorialSlot::JudgeOpen swaps the two once the tutorial
 * has been played.
 */
#include "tutorial/replay/replay_scene.hpp"

#include "core/kit/buttons.hpp"
#include "core/kit/controls.hpp"
#include "core/pause/pause_scene.hpp"
#include "core/widgets/manual_layout.hpp"
#include "tutorial/replay/replay_list.hpp"
#include "tutorial/window/tutorial_window.hpp"

namespace game {
namespace {

using namespace kit;

constexpr int kGap = 12;

/// By feature, in about the order in which a player meets them.
std::vector<TutorialName> InPlayOrder() {
  using enum TutorialName;
  // clang-format off
  return {
      Start, LontPressMove, UseEnergy, Bag, HealBlock, CriticalHit, EnterBuilding,
      GameFlowGoToSmith, GameFlowEquip, EquipSubSlot, SwitchEquip, OreShop, Upgrade,
      WhatIsSecretUpgrade, ItemWarpMachine, GroundMake, TimeAttack,

      GimloSmithSelectGimloCase, GimloSmithSetOre, SetOreReverseTap, SmithDecideAtk,
      GimloStatsDisplay, GimloSubStatsMark, GimloSmithEnchant, EnchantGroup, EnchantDuplicate,
      GimloSmithEnchantedGimloCase, GimloSmithEnchantedGimloCaseNew, SmithLv, OreToGimloCase,
      RecycleGimloCase, ReinforceEnchant, CombineEnchant, AlchemyOre,

      AmuletFirstIntro, AmuletGetNew, AmuletSelectCase, AmuletSetOre, AmuletRotateOre,
      SetOreRotateTap, AmuletStatsGrid, AmuletHelpChip, AmuletNewHelpSystem, AmuletOverMinus,
      AmuletManySetBonus, AmuletFullSet, AmuletGoDic, AmuletOreMat, AmuletCurse, AmuletTotemEffect,

      OreTreeFirstIntro, OreTreeDevoteOre, OreTreeGetNewCase, OreTreeSelectCase, OreTreeSetOre,
      OreTreeFullSet, OreTreeCombineBomb,

      StartRuin, Curse, Ghost, GhostRank, SwapGhost, Grave, Altar, MapAltarMark, MummyCurseLock,
      GearGimlo, ArtifactRoom, RuinCoin, RecreateRuin, RuinRank, HighRuinRank,

      Haniwa, HaniwaParts, HaniwaDic, HaniwaStatsTime, HaniwaStatsLuck, HaniwaStatsSight,
      HaniwaEncha, HaniwaFusion, HaniwaEnchaChange, Totem, TotemLevel,
  };
  // clang-format on
}

/// Some names only hold their place among the saved flags and have nothing to show.
bool HasNoTitle(TutorialName name) { return !TutorialWindow::Title(name).Exists(); }

replayTutorialSlot& BuildEntry(Node& list) {
  Node& node = Panel(list, "entry", Sized(kPausePageWidth - 20, 136), "ui/button_paper").GetNode();
  // The tutorial opens with a sound of its own.
  node.Add<CustomButtonSink>().buttonSoundType = CustomButton::ButtonSoundType::None;
  // InitSet requires a CustomButton on the slot's own node, so the slot goes on the button's node
  // and not on a child.
  auto& slot = node.Add<replayTutorialSlot>();
  slot.title = Text(node, "title", Fill(140, 10, 36, 24), {}, kBody.Size(48).Left());
  // The icon is a child of the title, so JudgeOpen shows both with one call. The offset of -108
  // puts it in the 140 that the title leaves free on its left.
  Picture(slot.title->GetNode().SetActive(false), "icon", Left(-108, 0, 80, 80), "icons/tutorial");
  // The cover starts active, which means locked. The padlock below is its child and disappears
  // with it.
  slot.coverOb = Plate(node, "cover", Fill(), "ui/card_dim").GetNode();
  Picture(*slot.coverOb, "padlock", Center(0, 6, 80, 80), "icons/lock");
  return slot;
}

}  // namespace

void BuildReplayPage(SubBoardMenuBase& menu) {
  Node& node =
      AddPausePage(menu, "tutorials", LocString("Tutorial", "ReplayList"), "icons/tutorial");
  auto& page = node.Add<subContentsReplayTutorial>();
  page.displayedTutorials = InPlayOrder();
  // Must come before the page makes its slots, so that no entry appears with an empty title.
  // InPlayOrder may therefore name tutorials that have none, but a tutorial left out of it is not
  // listed at all.
  std::erase_if(page.displayedTutorials, HasNoTitle);
  page.slotParent = Scroller(node, "list", Fill(-10, 0, -10, 0)).content;
  page.slotParent->Add<ManualVerticalLayout>(kGap, kGap, kGap);
  // Stores the function without calling it; subContentsReplayTutorial::InitSet instantiates it
  // once for each name.
  page.slotTemplate = BuildEntry;
}

}  // namespace game
