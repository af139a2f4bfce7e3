/*
 * Switches a group of cards between enchants and stats, and between two orders of the enchants.
 * The view is changed on the cards directly, while the order is only stored here and announced, so
 * that the owner redraws with the new value.
 */
#include "base/equip/equip_detail_buttons.hpp"

#include "base/equip/equip_window_slot.hpp"
#include "core/data/common/common_data.hpp"
#include "core/kit/buttons.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {

void equipDetailButtons::OnCreate() {
  switchDetailButton->OnClickListener.Subscribe(this, &equipDetailButtons::SwitchDetail);
  enchantOrderButton->OnClickListener.Subscribe(this, &equipDetailButtons::SwitchOrder);
  statsMarkButton->OnClickListener.Subscribe(
      [] { TutorialManager::ForcePlayTutorial(TutorialName::GimloSubStatsMark, 0); });
}

void equipDetailButtons::UpdateDisplay() {
  enchantOrderButton->GetNode().SetActive(equipWindowSlot::JudgeGimloEnchantOrderUsable());
  kit::IconOf(*enchantOrderButton)
      .SetSprite(CommonData::Entity().GetEnchaOrderButtonSprite(orderEnchaByGroup));
  // The first card speaks for the group. The caption names the view that a tap leads to, not the
  // present one.
  const bool statsShown = cards.at(0)->statsOb->IsActive();
  kit::CaptionOf(*switchDetailButton)
      .SetText(LocString("Building_Equip", statsShown ? "Enchants" : "Stats"));
}

void equipDetailButtons::SwitchDetail() {
  // Each card flips its own state, so the cards stay in step only if they start out alike.
  for (const auto& card : cards) card->SwitchDetailDisplay();
  UpdateDisplay();
  if (cards.at(0)->statsOb->IsActive())
    TutorialManager::PlayTutorial(TutorialName::GimloSubStatsMark, 1);
}

void equipDetailButtons::SwitchOrder() {
  // The flag has to change before the event is raised, because the listener reads it while it
  // redraws.
  orderEnchaByGroup = !orderEnchaByGroup;
  UpdateDisplay();
  OnChangeOrderListener.Raise();
}

}  // namespace game
