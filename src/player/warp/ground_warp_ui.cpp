/*
 * Decides what the warp button does on the player's cell and carries out the long press. Each
 * move, and each torch put while the fire totem is worn, leads to OnPlayerMove, which picks a
 * mode; SetMode then applies it to the button and its looks. A completed press passes that mode to
 * groundWarpLongPress, which puts a machine or warps home. The list of machines in the ground's
 * save data is what both sides work on.
 */
#include "player/warp/ground_warp_ui.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "core/buttons/long_press_button.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/text/label.hpp"
#include "ground/props/torch_creator.hpp"
#include "player/looks/totem_effect_display.hpp"
#include "player/player_manager.hpp"
#include "player/stats/totem_data_ext.hpp"
#include "player/warp/warp_machine_creator.hpp"
#include "player/warp/warp_rules.hpp"
#include "player/warp/warp_texts.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/save/save_manager.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

constexpr float kPutHoldTime = 2;
constexpr float kWarpHoldTime = 1;
constexpr float kTorchCatchTime = 0.6f;
constexpr float kTutorialDelay = 1;

bool Holds(const std::vector<Cell>& cells, Cell cell) {
  return std::ranges::find(cells, cell) != cells.end();
}

bool HasHadMachine() {
  // A machine that has been put has left the bag, so the saved lists of both grounds are searched
  // too.
  return GeneralBagWarpMachine::HaveMachine() ||
         !SaveManager::saveDataGroundOther->warpMachinePosList.empty() ||
         !SaveManager::saveDataGroundOtherRuin->warpMachinePosList.empty();
}

}  // namespace

void groundWarpUI::InitSet() {
  // The mode is read when the press completes, not when the listener is added.
  button->OnLongPressListener.Subscribe(this, [this] { groundWarpLongPress->OnLongPress(mode); });
  GeneralBagWarpMachine::OnChangeCountListener.Subscribe(this, &groundWarpUI::ShowCount);
  ShowCount();
  SetMode(Mode::None);
}

void groundWarpUI::EnterGround() {
  GroundUIBase::EnterGround();
  PlayerManager::Entity().AfterPlayerMoveListener.Subscribe(this, &groundWarpUI::OnPlayerMove);
  if (TotemDataExt::EffectActive(fireTotem)) {
    torchCreator::OnPutTorchListener.Subscribe(this, &groundWarpUI::OnPutTorch);
  }
  // A widget that is already shown returns here, so the tutorial is started just by the entry that
  // reveals the button.
  if (GetNode().IsActive() || !HasHadMachine()) return;
  GetNode().SetActive(true);
  TutorialManager::PlayTutorial(TutorialName::ItemWarpMachine, kTutorialDelay);
}

void groundWarpUI::ExitGround() {
  GroundUIBase::ExitGround();
  PlayerManager::Entity().AfterPlayerMoveListener.Unsubscribe(this);
  torchCreator::OnPutTorchListener.Unsubscribe(this);
}

void groundWarpUI::OnPlayerMove(Cell cell) {
  if (!inGround || !GetNode().IsActive()) return;
  // Machines are tested before torches, so the totem's name does not pop up on a cell that has
  // both.
  if (Holds(StageManager::CurrentGroundOtherSaveData().warpMachinePosList, cell)) {
    return SetMode(Mode::Warp);
  }
  if (TotemDataExt::EffectActive(fireTotem) && Holds(torchCreator::Entity().torchPosList, cell)) {
    totemEffectDisplay::PlayText(fireTotem, false);
    return SetMode(Mode::Warp);
  }
  if (cell == warpMachineCreator::RuinOneWayWarpPos &&
      StageManager::ActiveStageMode() == StageMode::Ruin) {
    return SetMode(Mode::Warp);
  }
  SetMode(GeneralBagWarpMachine::HaveMachine() ? Mode::Put : Mode::None);
}

void groundWarpUI::OnPutTorch() {
  // The position is read after the delay: a player who has walked on by then is judged by the new
  // cell, not by the torch's.
  DelayedCall(*this, kTorchCatchTime, [this] { OnPlayerMove(PlayerManager::Entity().playerPos); });
}

void groundWarpUI::SetMode(Mode value) {
  mode = value;
  button->longPressUsable = mode != Mode::None;
  button->SetRequiredTime(mode == Mode::Put ? kPutHoldTime : kWarpHoldTime);
  // With a machine elsewhere and none in the bag, the away look replaces look 0. With one in the
  // bag the mode is Put, and its look stays.
  const bool away =
      mode == Mode::None && !StageManager::CurrentGroundOtherSaveData().warpMachinePosList.empty();
  for (size_t i = 0; i < modeObs.size(); ++i) {
    modeObs[i]->SetActive(i == static_cast<size_t>(mode) && !away);
  }
  if (awayOb) awayOb->SetActive(away);
}

void groundWarpUI::ShowCount() {
  countText->SetText(fmt::format("×{}", GeneralBagWarpMachine::GetCount()));
}

void groundWarpLongPress::OnLongPress(game::groundWarpUI::Mode mode) {
  if (mode == game::groundWarpUI::Mode::Warp) Warp();
  // The mode is a copy, and Warp is tested first. Putting a machine turns the widget's mode to
  // Warp, but the same press does not go on to warp.
  if (mode == game::groundWarpUI::Mode::Put) PutMachine();
}

void groundWarpLongPress::PutMachine() {
  const Cell cell = PlayerManager::Entity().playerPos;
  GeneralBagWarpMachine::UseMachine();
  warpMachineCreator::Entity().CreateMachine(cell);
  InsertByDepth(StageManager::CurrentGroundOtherSaveData().warpMachinePosList, cell);
  // The cell must be in the list by now: OnPlayerMove finds it there and switches to Warp.
  // ShowText below relies on that mode to hide the distance.
  groundWarpUI->OnPlayerMove(cell);
  SoundManager::PlayOneShot(putSound);
  warpPosText->ShowText();
}

void groundWarpLongPress::Warp() {
  // The last argument lets a review request or an ad come up during this warp.
  warpMachineCreator::Entity().WarpPlayer(warpMachineCreator::GroundWarpPos(), nullptr, false);
}

}  // namespace game
