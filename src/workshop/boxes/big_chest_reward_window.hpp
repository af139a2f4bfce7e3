#pragma once

#include <array>

#include "core/game.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite.hpp"

namespace engine {
class ScrollView;
}

namespace game {

class building_BoxOpen;
class buildingMenu_BoxOpen;
class ManualVerticalLayout;

/// One row of totals: a wide cell, or two narrow ones for ores.
class bigChestRewardSlot final : public Component {
 public:
  enum class SlotType { Normal, Ore0, Ore1 };

  /// Built hidden, with a clear background and its content at scale 0.
  struct RewardCell {
    Ref<Node> node;
    Ref<Image> background;
    Ref<Node> content;
    Ref<Image> itemImage;
    Ref<Label> countText;
  };

  /// By `SlotType`.
  std::array<RewardCell, 3> cells;

  void SetDisplay(const Sprite& sprite, int count, SlotType type);
};

/// Opens every carried box at once and lists the totals one by one.
class bigChestRewardWindow final : public Component {
 public:
  Ref<building_BoxOpen> building;
  Ref<ScrollView> scrollRect;
  /// The rows are made under its node.
  Ref<ManualVerticalLayout> slotParent;
  Template<bigChestRewardSlot> slotTemplate;
  AudioClip openWindowSound;
  AudioClip getCoin;
  AudioClip getOre;
  AudioClip getOther;

  void InitSet(buildingMenu_BoxOpen& menu);
  void ResetWindow();
  void OpenWindows();

 private:
  Routine GetAnim();
  /// Without a sound of its own, an entry plays `getOther`.
  Routine SetSlot(Sprite sprite, int count, bool isOre, AudioClip getSound = {});

  Ref<buildingMenu_BoxOpen> menu_;
  Ref<bigChestRewardSlot> useSlot_;
  int setOreCount_ = 0;
};

}  // namespace game
