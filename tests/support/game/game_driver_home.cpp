/*
 * Enters and leaves the buildings of the home base, waiting out the menu animation after each
 * press so that the next tap meets a settled menu.
 */
#include "menu/framework/building_menu_manager.hpp"
#include "support/game/game_driver.hpp"

namespace game {
namespace {

constexpr float kMenuSettleTime = BuildingMenuManager::ANIMTIME + 0.1f;
constexpr int kDeepestSubScreen = 6;

}  // namespace

void GameDriver::EnterBuilding(const BuildingSite& site) {
  WarpTo({site.column, 0});
  DismissNotices();
  TapWhenReady("arrows/enter");
  Wait(kMenuSettleTime);
}

void GameDriver::LeaveBuilding() {
  const auto& menus = Find<BuildingMenuManager>("menus");
  for (int presses = 0; menus.WhileOpenMenu(); ++presses) {
    // Up to seven presses are made; a menu still open after them fails the test instead of looping
    // forever.
    if (presses > kDeepestSubScreen) Fail(Aim::Line::current(), "The menu does not close");
    DismissNotices();
    TapWhenReady(menus.BackButtonTM());
    Wait(kMenuSettleTime);
  }
}

}  // namespace game
