#pragma once

#include <vector>

#include "core/motion/mono_tween.hpp"
#include "engine/audio/audio_clip.hpp"
#include "menu/framework/building_menu_sub_window.hpp"

namespace game {

class CustomButton;
class CustomButtonLongPressRepeat;
class OreBlessData;

/// Raises every blessing that can be paid for, one level at a time, while its button is held.
class devoteOreAllWindow : public BuildingMenuSubWindow {
 public:
  /// Shows only while its blessing can be raised.
  class TargetOreSlot : public Component {
   public:
    const OreBlessData* oreBlessData = nullptr;
    Ref<Image> oreImage;
    Ref<Label> lvText;
    Ref<Label> countText;

    void UpdateStats();
  };

  /// Lies outside the window, and counts the blessings that can be raised.
  Ref<CustomButton> openButton;
  Ref<Label> buttonCountLocStrEvent;
  Ref<CustomButton> closeButton;
  Template<TargetOreSlot> slotTemplate;
  Ref<Node> slotParent;
  /// Shown while there is no slot to show.
  Ref<Node> emptyOb;
  Ref<Label> countLocStrEvent;
  Ref<Label> plusLvText;
  Ref<CustomButtonLongPressRepeat> devoteButton;
  AudioClip lvupSound;

  void Set();
  void Open();
  /// Rebuilds the run stats.
  void Close();
  void DevoteAll();
  void UpdateDisplay();
  void UpdateButtonText();
  void UpdatePlusLvText(bool playAnim);

 private:
  std::vector<Ref<TargetOreSlot>> oreSlots_;
  /// The levels gained since the window was opened.
  int plusLvSum_ = 0;
  MonoTweenComplete plusTextTween_;
};

}  // namespace game
