/*
 * Shows or hides parts of the ore screen according to the tutorials already played, then guides
 * the first creation with two fingers. `SetLimit` sets the starting state, and the stage's event
 * moves the hint from dragging to tapping.
 */
#include "base/smith/maker/tutorial_info_limit.hpp"

#include <algorithm>

#include "base/smith/maker/gimlo_maker_stage.hpp"
#include "base/smith/maker/smith_ore_bag.hpp"
#include "core/data/ore/ore_data.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/save/save_manager.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {

void tutorialInfoLimit::OnCreate() {
  gimloMakerStage->OnSetOreListener.Subscribe(this, &tutorialInfoLimit::OnSetOre);
}

void tutorialInfoLimit::SetLimit() {
  const bool knowsAtk = TutorialManager::TutorialPlayed(TutorialName::SmithDecideAtk);
  atkDisplayOb->SetActive(knowsAtk);
  smithGimloOreBag->SetSubInfosActive(knowsAtk);

  const bool knowsGroups = TutorialManager::TutorialPlayed(TutorialName::EnchantGroup);
  swithBagInfoOb->SetActive(knowsGroups);
  oreSlotOrderButtonOb->SetActive(knowsGroups);

  const bool hasOre = std::ranges::any_of(OreDataList::Entity().Real(), [](const OreData* ore) {
    return GeneralBagOre::HaveEnoughOre(ore, 1);
  });
  // With an empty bag there is nothing to drag, so no finger appears even before the first gimlo.
  dragFinger->SetActive(SaveManager::saveDataStatistics->CreatedGimloCount == 0 && hasOre);
  tapFinger->SetActive(false);
}

void tutorialInfoLimit::OnSetOre() {
  // The drag finger's visibility doubles as the progress marker: once it is hidden, later
  // placements change nothing.
  if (!dragFinger->IsActive()) return;
  dragFinger->SetActive(false);
  tapFinger->SetActive(true);
}

}  // namespace game
