#pragma once

#include <string>

#include "core/game.hpp"

namespace engine {
class TextInput;
}

namespace game {
class CustomButton;
class CustomButtonLongPress;
}  // namespace game

namespace game::MoveDataMenu {

/// The receiving side of a move: checks a code, then replaces this device's saves with the game
/// behind it. Nothing on the device changes until all ten files are in hand and found sound.
class getData : public Component {
 public:
  Ref<CustomButton> actionButton;
  Ref<Node> getStart;
  Ref<TextInput> codeInputField;
  Ref<CustomButton> getStartYesButton;
  Ref<Node> noCode;
  Ref<Node> getOk;
  Ref<CustomButtonLongPress> getOkYesButton;
  Ref<Node> endGet;
  Ref<Label> leftCountLocStrEvent;

  void UpdateLeftCountText();
  /// Checks the typed code.
  void GetData();
  /// Downloads the game that the check found.
  void GetData2();

 protected:
  void OnFirstFrame() override;

 private:
  Routine CheckCode();
  Routine Download();
  void AddUses(int count);

  std::string randomCode_;
  std::string targetPlayerID_;
};

}  // namespace game::MoveDataMenu
