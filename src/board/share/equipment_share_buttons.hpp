#pragma once

#include <functional>

#include "core/share/share_button.hpp"
#include "state/inventory/equip_slots.hpp"

namespace game {

class haniwaSlotDisplay;

/// One haniwa slot in a shared picture.
class shareSetHaniwa : public Component {
 public:
  Ref<Node> setOb;
  Ref<Node> unsetOb;
  /// Lies over the other two.
  Ref<Node> lockOb;
  HaniwaSetInfo::SlotIndex slotIndex{};
  Ref<game::haniwaSlotDisplay> haniwaSlotDisplay;

  void SetDisplay();
};

class shareButtonHaniwa : public shareButton {
 public:
  Ref<shareSetHaniwa> shareSetHaniwa0;
  Ref<shareSetHaniwa> shareSetHaniwa1;

 protected:
  LocString Prepare() override;
};

/// Names the active totems; it needs no text of its own.
class shareButtonTotem : public shareButton {
 protected:
  LocString Prepare() override;
};

/// Shares an ore tree case with the list of its blessings.
class shareButtonSetBless : public shareButton {
 public:
  /// The full-set mark, which moves aside for the picture.
  Ref<Node> fullSetRTM;
  Ref<Label> blessText;
  /// The case on the stage.
  std::function<OreTreeCasePtr()> oreTreeCaseStage;

  void OnFirstFrame() override;

 protected:
  LocString Prepare() override;

 private:
  Vec2 fullSetRTMDefPos_{};
};

}  // namespace game
