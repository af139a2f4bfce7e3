#pragma once

#include "engine/audio/audio_clip.hpp"
#include "workshop/ore_tree/ore_tree_menu.hpp"

namespace game {

class CustomButtonLongPressRepeat;
class devoteOreAllWindow;
class devoteOreDetail;
class devoteOreList;
class OreBlessData;
class OreData;

/// The screen on which ores are devoted to raise their blessings.
class devoteOreMenu : public OreTreeMenuSub {
 public:
  Ref<game::devoteOreList> devoteOreList;
  Ref<game::devoteOreDetail> devoteOreDetail;
  Ref<game::devoteOreAllWindow> devoteOreAllWindow;
  Ref<game::oreTreeLook> oreTreeLook;
  Ref<CustomButtonLongPressRepeat> devoteButton;
  AudioClip lvupSoundNormal;
  /// For a level at which the blessing's value rises.
  AudioClip lvupSoundInterval;

  void InitSet(game::buildingMenu_OreTree& menu) override;
  void OpenMenu() override;
  void CloseMenu() override;

  void OnClickSlot(int oreId);
  void SetSelectMode(const OreData* oreData);
  void SetUnselectMode(bool playSound);
  /// Raises the selected blessing by one level, if the bag holds the ores.
  void DevoteOre();

 private:
  const OreBlessData* SelectedBless() const;
  void UpdateSelection();

  const OreData* selectedOre_ = nullptr;
};

}  // namespace game
