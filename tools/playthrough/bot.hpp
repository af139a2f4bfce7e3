#pragma once

#include <optional>

#include "journal.hpp"
#include "menu/lists/home_bag_list.hpp"
#include "support/game/game_driver.hpp"

namespace game {

class BuildingManager;
class depthRewardInfo;

/// The player's hands. They work at a person's speed and deal with whatever notice or window gets
/// in the way. The driver's short cuts (`WarpTo`, `EnterBuilding`, edited saves) are not for them.
class Bot : public GameDriver {
 public:
  Bot(uint64_t seed, bool verbose) : GameDriver({.seed = seed}), journal(verbose) {}

  Journal journal;

  /// Starts a new game and sits through its opening.
  void Launch();
  const depthRewardInfo& Ladder() const;

  // The field.

  /// Walks or digs into the next cell and keeps the arrow held. False when that took too long.
  bool StepTo(Cell next, float limit);
  /// Hits the block on the next cell until `done`.
  void Strike(Cell next, const std::function<bool()>& done);
  /// Lets go, and waits until the player is at rest and the field takes touches.
  void Rest();

  // The menus.

  bool CanVisit(const BuildingSite& site) const;
  void WalkAlongStreet(int column);
  /// Walks to a building and goes in.
  void Visit(const BuildingSite& site);
  void Leave();
  void Touch(const Aim& aim);
  /// Holds a long-press button until it fires.
  void Confirm(const Aim& aim);
  /// Scrolls to an item of the open list and selects it.
  template <class T>
  void Pick(const std::shared_ptr<T>& item);
  /// Scrolls the list that holds the node, if that is needed to reach it.
  void Reveal(const Aim& aim);
  /// Waits for `condition`, closing the notices and windows that come up meanwhile.
  void Await(const std::function<bool()>& condition, Aim::Line line = Aim::Line::current());

 private:
  bool HoldArrowUntil(Cell next, const std::function<bool()>& done, float limit);
  void LetGo();
  void AwaitTouchable(const Aim& aim);
  void PickRow(const homeBagListBase& list, int index);

  std::optional<Direction> held_;
  // Looked up at the launch, before the scene grows vast.
  Ref<BuildingManager> street_;
  Ref<depthRewardInfo> ladder_;
};

template <class T>
void Bot::Pick(const std::shared_ptr<T>& item) {
  AwaitTouchable("item_list/sort");
  const auto& list = Find<homeBagList<T>>("item_list");
  int index = 0;
  while (list.GetInfo(index) != item) ++index;
  if (list.GetSelectedInfo() != item) PickRow(list, index);
}

}  // namespace game
