/*
 * Draws the gimlo sets and keeps the buttons below in step with what the cards show. Opening the
 * page, changing the enchant order or changing the language redraws everything, whereas switching
 * between enchants and stats only updates the buttons.
 */
#include "board/item/equip_gimlo_page.hpp"

#include "base/equip/equip_detail_buttons.hpp"
#include "base/equip/equip_window_slot.hpp"
#include "core/buttons/custom_button.hpp"
#include "engine/locale/locale.hpp"

namespace game {

void subContetnsEquipGimlo::InitSet() {
  detailButtons->OnChangeOrderListener.Subscribe(this, &subContetnsEquipGimlo::DrawCards);
  detailButtons->switchDetailButton->OnClickListener.Subscribe(this,
                                                               &subContetnsEquipGimlo::ShowButtons);
}

void subContetnsEquipGimlo::OpenWindow() {
  SubBoardMenuContentsBase::OpenWindow();
  DrawCards();
  // Listens only while the page is open; CloseWindow ends the subscription.
  Locale::changed.Subscribe(this, [this](Locale) { DrawCards(); });
}

void subContetnsEquipGimlo::CloseWindow() {
  SubBoardMenuContentsBase::CloseWindow();
  Locale::changed.Unsubscribe(this);
}

void subContetnsEquipGimlo::DrawCards() {
  for (int i = 0; i < kEquipNumberCount; ++i) {
    equipWindowSlots[i]->SetDisplay(static_cast<EquipNumber>(i), detailButtons->orderEnchaByGroup);
  }
  ShowButtons();
}

void subContetnsEquipGimlo::ShowButtons() {
  detailButtons->UpdateDisplay();
  // The first card speaks for all of them.
  const bool statsShown = equipWindowSlots[0]->statsOb->IsActive();
  detailButtons->statsMarkButton->GetNode().SetActive(statsShown);
  // Comes after UpdateDisplay so that its result is overridden. Nothing here shows the order
  // button again, so that is left to UpdateDisplay.
  if (statsShown) detailButtons->enchantOrderButton->GetNode().SetActive(false);
}

}  // namespace game
