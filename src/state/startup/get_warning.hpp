#pragma once

#include <string>
#include <string_view>

#include "core/game.hpp"
#include "engine/base/log.hpp"
#include "engine/time/task.hpp"

namespace game {

/// Keeps the diagnostics that the error report sends: how often a load needed a fallback, and the
/// errors of this launch and of the one before. Twenty quick taps on a hidden area reveal them.
class getWarning : public Component {
 public:
  enum class SaveErrorType { BackUp, OnLoad, NoData };

  static constexpr std::string_view PreErrorKey = "PreError";
  static constexpr std::string_view NowErrorKey = "NowError";

  /// Disabled until it is revealed.
  Ref<Label> text;
  /// The hidden tap area.
  Ref<Node> activeOb;

  static std::string GetSaveErrorKey(SaveErrorType errorType);
  static int GetSaveErrorValue(SaveErrorType errorType);
  /// Reaches the disk with the next write of the preferences.
  static void AddSaveErrorCount(SaveErrorType errorType);

  void SetSaveErrorText();
  void OnReceiveLog(const LogEntry& entry);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnUpdate() override;

 private:
  Routine SaveAfterFirstFrame();
  void Append(const std::string& more);
  void OnTap();

  int clickCount_ = 0;
  float timeElapsed_ = 0;
};

}  // namespace game
