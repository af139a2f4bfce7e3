#pragma once

#include <string>

#include "core/game.hpp"

namespace game {
class CustomButton;
}

namespace game::MoveDataMenu {

/// The sending side of a move: uploads the game and shows the code that fetches it.
class createData : public Component {
 public:
  Ref<CustomButton> actionButton;
  Ref<Node> createStartSlot;
  Ref<CustomButton> createStartYesButton;
  Ref<Node> endCreateSlot;
  Ref<Label> randomCodeText;
  Ref<Label> leftCountLocStrEvent;

  void UpdateLeftCountText();
  void CreateData();

 protected:
  void OnFirstFrame() override;

 private:
  Routine Upload();
};

}  // namespace game::MoveDataMenu
