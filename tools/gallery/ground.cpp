/*
 * Shoots the ground at chosen depths in the normal and ruin stages, and the easter egg at the left
 * edge. Visit rebuilds the ground around each cell, so one scenario can jump between far depths
 * without digging. A change of stage mode comes before the first visit, which then loads the
 * ground for it.
 */
#include "engine/render/camera.hpp"
#include "gallery.hpp"
#include "ground/grid/ground_blocks.hpp"
#include "ground/grid/ground_manager.hpp"
#include "ground/light/ground_shadows.hpp"
#include "ground/scenery/easter_egg.hpp"
#include "player/player_manager.hpp"
#include "state/ground/stage_manager.hpp"

namespace game {
namespace {

/// Puts the player at the foot of a lit shaft.
void Visit(Gallery& gallery, Cell pos, std::string_view name) {
  GroundManager& ground = GroundManager::Entity();
  ground.DestroyMaps();
  // Clears up to four cells upwards from `pos`, before the load so that the ground is built with
  // the shaft in it. For y = -9 these are rows -9 to -6. At y = 0 the loop does not run, and the
  // surface stays as it is.
  for (int y = pos.y; y < std::min(pos.y + 4, 0); ++y) GroundBlocks::InfoAt({pos.x, y}) = {0, 0};
  ground.StartLoadGround();
  PlayerManager::Entity().WarpPlayer(pos);
  if (pos.y < 0) GroundShadows::Entity().LightUpCircleArea(pos, 5, true);
  gallery.Wait(1.5f);
  gallery.Shot(name);
}

const GalleryScenario kNormal("ground/normal", [](Gallery& gallery) {
  gallery.StartPastTutorials();
  Visit(gallery, {0, 0}, "surface");
  Visit(gallery, {0, -9}, "first-rows");
  Visit(gallery, {27, -98}, "seal-and-wall");
  Visit(gallery, {0, -280}, "stone");
  Visit(gallery, {0, -480}, "moss");
  Visit(gallery, {0, -680}, "lava");
  Visit(gallery, {0, -997}, "locks");
});

const GalleryScenario kRuin("ground/ruin", [](Gallery& gallery) {
  gallery.StartPastTutorials();
  StageManager::ChangeStageMode(StageMode::Ruin);
  Visit(gallery, {0, 0}, "surface");
  Visit(gallery, {0, -6}, "first-rows");
  Visit(gallery, {0, -498}, "gate");
});

const GalleryScenario kEasterEgg("ground/easter-egg", [](Gallery& gallery) {
  gallery.StartPastTutorials();
  easterEggManager::Entity().ActivateWoodsign();
  Visit(gallery, {EDGEPOS_LEFT, 0}, "sign");
  easterEggManager::Entity().easterEggAnim->PlayAnim();
  gallery.Wait(1.6f);
  gallery.Shot("leaves");
  gallery.Wait(1.6f);
  gallery.Shot("heart");
});

}  // namespace
}  // namespace game
