/*
 * Runs the smith's start screen: it wires the function buttons to their sub-menus, shows the
 * level, the chances and the supplies, and plays the animation that pays out experience. The
 * figures are reread from shared state by UpdateSmithInfo when the menu opens, when a sub-menu
 * closes and after a level-up attempt. The animation raises the shared experience counter itself,
 * point by point, under a screen cover that is lifted once the buttons are back.
 */
#include "base/smith/smith_menu.hpp"

#include <fmt/format.h>

#include "base/equip/building_menu_equip.hpp"
#include "base/smith/smith_menu_base.hpp"
#include "core/buttons/custom_button.hpp"
#include "core/motion/screen_cover.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/text/label.hpp"
#include "engine/tween/tween.hpp"
#include "menu/framework/building_menu_manager.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

constexpr int kLevelTutorialFrom = 3;

}  // namespace

void buildingMenu_Smith::InitSet(BuildingMenuManager& buildingMenuManager) {
  BuildingMenuBase::InitSet(buildingMenuManager);
  // A save made in the middle of the experience animation may hold a full bar.
  smithLevelInfo::TryLevelUp();
  for (const SubMenu& sub : smithMenus) {
    sub.menu->InitSet(*this);
    sub.button->OnClickListener.Subscribe(sub.menu.Get(), &smithMenuBase::OpenMenu);
  }
}

void buildingMenu_Smith::OpenMenu() {
  BuildingMenuBase::OpenMenu();
  UpdateSmithInfo();
}

void buildingMenu_Smith::CloseMenu() {
  BuildingMenuBase::CloseMenu();
  // Two gimlos are the least that start the equip tutorial; with one in the bag the menu just
  // closes.
  if (GeneralBagGimlo::GetContentsSum() > 1 &&
      !TutorialManager::TutorialPlayed(TutorialName::GameFlowEquip)) {
    buildingMenu_Equip->tutoMode = true;
    TutorialManager::PlayTutorial(TutorialName::GameFlowEquip, 1);
  }
  playerEquipInfo::Entity().SetEquip(true);
}

void buildingMenu_Smith::UpdateSmithInfo() {
  constexpr int kMaxLv = smithLevelInfo::MaxLv;
  const int lv = smithLevelInfo::CurrentLv();
  // A level equal to MaxLv still shows the number after the slash; only a level above it shows a
  // dash.
  lvText->SetText(
      fmt::format("{}<size=60>/{}</size>", lv, lv <= kMaxLv ? std::to_string(kMaxLv) : "-"));
  const auto chances = smithLevelInfo::EnchantRankUpPercentList();
  lvEffectText->SetText(fmt::format("+ {}%\n++ {}%", chances[1], chances[2]));
  SetExpBar();
  hammerCountLocStrEvent->SetVariable("Count", GeneralBagResmithHammer::GetCount());
  dontHaveGimloCaseOb->SetActive(GeneralBagGimloCase::GetContentsSum() == 0);
}

void buildingMenu_Smith::RefuseForNoCase() {
  SoundManager::PlayCancel();
  noCaseTween_.SetTween(Shake(dontHaveGimloCaseOb, 0.5f, 10));
}

void buildingMenu_Smith::SetExpBar() {
  // With 2 points, pips 0 and 1 are lit and the rest are hidden.
  for (int i = 0; i < smithLevelInfo::RequiredExp; ++i) {
    lvExpBarObs[i]->SetActive(i < smithLevelInfo::CurrentExp());
  }
}

void buildingMenu_Smith::SmithLvUpAnim(int value) {
  // The buttons stay shrunk to nothing until AddExp scales them back to 1 at its end.
  buttonParent->SetScale(0);
  StartRoutine(AddExp(value));
}

Routine buildingMenu_Smith::AddExp(int value) {
  ScreenCover::SetActive(true);
  bool levelRose = false;
  co_await Seconds(0.5f);

  for (int point = 0; point < value; ++point) {
    SoundManager::PlayOneShotRand(getExpSound);
    // The old count is the index of the first unlit pip: at 2 points the third pip lights and the
    // counter becomes 3. The bar must not be full here, or at() throws.
    Node& pip = *lvExpBarObs.at(smithLevelInfo::CurrentExp()++);
    ScaleTo(pip.SetActive(true).SetScale(0), 1, 0.14f);
    co_await Seconds(0.15f);
    if (smithLevelInfo::CurrentExp() < smithLevelInfo::RequiredExp) continue;

    co_await Seconds(0.1f);
    levelRose = smithLevelInfo::TryLevelUp();
    // Redraws the bar from the counter as TryLevelUp left it, so the next point lights the pip
    // that follows.
    UpdateSmithInfo();
    SoundManager::PlayOneShot(lvUpSound);
    ScaleTo(lvText, 1.1f, 0.15f).Linear().Yoyo();
    co_await Seconds(0.7f);
  }

  co_await Seconds(0.3f);
  manager->BackButtonSetActive(true);
  co_await ScaleTo(buttonParent, 1, 0.3f);
  ScreenCover::SetActive(false);
  if (levelRose && smithLevelInfo::CurrentLv() >= kLevelTutorialFrom &&
      TutorialManager::TutorialPlayed(TutorialName::GimloSmithEnchant)) {
    TutorialManager::PlayTutorial(TutorialName::SmithLv, 0.5f);
  }
}

}  // namespace game
