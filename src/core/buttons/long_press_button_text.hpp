#pragma once

#include <string>

#include "core/game.hpp"
#include "engine/locale/loc_string.hpp"

namespace game {

/// Writes a button's caption with a hint under it that asks for a long press.
class longPressButtonText : public Component {
 public:
  Ref<Label> buttonText;
  LocString buttonStrLocString;

  /// Writes the caption again; call it after changing `buttonStrLocString`.
  void SetText();

 protected:
  void OnFirstFrame() override;
  virtual std::string GetAddStr() const;
};

/// The same with a hint that asks to keep the button pressed.
class longPressRepeatButtonText : public longPressButtonText {
 protected:
  std::string GetAddStr() const override;
};

}  // namespace game
