#pragma once

#include <string>
#include <vector>

#include "core/game.hpp"
#include "engine/locale/loc_string.hpp"

namespace game {

class CustomButton;
class SubBoardMenuContentsBase;

/// A pause menu: a set of buttons that each open one page. Overrides call the base first.
class SubBoardMenuBase : public Component {
 public:
  std::vector<Ref<CustomButton>> contentsButtons;
  /// Hidden while a page is open.
  Ref<Node> buttonParent;
  /// Child i is the page of button i.
  Ref<Node> contetnsParent;

  /// The menu's string table. Its entry "Title" heads the window.
  virtual std::string LocTableLabel() const = 0;
  LocString titleLocString() const { return LocString(LocTableLabel(), "Title"); }

  /// Once, when the menu first opens.
  virtual void InitSet();
  virtual void OpenMenu();
  virtual void CloseMenu();
  virtual void OpenSubContents(SubBoardMenuContentsBase& page);
  virtual void CloseSubContents();
  bool HasOpenPage() const { return static_cast<bool>(subContents_); }

  /// A page button that is not usable shows its padlock.
  static void SetButtonUsable(CustomButton& button, bool usable);
  /// For laying out the scene: flips between the buttons and the bare window.
  void SwitchSubContents();

 private:
  bool initSet_ = true;
  Ref<SubBoardMenuContentsBase> subContents_;
};

}  // namespace game
