#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/base/run.hpp"
#include "engine/ui/pointer_event.hpp"
#include "workshop/amulet/overlays/stage_display.hpp"

namespace game {
class CustomButtonLongPress;
}

namespace game::AmuletMenu {

class amuletStageGrid;
class oreCarrier;
class setOreMenu;
class stageOreSetter;
class statChangeIconManager;

/// The amulet's case: it sets and removes chips, and tells its overlays what has changed.
class amuletStage final : public Component {
 public:
  /// Makes the next opening introduce the help chips.
  static inline RunStatic<bool> forcePlayHelpChipTuto;

  Array2D<Ref<amuletStageGrid>> stageGrids;
  /// By CaseGridType.
  std::vector<Sprite> gridSprites;
  Ref<AmuletMenu::stageOreSetter> stageOreSetter;
  Ref<CustomButtonLongPress> resetButton;
  Ref<AmuletMenu::statChangeIconManager> statChangeIconManager;
  std::vector<Ref<StageDisplayClass>> stageDisplayClasses;
  /// The bag's button for the page of help chips.
  Ref<Node> switchSlotButton;
  Ref<AmuletMenu::oreCarrier> oreCarrier;
  AudioClip removeChipSound;

  void InitSet(setOreMenu& menu);
  void OpenMenu();
  void CloseMenu();

  /// `localPos` is the middle of the bottom edge of the chip's square. False when it does not fit.
  bool TrySetOre(int dataID, bool isOre, Vec2 localPos, Direction oreDir);
  /// Puts the chip on that cell, if there is one, back into the player's hand.
  void OnGridDown(Cell pos);
  /// Brings back the chips of the opening. A purification stays.
  void ResetSetOres();
  void UpdateStageDisplays(StageDisplayClass::UpdateType updateType);
  void PlayHelpChipTuto();

 private:
  AmuletInfo& Amulet() const;
  void RedrawChips();
  void AfterChange(StageDisplayClass::UpdateType updateType);
  void TeachAsNeeded();

  Ref<setOreMenu> setOreMenu_;
  std::vector<Chip> defaultSetOreStats_;
  /// The chips that had power at the last update.
  std::vector<Chip> preElectedOreInfos_;
};

/// One cell of the case.
class amuletStageGrid final : public Component, public PointerDownHandler {
 public:
  Ref<Image> gridImg;
  Ref<Label> statText;

  void InitSet(amuletStage& stage, Cell gridPos);
  void SetDisplay(const AmuletInfo& amulet);
  void OnPointerDown(const PointerEvent& /*event*/) override { amuletStage_->OnGridDown(gridPos_); }

 private:
  Ref<amuletStage> amuletStage_;
  Cell gridPos_;
};

}  // namespace game::AmuletMenu
