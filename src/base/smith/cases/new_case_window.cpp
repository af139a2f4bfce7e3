/*
 * Makes the case, fills in the window and plays the change from ores to case on the screen behind
 * before opening. The case is in the bag before the animation starts, so the presentation has no
 * part in granting it. Closing tells the owning menu and resets that screen.
 */
#include "base/smith/cases/new_case_window.hpp"

#include "base/smith/smith_texts.hpp"
#include "core/buttons/custom_button.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/motion/screen_cover.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/text/text_variables.hpp"
#include "engine/text/label.hpp"
#include "engine/tween/tween.hpp"
#include "menu/cards/gimlocase_fav_button.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/case_creators.hpp"
#include "state/items/gimlo_case_info.hpp"
#include "state/items/views/item_views.hpp"

namespace game {

void NewCaseWindow::InitSet() {
  BuildingMenuSubWindow::InitSet();
  closeButton->OnClickListener.Subscribe(this, &NewCaseWindow::CloseGetWindow);
}

void NewCaseWindow::GetGimloCase(const OreData* oreData, int gridCount) {
  ScreenCover::SetActive(true);
  const GimloCasePtr made =
      GimloCaseCreater::CreateGimloCase(gridCount, oreData->GetRandomEnchant());
  GeneralBagGimloCase::Add(made);

  caseImage->SetDisplay(*made);
  gimloCostComponent->SetCost(made->baseCost);
  priceText->SetText(std::to_string(made->SmithPrice()));
  enchantText->SetText(SmithText("Value").With("Value", made->bEnSts.GetLocVar_Enchant(false)));
  if (gimlocaseFavButton) gimlocaseFavButton->SetTarget(made);

  GetNode().SetActive(true);
  StartRoutine(Present());
}

// Each step waits for the one before: 0.1 for the ores, 0.3 for the case, then the delay, so a
// delay of 0.75 opens the window after about 1.15.
Routine NewCaseWindow::Present() {
  SoundManager::PlayOneShot(createSound);
  co_await ScaleTo(oresTM, 0, 0.1f);
  co_await ScaleTo(caseTM, 1, 0.3f).Eased(Ease::OutBack);
  co_await Seconds(openDelay);
  SoundManager::PlayOneShot(SoundList::Entity().openWindow);
  OpenWindow();
}

void NewCaseWindow::CloseGetWindow() {
  OnCloseListener.Raise();
  CloseWindow();
  // Undoes what Present did to the scales; otherwise the next recipe would show the old case and
  // no ores.
  oresTM->SetScale(1);
  caseTM->SetScale(0);
}

}  // namespace game
