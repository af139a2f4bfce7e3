/*
 * Fills the hub's picture from the worn amulet, and locks equipping and sharing by whether the
 * AmuletSetOre tutorial has been played. Neither part watches for changes, so the menu calls both
 * again whenever the hub comes back into view.
 */
#include "workshop/amulet/amulet_hub.hpp"

#include "core/buttons/button_companions.hpp"
#include "core/buttons/custom_button.hpp"
#include "engine/render/image.hpp"
#include "player/stats/equip_info.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/inventory/equip_slots.hpp"
#include "state/items/amulet_info.hpp"
#include "state/items/views/amulet_power_star.hpp"
#include "state/items/views/amulet_stats_display.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {

void amuletCurrentInfo::InitSet() {
  // Gives the picture a material of its own, so that the colour set in UpdateDisplay does not
  // reach others that share it. This has to run first.
  amuImg->SetMaterial(amuImg->GetMaterial().Copy());
  amuletStatsDisplay->InitSet();
}

void amuletCurrentInfo::UpdateDisplay() {
  const AmuletPtr worn = AmuletSetInfo::EquippedAmuletInfo();
  setOb->SetActive(worn != nullptr);
  nosetOb->SetActive(!worn);
  if (!worn) return;
  amuletPowerStar->SetDisplay(*worn);
  gimloImg->SetColor(playerEquipInfo::Current().GimloColor);
  amuImg->SetSprite(worn->MainOreAmuletData()->yokoSkinSprite);
  amuImg->GetMaterial().SetColor("_Color", worn->AmuletColor());
  amuletStatsDisplay->SetDisplay(*worn);
}

void amuletButtonLocks::UpdateLocks() {
  const bool taught = TutorialManager::TutorialPlayed(TutorialName::AmuletSetOre);
  SetLock(*setAmuButton, *setAmuLock, !taught);
  amuShareButton->SetActive(taught);
}

void amuletButtonLocks::SetLock(CustomButton& button, buttonLock& lock, bool locked) {
  button.SetInteractable(!locked);
  lock.GetNode().SetActive(locked);
}

}  // namespace game
