#pragma once

#include <array>

#include "core/data/ranks.hpp"
#include "core/game.hpp"
#include "engine/audio/audio_clip.hpp"

namespace game {

class bigChestRewardWindow;
class buildingMenu_BoxOpen;

/// The screen for many boxes: one tap pours them into a big chest, which opens them all.
class boxOpenBigChestMenu final : public Component {
 public:
  /// The animator's state in which the chest shuts, rattles and bursts open.
  static constexpr auto kChestState = "bigChest";

  /// The boxes of one rank.
  struct Heap {
    Ref<Node> icon;
    Ref<Label> countText;
    /// The copy of the icon that flies to the chest.
    Ref<Node> flyer;
  };

  std::array<Heap, kBoxRankCount> heaps;
  Ref<Node> tapTextOb;
  Ref<Node> tapArea;
  /// Its node carries the animator.
  Ref<Image> bigChestImage;
  Ref<game::bigChestRewardWindow> bigChestRewardWindow;
  AudioClip chestsMoveSound;
  AudioClip putawayChestsSound;
  AudioClip boxCloseSound;
  AudioClip boxOpenSound;

  void InitSet(buildingMenu_BoxOpen& menu);
  void OpenMenu();
  void OpenBigChest();

 private:
  Routine ChestMoveAnim();
  void PourIn(const Heap& heap, int count);

  Ref<buildingMenu_BoxOpen> menu_;
  std::array<int, kBoxRankCount> chestNums_{};
  bool canOpenChest_ = false;
};

}  // namespace game
