#pragma once

#include <array>

#include "base/smith/smith_menu_base.hpp"
#include "engine/audio/audio_clip.hpp"

namespace engine {
class Slider;
}

namespace game {

class CustomButtonLongPress;
class NewCaseWindow;
class OreData;
class OrePickList;

/// Turns 10 to 20 ores of one kind into a case with as many open cells.
class createGimloCaseMenu final : public smithMenuBase {
 public:
  static constexpr int UseOreMin = 10;
  static constexpr int UseOreMax = 20;

  Ref<OrePickList> oreList;
  Ref<NewCaseWindow> getCase;
  /// Shown while an ore is picked, and while none is.
  Ref<Node> setOb;
  Ref<Node> notSetTextOb;
  Ref<Image> setOreImage;
  Ref<Label> oreGroupText;
  /// What will be left in the bag.
  Ref<Label> setOreCountText;
  std::array<Ref<Image>, UseOreMax> useOresImages;
  Ref<Slider> countSlider;
  Ref<Label> useOreCountText;
  Ref<CustomButtonLongPress> decideButton;
  AudioClip changeCountSound;

  void InitSet(buildingMenu_Smith& menu) override;
  void OpenMenu() override;

 private:
  /// Null picks none.
  void SetOre(const OreData* oreData);
  void UpdateList();
  void UpdateDisplay();
  void CreateGimloCase();
  void OnCloseGetWindow();

  const OreData* setOreData_ = nullptr;
  int oreUseCount_ = 0;
};

}  // namespace game
