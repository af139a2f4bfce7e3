#pragma once

#include <span>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/locale/loc_string.hpp"
#include "menu/placing/piece_strip.hpp"

namespace game {

class CustomButton;
class oreCarrier;
class OreData;
class smithGimloOreBag;

/// One kind of ore in the smith's bag; hidden while the player has none of it.
class smithGimloOreBagSlot final : public StripSlot {
 public:
  Ref<Image> oreImage;
  Ref<Image> shapeImage;
  Ref<Label> countText;
  /// Holds the next two, of which one shows at a time.
  Ref<Node> subInfos;
  Ref<Label> atkText;
  Ref<Label> groupLocStrEvent;

  void SetSlot(const OreData* oreData, smithGimloOreBag& bag);
  void ChangeCount();
  void SetReverseMode(bool reverse);
  void SwitchSubInfo();
  const OreData* TargetOreData() const { return oreData_; }

  void TakeOut() override;

 private:
  const OreData* oreData_ = nullptr;
  Ref<smithGimloOreBag> bag_;
};

/// The strip of the ores that the player owns, below the gimlo case.
class smithGimloOreBag final : public PieceStrip {
 public:
  Template<smithGimloOreBagSlot> slotTemplate;
  Ref<game::oreCarrier> oreCarrier;
  Ref<Node> nooreOb;
  Ref<CustomButton> reverseButton;
  AudioClip reverseSound;
  Ref<CustomButton> subInfoButton;
  Ref<Label> subInfoLocStrEvent;
  LocString subInfoDigLocString;
  LocString subInfoTypeLocString;

  /// Fills the strip from the bag.
  void SetOreBag();
  void ChangeOreCount(const OreData* oreData);
  /// Moves one ore from the bag to the hand.
  void TakeOre(const OreData* oreData);
  /// Lines the slots up with the last of `ores` first.
  void SetOrder(std::span<const OreData* const> ores);
  void SetSubInfosActive(bool judge);
  /// Where the slot of an ore is on the screen, or the nearest point of the strip to it.
  Vec2 SlotPoint(const OreData* oreData) const;
  void OnClickReverse();
  void OnClickSubInfo();

 private:
  void InitSet();
  smithGimloOreBagSlot& SlotOf(const OreData* oreData) const;
  void Relayout();

  /// One for each real ore, in the table's order.
  std::vector<Ref<smithGimloOreBagSlot>> bagSlots_;
  bool reverseMode_ = false;
  bool modeAtk_ = true;
};

}  // namespace game
