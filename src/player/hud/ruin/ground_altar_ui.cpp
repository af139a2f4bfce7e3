/*
 * Refreshes the count of altars left in the player's ruin layer whenever a player move is
 * announced. Whether the widget is there at all is decided separately, on entering the ground,
 * from the stage mode and the altar tutorial.
 */
#include "player/hud/ruin/ground_altar_ui.hpp"

#include "engine/text/label.hpp"
#include "ground/tuning/curse_info.hpp"
#include "ground/tuning/depth.hpp"
#include "player/hud/widget_fade.hpp"
#include "player/player_manager.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/save/save_manager.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {

void groundAltarUI::InitSet() {
  PlayerManager::Entity().BeforePlayerMoveListener.Subscribe(this,
                                                             [this](Cell) { UpdateDisplay(); });
}

void groundAltarUI::EnterGround() {
  GroundUIBase::EnterGround();
  GetNode().SetActive(StageManager::ActiveStageMode() == StageMode::Ruin &&
                      TutorialManager::TutorialPlayed(TutorialName::Altar));
}

void groundAltarUI::UpdateDisplay() {
  // The subscription from InitSet is not tied to a stage mode, so moves on other stages end here.
  if (StageManager::ActiveStageMode() != StageMode::Ruin) return;
  const int layer = YPosToHundredLayer(PlayerManager::Entity().playerPos.y);
  const int broken = SaveManager::saveDataGroundOtherRuin->destroyedAltarCounts[layer];
  // The sum takes no layer, so the same total serves them all: with 5 altars and 2 broken, the
  // label gets 3.
  countLocStrEvent->SetVariable("Count", CurseInfo::Entity().AltarSumInLayer() - broken);
}

void groundAltarUI::SetLookable(bool judge) {
  lookableMonoTween_.SetTween(FadeWidget(*canvasGroup, judge));
}

}  // namespace game
