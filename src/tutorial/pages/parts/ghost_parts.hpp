#pragma once

#include <optional>
#include <vector>

#include "core/data/ranks.hpp"
#include "core/game.hpp"
#include "engine/render/sprite.hpp"
#include "engine/tween/tween.hpp"

// Self-running pictures for the tutorial pages about ghosts. All run on real time.
namespace game::TutorialContents {

/// Makes the image of child 0 a floating, flickering ghost while it is shown.
class ghost0Anim : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override { float_.Kill(); }

  GhostRank ghostRank{};

 private:
  Routine Flicker(Ref<Image> image);

  Tween float_;
};

/// A ghost, child 1, that flies into the thing that is child 0 and changes its picture.
class ghost1Parts : public Component {
 public:
  void ResetValue();
  void Action();

  Sprite sprite0;
  Sprite sprite1;

 private:
  std::optional<Vec2> ghostDefaultPos_;
  Tween seq_;
};

/// Its children puff up and fade once, whenever it is shown.
class ghostBombExploAnim : public Component {
 public:
  void OnEnable() override;
};

/// Presses a button over and over, and each time the ghosts move up one place.
class swapGhost0 : public Component {
 public:
  void OnCreate() override;
  void OnEnable() override { Anim(); }

  /// Its child 0 shows the first ghost.
  Ref<Image> buttonImg;
  /// Each child is a ghost, pictured by its own child 0.
  Ref<Node> ghostParent;

 private:
  void Anim();
  void ShowFirstGhostOnButton();

  std::vector<Ref<Node>> ghosts_;
  std::vector<Vec2> ghostLocalPosList_;
  bool whileAnim_ = false;
};

}  // namespace game::TutorialContents
