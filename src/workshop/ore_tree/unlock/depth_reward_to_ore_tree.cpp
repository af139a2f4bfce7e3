/*
 * Decides on the first frame between two courses: a save that already has the tree gets it put in
 * place at once, and any other starts listening to the player's moves. The first move that meets
 * all conditions ends the listening, sets the saved flag and starts `PlayUnlock`. That routine
 * runs the scene as a chain of waits, with the controls off from its start to its end. It works on
 * nodes that `BuildOreTreeUnlock` has placed, so the heights and times here depend on the
 * positions there.
 */
#include "workshop/ore_tree/unlock/depth_reward_to_ore_tree.hpp"

#include <algorithm>

#include "base/buildings/building_manager.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/motion/screen_cover.hpp"
#include "core/motion/tween_method.hpp"
#include "core/sound/bgm.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "player/camera/player_cameras.hpp"
#include "player/input/player_arrow_input.hpp"
#include "player/player_manager.hpp"
#include "state/inventory/equip_slots.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/case_creators.hpp"
#include "state/save/save_manager.hpp"
#include "workshop/ore_tree/looks/ore_tree_look.hpp"

namespace game {
namespace {

constexpr int kRuinRankToClear = 2;
// Added at the start and taken off again at the end, both times relative, so the camera returns to
// the height it had.
constexpr float kCameraRise = 2;
// In degrees: 5 * 360.
constexpr float kFiveTurns = 1800;

// The same case goes into the bag and is then equipped, so the tree starts with a case in use.
void GiveFirstCase() {
  const OreTreeCasePtr first =
      OreTreeCaseCreator::CreateOreTreeCase(depthRewardToOreTree::kFirstCaseCells);
  GeneralBagOreTreeCase::AddCase(first);
  OreTreeCaseSetInfo::Equip(first);
}

}  // namespace

// `found` is indexed by the ore's `DataID`, and `at` throws if the saved list is too short for an
// ore. A single ore with a count of 0 is enough to fail.
bool HasEarnedOreTree() {
  const std::vector<int>& found = SaveManager::saveDataStatistics->GetOre;
  return SaveManager::saveDataGroundOtherRuin->clearRuinRank >= kRuinRankToClear &&
         std::ranges::any_of(SaveManager::saveDataRuin->totemCounts,
                             [](int count) { return count > 0; }) &&
         std::ranges::all_of(OreDataList::Entity().Real(),
                             [&](const OreData* ore) { return found.at(ore->DataID) != 0; });
}

void depthRewardToOreTree::OnFirstFrame() {
  if (SaveManager::saveDataGeneral->oreTreeUnlocked) {
    building_DepthReward->SetActive(false);
    building_OreTree->ActivateOreTree();
    return;
  }
  moveListener_ = PlayerManager::Entity().AfterPlayerMoveListener.Subscribe(
      this, &depthRewardToOreTree::AfterPlayerMove);
}

// Only one cell counts: the right edge of the tree's area, in row 0. `HasEarnedOreTree` comes last
// because it walks through whole lists, which would be wasted on the other moves.
void depthRewardToOreTree::AfterPlayerMove(Cell pos) {
  PlayerManager& player = PlayerManager::Entity();
  if (pos != Cell(building_OreTree->AreaPosRight(), 0)) return;
  if (player.actionDir == Direction::Up || !HasEarnedOreTree()) return;
  // Comes before the scene starts, so that a later move onto the same cell can't start it a second
  // time.
  player.AfterPlayerMoveListener.Unsubscribe(moveListener_);
  SaveManager::saveDataGeneral->oreTreeUnlocked = true;
  StartRoutine(PlayUnlock());
}

Routine depthRewardToOreTree::PlayUnlock() {
  const Ref<Node> camera = playerCameras::Entity().GetCam(playerCameras::CamMode::Field).GetNode();
  GiveFirstCase();
  BGM::Entity().StartScreenTopNotice();
  playerArrowInput->ForceEndInput();
  SetControlsActive(false);
  buildingManager->ExitArea();
  co_await Seconds(0.3f);

  SoundManager::PlayOneShot(SoundList::Entity().openWindow);
  co_await MoveYTo(camera, kCameraRise, 1).Relative();

  building_DepthReward->SetActive(false);
  animOb->SetActive(true);
  SoundManager::PlayOneShot(fallSound, 0.6f);
  seedOb->SetPosition({0, 10});
  co_await Seconds(1);
  // Not awaited, so the seed spins while it falls. The spin ends at 1.45 s, just before the
  // landing at 1.5 s.
  SpinTo(seedOb, kFiveTurns, 1.45f);
  co_await MoveYTo(seedOb, 0, 1.5f).Linear();

  SoundManager::PlayOneShot(crushSound);
  crushParticle->Play();
  Shake(camera, 1, 0.1f);
  // Spin, shrinking and flight share 1.9 s, and waiting for the flight covers all three. The path
  // ends at the point where the sparkle sits, so the sign vanishes right where it then flashes.
  SpinTo(signOb, kFiveTurns, 1.9f);
  ScaleTo(signOb, 0, 1.9f);
  co_await MoveAlong(signOb, {{0.6f, 0.55f}, {0.45f, 1.7f}}, 1.9f);

  SoundManager::PlayOneShot(kiranSound, 0.7f);
  TweenMethod::DoBeat(kiranOb, 1.5f, 1);
  co_await RotateTo(kiranOb, 100, 1);
  co_await Seconds(0.4f);

  building_OreTree->oreTreeLook->SetStage();
  leafOb->SetActive(true);
  SoundManager::PlayOneShot(leafSound, 0.65f);
  co_await MoveYTo(leafOb, 0.28f, 0.7f);
  co_await Seconds(0.2f);
  co_await MoveYTo(camera, -kCameraRise, 0.7f).Relative();

  // No wait lies between showing the real tree and hiding the drawn pieces, so the one replaces
  // the other in a single step.
  building_OreTree->ActivateOreTree();
  animOb->SetActive(false);
  SetControlsActive(true);
  // The player has not moved, so nothing else would offer the new building.
  buildingManager->EnterArea(*building_OreTree);
  building_OreTree->BuildBuilding(true);
  BGM::Entity().EndScreenTopNotice();
}

void depthRewardToOreTree::SetControlsActive(bool active) {
  playerArrowInput->GetNode().SetActive(active);
  currentEquipDisplay->SetActive(active);
  // The hanging board could warp the player away from under the scene.
  ScreenCover::SetActive(!active);
}

}  // namespace game
