/*
 * Builds the stage events and hands them to one LastDepthChecker, which holds the fall, the
 * ending, the race result and the reward window. The window parts go on a canvas of their own, the
 * decor and the fall into the world. The field's player, input and widgets must exist already, as
 * the events keep references to them.
 */
#include "player/events/events_scene.hpp"

#include "ground/scenery/stage_deco_manager.hpp"
#include "player/crossing/in_ground_uis.hpp"
#include "player/events/ending/game_clear_window.hpp"
#include "player/events/event_scenes.hpp"
#include "player/events/fall/sky_fall_anim.hpp"
#include "player/events/last_depth_checker.hpp"
#include "player/events/repeat/reach_deep_timer.hpp"
#include "player/events/repeat/record_repeat_challenge.hpp"
#include "player/events/ruin/ruin_reward_room_anim.hpp"
#include "player/hud/equip/current_equip_display.hpp"
#include "player/input/player_arrow_input.hpp"
#include "player/player_scene.hpp"
#include "player/stats/player_equip_info.hpp"

namespace game {

void BuildStageEvents(const StageLayers& layers, const PlayerScene& field, Node& topBar) {
  Node& screen = AddSafeArea(AddCanvas(layers.root, "stage_events", Layer::StageEvent));
  // Dereferenced at once, so the decor manager must already be below the world. The two lists then
  // hold the new decor for their ground, and BuildSkyFall takes its sky renderers from the same
  // manager.
  StageDecoManager& deco = *layers.world.GetBelow<StageDecoManager>();
  deco.normalDecos.emplace_back(BuildGoalDecor(layers.world));
  deco.ruinDecos.emplace_back(BuildRewardRoomDecor(layers.world));
  BuildCurseSkull(layers.world);

  Node& node = layers.managers.AddChild("last_depth");
  node.Add<recordRepeatChallenge>();
  auto& checker = node.Add<LastDepthChecker>();
  checker.skyFallAnim = BuildSkyFall(layers.world, field.player, deco);
  checker.gameClearWindow = BuildEnding(screen, layers.world);
  checker.reachDeepTimer = BuildRaceResult(screen);
  checker.ruinRewardRoomAnim = BuildRewardWindow(screen);
  checker.rewardRoomBGM = AudioClip::Load("music/reward_room");

  // The values are matched by position, so they must keep the order of the fields in
  // FieldControls. Both animations get the same set, since each takes the controls away for
  // itself.
  const FieldControls controls{field.inGroundUis, field.arrows,
                               field.equip.currentEquipDisplay->GetNode(), topBar};
  checker.skyFallAnim->controls = controls;
  checker.ruinRewardRoomAnim->controls = controls;
}

}  // namespace game
