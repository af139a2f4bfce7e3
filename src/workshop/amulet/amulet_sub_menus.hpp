#pragma once

#include "core/game.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/locale/loc_string.hpp"
#include "state/items/item_fwd.hpp"

namespace game {

class bagAmuletList;
class buildingMenu_Amulet;
class CustomButton;

namespace AmuletMenu {
class setOreMenu;
}

/// A screen behind one of the hub's buttons. The hub gives it the back button.
class AmuletMenuSub : public Component {
 public:
  virtual void InitSet(buildingMenu_Amulet& hub);
  virtual void OpenMenu() { GetNode().SetActive(true); }
  virtual void CloseMenu() { GetNode().SetActive(false); }

 protected:
  Ref<buildingMenu_Amulet> hub_;
};

/// Puts an owned amulet on, or takes the worn one off.
class equipAmuletMenu final : public AmuletMenuSub {
 public:
  enum class ActionStat { Equip, Unequip, None };

  Ref<game::bagAmuletList> bagAmuletList;
  Ref<Node> listParent;
  Ref<CustomButton> actionButton;
  Ref<Label> actionButtonLocStrEvent;
  LocString equipActionLocStr;
  LocString unequipActionLocStr;
  AudioClip unequipSound;

  void InitSet(buildingMenu_Amulet& hub) override;
  void OpenMenu() override;
  void CloseMenu() override;

  ActionStat GetActionStat() const;
  void DoAction();
  void UpdateState();
  void SlotSelected() { UpdateState(); }
  void SlotUnselected() { UpdateState(); }
};

/// Picks an owned amulet and opens the screen on which its chips are set.
class setOreToAmuletMenu final : public AmuletMenuSub {
 public:
  Ref<game::bagAmuletList> bagAmuletList;
  Ref<Node> listParent;
  Ref<CustomButton> selectAmuletButton;
  Ref<CustomButton> closeSetMenuButton;
  Ref<AmuletMenu::setOreMenu> setOreMenu;
  Ref<Node> selectAmuletMenuOb;

  void InitSet(buildingMenu_Amulet& hub) override;
  void OpenMenu() override;
  void CloseMenu() override;

  void SlotSelected();
  void SlotUnselected();
  void OpenSetMenu();
  void CloesSetMenu();

 private:
  void OpenList();

  AmuletPtr preSelectedAmulet_;
};

}  // namespace game
