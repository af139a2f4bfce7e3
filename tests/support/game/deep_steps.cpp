/*
 * Brings the player through the bottom of a ground by warping above a cell, opening it and
 * stepping down once.
 */
#include "support/game/deep_steps.hpp"

#include "ground/grid/ground_block_base.hpp"
#include "ground/grid/ground_blocks.hpp"
#include "player/events/last_depth_checker.hpp"

namespace game {
namespace {

// For column 1 the player lands on row 1 - GROUNDHEIGHT and steps to -GROUNDHEIGHT. The warp comes
// first because it also loads the ground there.
void StepDownOnto(GameDriver& driver, Cell cell) {
  driver.WarpTo(cell + Cell{0, 1});
  if (GroundBlockBase* block = GroundBlocks::BlockAt(cell))
    block->GroundBlockBase::DestroyBlock(false);
  driver.Wait(0.5f);
  driver.Go(Direction::Down, 1);
}

}  // namespace

void StepOntoLastRow(GameDriver& driver, int column) {
  StepDownOnto(driver, {column, -GROUNDHEIGHT});
}

void StepIntoRewardRoom(GameDriver& driver) {
  StepDownOnto(driver, {0, LastDepthChecker::rewardRoomTopYPos});
}

void WaitForLanding(GameDriver& driver) {
  driver.WaitUntil([] { return GameDriver::PlayerCell().y == 0; });
}

}  // namespace game
