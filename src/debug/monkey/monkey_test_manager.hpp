#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "debug/monkey/monkey_action.hpp"
#include "engine/base/log.hpp"
#include "engine/gui/gui_component.hpp"

namespace game {

/// The random-input tester: plays actions until anything but plain information is logged, and then
/// shows that entry. It draws from `Random`, so a seed repeats a run.
class MonkeyTestManager : public GuiComponent {
 public:
  static inline RunStatic<bool> WhileAction;
  static inline RunStatic<MonkeyAction::ActionType> PlayActionType;
  static inline RunStatic<Vec2> SetPos;

  /// Real seconds between two actions.
  float actionInterval = 0.2f;
  /// The area of the actions, in fractions of the screen, and the per cent that start inside it.
  Vec2 actionPosLeftDown{0, 0};
  Vec2 actionPosRightUp{1, 1};
  int usePosLimitPer = 100;
  /// By `ActionType`; at least one must be set.
  std::array<bool, 3> activeActionList{true, true, true};
  float actionTimeMin = 0.2f;
  float actionTimeMax = 1.5f;
  int dragValueMin = 100;
  int dragValueMax = 800;
  /// Hidden when a run starts.
  std::vector<Ref<Node>> monkeyDeactiveObjs;

  bool whileTest = false;
  int testCount = 0;
  bool getError = false;
  std::string errorStr;

  /// Wakes the tester and does what its start button does.
  void StartRun();
  /// Hands the settings to the actions; called again during a run, it steers the next ones.
  void SetActionValue();
  void OnReceiveLog(const std::string& logText, const std::string& stackTrace, LogLevel logType);

  void OnFirstFrame() override;

 protected:
  void OnGui(Gui& gui) override;

 private:
  Routine StartMonekyTest();

  RoutineHandle cor_;
  std::unique_ptr<MonkeyAction> monkeyAction_;
  Sprite texture_;
  Sprite texture2_;
};

/// Adds a sleeping tester under `root`.
MonkeyTestManager& BuildMonkeyTest(Node& root);

}  // namespace game
