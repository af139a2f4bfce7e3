/*
 * Moves a group of controls by one shared offset, measured from the heights they had on the first
 * frame.
 */
#include "player/input/player_ui_pos.hpp"

#include "state/save/save_manager.hpp"

namespace game {

void playerUIPos::OnFirstFrame() {
  baseYPos_ = baseUIRTM->AnchoredPosition().y;
  for (const Ref<Node>& target : targetUIsRTM)
    uIInfos_.push_back({target, target->AnchoredPosition().y});
  SetPos();
}

void playerUIPos::SetPos() {
  // Works from the starting heights, so repeated calls do not add up: with a base of 300 and a
  // setting of 360, a target that began at 120 goes to 180 each time.
  const float lift = static_cast<float>(SaveManager::saveDataSetting->PlayerUIPosY) - baseYPos_;
  for (const auto& [rtm, startYPos] : uIInfos_) {
    rtm->SetAnchoredPosition({rtm->AnchoredPosition().x, startYPos + lift});
  }
}

}  // namespace game
