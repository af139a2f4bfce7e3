/*
 * Mirrors the inventory's key count, which GetKey changes directly; the subscription then redraws
 * the text.
 */
#include "player/hud/coins/ground_key_ui.hpp"

#include "engine/text/label.hpp"
#include "player/hud/bag/get_item_display.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/inventory/general_bag_counts.hpp"

namespace game {

void groundKeyUI::InitSet() {
  // The listener reports only changes, so the starting count is drawn here.
  ShowCount();
  GeneralBagKey::OnChangeKeyCoundListener.Subscribe(this, &groundKeyUI::ShowCount);
}

void groundKeyUI::EnterGround() {
  GroundUIBase::EnterGround();
  // Decided afresh at each entry, since the stage mode can differ between runs.
  GetNode().SetActive(StageManager::ActiveStageMode() == StageMode::Normal);
}

void groundKeyUI::GetKey() {
  GeneralBagKey::AddKey(1);
  getItemDisplay::Entity().GetDisplay(getItemDisplay::GetItemType::Key);
}

void groundKeyUI::ShowCount() {
  countText->SetText("×" + std::to_string(GeneralBagKey::GetKeyCount()));
}

}  // namespace game
