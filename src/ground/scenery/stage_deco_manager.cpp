/*
 * Applies the current stage's table to the sprites that BuildScenery registered, once on the first
 * frame and again whenever the stage mode changes.
 */
#include "ground/scenery/stage_deco_manager.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "ground/tuning/ground_info.hpp"
#include "state/ground/stage_manager.hpp"

namespace game {

// The direct call covers the stage that is already active, which the subscription alone would not
// report.
void StageDecoManager::OnFirstFrame() {
  SetDeco();
  StageManager::OnChangeStageModeListener.Subscribe(this, &StageDecoManager::SetDeco);
}

void StageDecoManager::SetDeco() {
  const GroundInfoBase& info = CurrentGroundInfo();
  for (const auto& cover : blockCoverSRenderers) cover->SetSprite(info.blockCover);
  blockCoverBackSRenderer->SetSprite(info.blockCoverBack);
  skySRenderer->GetMaterial().SetColor("_ColorTop", info.skyColor);
  skySRenderer->GetMaterial().SetColor("_ColorBottom", info.skyColorSub);
  highSkySRenderer->SetColor(info.skyColor);

  // Compares against each mode separately, so a node list is active only in its own stage.
  const StageMode stage = StageManager::ActiveStageMode();
  for (const auto& deco : normalDecos) deco->SetActive(stage == StageMode::Normal);
  for (const auto& deco : ruinDecos) deco->SetActive(stage == StageMode::Ruin);
}

}  // namespace game
