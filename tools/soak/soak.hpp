#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>

#include "controls.hpp"
#include "gallery.hpp"
#include "save_watch.hpp"
#include "starting_saves.hpp"

namespace game {

class BuildingManager;
class BuildingMenuManager;

/// Handles the game roughly. It plays in short visits: it goes to a building or down the ground,
/// lets random hands loose, and then either finds its way back to the field or ends the game on the
/// spot and starts it again. A seed repeats a soak.
class Soak : private Gallery {
 public:
  struct Tally {
    int actions = 0;
    int restarts = 0;
    int waysOut = 0;
    int saves = 0;
    /// By the name of the menu's node.
    std::map<std::string, int> actionsInMenu;
    /// By `KindOfControl`.
    std::map<std::string, int> presses;
  };

  Soak(StartingSave save, uint64_t seed);
  ~Soak();

  /// Throws at the first error or warning logged, screen that cannot be left, standstill of time,
  /// or save that does not load. The message tells the last steps and what is in view.
  const Tally& Play(int actions);
  /// The same from where a scenario of the gallery would take its picture number `shot`, which
  /// reaches screens that chance hardly does. Null when it has no such picture of the game.
  const Tally* PlayFrom(const GalleryScenario& scenario, int shot, int actions);
  /// The buttons of the scene, shown or not, by `KindOfControl`.
  static std::set<std::string> AllButtons();

 private:
  // The visits (soak.cpp).
  void Shot(std::string_view name) override;
  void ExplainingFailures(const Action& play);
  void BeginRun();
  void Relaunch();
  void GoSomewhere();
  void GoToBuilding();
  void GoUnderground();
  bool IsOnOpenField() const;
  void FindWayOut();
  void ExpectPlayerToAct();

  // The hands (hands.cpp).
  void Act();
  ReachableControl DrawTarget();
  void LetTesterAct(Vec2 point);
  void UseFinger(Vec2 point);
  void UseKey();
  void Disturb();
  void Click(Vec2 point, float seconds = 0);

  /// Runs at least one frame, and checks what each has logged and saved.
  void Pass(float seconds = 0);
  void Note(std::string step);
  bool Chance(int percent) { return random_.Int(0, 100) < percent; }
  template <class List>
  const auto& OneOf(const List& list) {
    return list[random_.Int(0, static_cast<int>(list.size()))];
  }

  StartingSave save_;
  RandomStream random_;
  SaveWatch saves_;
  Tally tally_;
  Ref<BuildingManager> buildings_;
  Ref<BuildingMenuManager> menus_;
  Ref<Node> downArrow_;
  int shotsToSkip_ = 0;
  float frameSeconds_ = 0;
  /// The hands' presses in this visit: they prefer what they have not tried.
  std::map<std::string, int> recentPresses_;
  std::deque<std::string> lastSteps_;
  std::string complaint_;
};

}  // namespace game
