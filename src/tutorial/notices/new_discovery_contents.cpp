/*
 * Fills the two interchangeable bodies of the discovery window, one for ores and one for enchants.
 * Each Open switches its own node on and overwrites its pictures and texts, so nothing of the last
 * find remains; it neither hides the other body nor animates the window.
 */
#include "tutorial/notices/new_discovery_contents.hpp"

#include "core/data/enchant/enchant_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/data/ore/ore_group_data.hpp"
#include "core/data/ore/shape_picture.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {

void newDiscoveryOre::Open(const OreData& oreData) {
  GetNode().SetActive(true);
  oreImage->SetSprite(oreData.oreSprite);
  ShowShape(*shapeImage, oreData.shapeInfo, oreData.shapeSprite());
  nameLocStrEvent->SetText(oreData.GetLocString_Name());
  atkText->SetText(oreData.GetAtkText());
  groupLocStrEvent->SetText(oreData.oreGroup->GetLocString_Name());
  // The group text is set even when this hides it. The flag is read at each opening, so the first
  // ore shown after that tutorial has been played already has its group.
  oreGroupDisplayOb->SetActive(TutorialManager::TutorialPlayed(TutorialName::EnchantGroup));
}

void newDiscoveryEnchant::Open(const EnchantData& enchantData) {
  GetNode().SetActive(true);
  iconImage->SetSprite(enchantData.iconSprite);
  nameLocStrEvent->SetText(enchantData.GetLocString_Name());
  detailLocStrEvent->SetText(enchantData.GetLocString_EffectDetail(true));
  if (enchantData.criticalTypeEnchant) TutorialManager::PlayTutorial(TutorialName::CriticalHit, 1);
}

}  // namespace game
