/*
 * Builds a small scene from the startup, sound, screen cover, backdrop and tutorial parts, using
 * the layers made on the root for three of them.
 */
#include "support/game/notice_stage.hpp"

#include "core/kit/surfaces.hpp"
#include "core/motion/motion_scene.hpp"
#include "core/scene/stage_layers.hpp"
#include "core/sound/sound_scene.hpp"
#include "state/startup/startup_scene.hpp"
#include "tutorial/tutorial_scene.hpp"

namespace game {

void BuildNoticeStage(Node& root) {
  BuildStartup(root);
  const StageLayers layers(root);
  BuildSound(layers.managers);
  BuildScreenCover(root, static_cast<int>(Layer::Cover));
  kit::Backdrop(layers.hud);
  BuildTutorialsAndNotices(layers);
}

}  // namespace game
