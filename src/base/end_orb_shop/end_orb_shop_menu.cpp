/*
 * Lets the player spread end orbs over stats and take them back at will. No orb is ever spent
 * here: each level binds one, and the number left is the bag's count less the sum of the saved
 * levels. A slot's button writes a new level, after which the menu refreshes all slots, because
 * they draw on the same orbs. The player's equipment is updated on each change and once more on
 * closing.
 */
#include "base/end_orb_shop/end_orb_shop_menu.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

#include "base/shop_parts/amount_button.hpp"
#include "core/buttons/custom_button.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/util/enum_method.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/save/save_manager.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

/// A highest level from here on is shown as none.
constexpr int kEndlessLv = 500;

}  // namespace

void endOrbShopSlot::InitSet(buildingMenu_EndOrbShop& menu,
                             const endOrbShopInfo::StatsInfo& statsInfo) {
  menu_ = menu;
  // Keeps a pointer, so the entry must outlive the slot. The other methods rely on it and on
  // menu_, so InitSet has to run before them.
  statsInfo_ = &statsInfo;
  iconImage->SetSprite(statsInfo.statsSprite);
  nameText->SetText(LocString("Stats", std::string(EnumMethod::Name(statsInfo.stat))));
  // 499 is shown as "/499" and 500 as "/∞", but the up button keeps to the real limit either way.
  maxLvText->SetText(statsInfo.maxLv < kEndlessLv ? "/" + std::to_string(statsInfo.maxLv) : "/∞");
  downButton->OnClickListener.Subscribe(this, [this] {
    // Stops at zero: at level 3 with an amount of 10, all 3 orbs come back.
    SetLevel(std::max(0, statsInfo_->CurrentLv() - menu_->endOrbShopNumButton->GetNum()));
  });
  upButton->OnClickListener.Subscribe(this, [this] {
    // Limited first by the orbs left, then by the highest level. With an amount of 10, 4 orbs left
    // and level 8 of 10, the step is 4 and the level ends at 10. The 2 orbs not needed stay free,
    // as the number left is worked out from the levels.
    const int step =
        std::min(menu_->endOrbShopNumButton->GetNum(), buildingMenu_EndOrbShop::LeftOrbCount());
    SetLevel(std::min(statsInfo_->CurrentLv() + step, statsInfo_->maxLv));
  });
}

void endOrbShopSlot::SetValue() {
  valueText->SetText(fmt::format("+{}{}", statsInfo_->GetStatsValue(), statsInfo_->statsUnit()));
  lvText->SetText(std::to_string(statsInfo_->CurrentLv()));
}

void endOrbShopSlot::SetButtons(int leftOrbCount) {
  downButton->SetInteractable(statsInfo_->CurrentLv() > 0);
  upButton->SetInteractable(leftOrbCount > 0 && statsInfo_->CurrentLv() < statsInfo_->maxLv);
}

void endOrbShopSlot::SetLevel(int lv) {
  // Written before the menu is told, since the refresh counts the bound orbs from the levels.
  statsInfo_->CurrentLv() = lv;
  SoundManager::PlaySubButton();
  menu_->OnChangeOrbDistribution(true);
}

int buildingMenu_EndOrbShop::BoundOrbCount() {
  const auto& levels = SaveManager::saveDataGeneral->EndOrbShopLvList;
  return std::accumulate(levels.begin(), levels.end(), 0);
}

int buildingMenu_EndOrbShop::LeftOrbCount() {
  // With 20 orbs in the bag and levels 3 and 5, 12 are left.
  return GeneralBagEndOrb::GetCount() - BoundOrbCount();
}

void buildingMenu_EndOrbShop::InitSet(BuildingMenuManager& buildingMenuManager) {
  BuildingMenuBase::InitSet(buildingMenuManager);
  // Slots are matched to stats by index, so there may be no more slots than entries in statsInfos.
  for (size_t i = 0; i < slots.size(); ++i)
    slots[i]->InitSet(*this, endOrbShopInfo::Entity().statsInfos[i]);
  endOrbShopNumButton->InitSet();
}

void buildingMenu_EndOrbShop::OpenMenu() {
  BuildingMenuBase::OpenMenu();
  // Opening changes no level, so the equipment is left as it is.
  OnChangeOrbDistribution(false);
  TutorialManager::PlayTutorial(TutorialName::GearGimlo, 1);
}

void buildingMenu_EndOrbShop::CloseMenu() {
  BuildingMenuBase::CloseMenu();
  playerEquipInfo::Entity().SetEquip(true);
}

void buildingMenu_EndOrbShop::OnChangeOrbDistribution(bool setEquip) {
  // Worked out once, so that the counter and all up buttons go by the same number.
  const int left = LeftOrbCount();
  orbCountText->SetText(std::to_string(left));
  for (const auto& slot : slots) {
    slot->SetValue();
    slot->SetButtons(left);
  }
  if (setEquip) playerEquipInfo::Entity().SetEquip(false);
}

}  // namespace game
