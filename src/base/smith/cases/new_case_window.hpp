#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/time/routine.hpp"
#include "menu/framework/building_menu_sub_window.hpp"

namespace game {

class CaseView;
class CustomButton;
class gimlocaseFavButton;
class gimloCostComponent;
class OreData;

/// Makes a gimlo case from ores that have been paid, and presents it.
class NewCaseWindow final : public BuildingMenuSubWindow {
 public:
  Ref<CaseView> caseImage;
  Ref<game::gimloCostComponent> gimloCostComponent;
  Ref<Label> priceText;
  Ref<Label> enchantText;
  /// Optional.
  Ref<game::gimlocaseFavButton> gimlocaseFavButton;
  Ref<CustomButton> closeButton;
  /// On the screen behind: the ores shrink away and the case grows in their place.
  Ref<Node> oresTM;
  Ref<Node> caseTM;
  AudioClip createSound;
  /// From then until the window opens.
  float openDelay = 0;
  Event<> OnCloseListener;

  void InitSet() override;
  /// Adds a case of `gridCount` open cells to the bag, with a bonus enchant of the ore's group.
  void GetGimloCase(const OreData* oreData, int gridCount);
  void CloseGetWindow();

 private:
  Routine Present();
};

}  // namespace game
