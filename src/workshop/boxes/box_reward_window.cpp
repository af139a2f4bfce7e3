/*
 * Shows the details of a won case, filling the same widgets afresh at each `Open`. The window
 * keeps no case itself; it hands the pointer on to `gimlocaseFavButton`.
 */
#include "workshop/boxes/box_reward_window.hpp"

#include "core/buttons/custom_button.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/text/text_variables.hpp"
#include "engine/text/label.hpp"
#include "menu/cards/gimlocase_fav_button.hpp"
#include "state/items/gimlo_case_info.hpp"
#include "state/items/views/item_views.hpp"

namespace game {

void boxRewardWindow::InitSet() {
  BuildingMenuSubWindow::InitSet();
  closeButton->OnClickListener.Subscribe(this, [this] { CloseWindow(); });
}

void boxRewardWindow::Open(const GimloCasePtr& gimloCase) {
  SoundManager::PlayOneShot(SoundList::Entity().openWindow);
  OpenWindow();
  caseImage->SetDisplay(*gimloCase);
  gimloCostComponent->SetCost(gimloCase->baseCost);
  priceText->SetText(std::to_string(gimloCase->SmithPrice()));
  const auto enchantVar = enchaLocStrEvent->Variable<EnchantVar>("Value");
  if (gimloCase->hasBEn) {
    enchantVar->Set(gimloCase->bEnSts.id, gimloCase->bEnSts.lv);
  } else {
    // The variable outlives a single case, so a case without a bonus must clear the enchant that
    // an earlier one left.
    enchantVar->SetEmpty();
  }
  enchaLocStrEvent->Source().SetEntry("Building_BoxOpen", gimloCase->hasBEn ? "Bonus" : "NoBonus");
  gimlocaseFavButton->SetTarget(gimloCase);
}

}  // namespace game
