#pragma once

#include <array>

#include "core/game.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/locale/loc_string.hpp"
#include "workshop/artifacts/artifact_rewards.hpp"

namespace game {

class HaniwaView;

/// One row of a batch's result list.
template <class Item>
class BigHaniwaInspectSlot : public Component {
 public:
  virtual void SetInfo(const Item& item) = 0;
};

class bigInspectSlot_haniwa final : public BigHaniwaInspectSlot<HaniwaPtr> {
 public:
  Ref<HaniwaView> picture;
  Ref<Label> lvText;
  Ref<Label> stat0Text;
  Ref<Label> stat1Text;
  /// Its variable "Value" is the bonus enchant.
  Ref<Label> enchaLocStrEvent;

  void SetInfo(const HaniwaPtr& haniwa) override;
};

/// The copies got of one totem.
class bigInspectSlot_totem final : public BigHaniwaInspectSlot<TotemAnimInfo> {
 public:
  Ref<Image> totemImg;
  Ref<Label> nameText;
  Ref<Label> countText;

  void SetInfo(const TotemAnimInfo& info) override;
};

/// A totem that is new, or a level that one has reached. What only one of the two shows starts
/// out hidden.
class bigInspectSlot_unlockTotem final : public BigHaniwaInspectSlot<TotemAnimInfo> {
 public:
  /// For a new totem, for level 1 and for the higher levels.
  std::array<LocString, 3> titelLocStrs;
  Ref<Label> newText;
  Ref<Label> nameText;
  Ref<Label> detailText;
  Ref<Image> totemImg;
  Ref<Image> rankImg;
  /// Its variable "Value" is the totem's enchant.
  Ref<Label> enchaLocStrEvent;

  void SetInfo(const TotemAnimInfo& info) override;
};

class bigInspectSlot_ruinCoin final : public BigHaniwaInspectSlot<int> {
 public:
  Ref<Label> countText;
  AudioClip endSound;

  void SetInfo(const int& count) override;

 private:
  void Show(int count);
};

}  // namespace game
