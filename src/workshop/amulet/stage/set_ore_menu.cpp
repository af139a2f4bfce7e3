/*
 * Opens and closes the chip screen around one amulet, which the stage and the bag reach through
 * this object. `InitSet` hands both of them a reference to the menu, and `OpenMenu` then gives
 * them an amulet to work on.
 */
#include "workshop/amulet/stage/set_ore_menu.hpp"

#include "core/widgets/multi_tap_panel.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "tutorial/tutorial_manager.hpp"
#include "workshop/amulet/stage/amulet_stage.hpp"
#include "workshop/amulet/stage/chip_bag.hpp"

namespace game::AmuletMenu {
namespace {

constexpr int kAmuletsForSecondFinger = 3;

/// The smith has a lesson on the second finger too; a player needs only one of them.
void TeachSecondFinger() {
  // With two amulets in the bag this returns; with three it goes on, if both earlier lessons have
  // been played.
  if (TutorialManager::TutorialPlayed(TutorialName::SetOreRotateTap) ||
      GeneralBagAmulet::GetContentsSum() < kAmuletsForSecondFinger ||
      !TutorialManager::TutorialPlayed(TutorialName::AmuletStatsGrid) ||
      !TutorialManager::TutorialPlayed(TutorialName::AmuletManySetBonus)) {
    return;
  }
  TutorialManager::PlayTutorial(TutorialName::SetOreRotateTap, 1);
  // Marking the other lesson as played keeps it from teaching the same thing again.
  TutorialManager::TutorialPlayed(TutorialName::SetOreReverseTap) = true;
}

}  // namespace

void setOreMenu::InitSet() {
  amuletStage->InitSet(*this);
  oreBag->InitSet(*this);
}

void setOreMenu::OpenMenu(AmuletPtr targetInfo) {
  // The amulet must be in place before the stage and the bag open, because `MinusStat`
  // dereferences it whenever a chip is drawn.
  targetAmuletInfo_ = std::move(targetInfo);
  GetNode().SetActive(true);
  amuletStage->OpenMenu();
  oreBag->OpenMenu();
  TutorialManager::PlayTutorial(TutorialName::AmuletSetOre, 1);
  if (targetAmuletInfo_->curseState == AmuletInfo::CurseState::Curse) {
    TutorialManager::PlayTutorial(TutorialName::AmuletCurse, 1.5f);
  }
  MultiTapPanel::Entity().SetMuititapMode(true);
  TeachSecondFinger();
}

void setOreMenu::CloseMenu() {
  GetNode().SetActive(false);
  amuletStage->CloseMenu();
  MultiTapPanel::Entity().SetMuititapMode(false);
}

AmuletStat setOreMenu::MinusStat() const {
  return targetAmuletInfo_->MainOreAmuletData()->amuletStatMinus;
}

}  // namespace game::AmuletMenu
