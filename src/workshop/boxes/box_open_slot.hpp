#pragma once

#include <optional>

#include "core/motion/mono_tween.hpp"
#include "workshop/boxes/box_reward_decide.hpp"

namespace game {

class buildingMenu_BoxOpen;

/// One box of a batch. A tap opens it; another shows the case that came out of it.
class boxOpenSlot final : public Component {
 public:
  Ref<Image> boxImg;
  Ref<Node> rewardTM;
  Ref<Image> rewardImage;
  Ref<Label> rewardCountText;
  /// What came out, named, so that a picture never has to speak for itself.
  Ref<Label> rewardNameText;

  void InitSet(buildingMenu_BoxOpen& menu);
  void SetDeactive();
  void SetBox(const StorageBoxInfo& box);
  void OnTap();
  /// The box, until its reward has been credited.
  const std::optional<StorageBoxInfo>& UnopenedBox() const { return boxInfo_; }

 private:
  Routine OpenAnim();

  Ref<buildingMenu_BoxOpen> menu_;
  std::optional<StorageBoxInfo> boxInfo_;
  boxRewardDecide::RewardInfo rewardInfo_;
  bool allowTap_ = false;
  MonoTween scaleTween_;
};

}  // namespace game
