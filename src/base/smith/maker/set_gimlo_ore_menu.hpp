#pragma once

#include <vector>

#include "core/game.hpp"
#include "state/items/item_fwd.hpp"

namespace game {

class chooseGimloCaseMenu;
class completeCreateMenu;
class CustomButton;
class gimloMakerStage;
class oreCarrier;
class smithGimloOreBag;
class tutorialInfoLimit;
struct SetOreInfo;

/// The screen on which ores are placed on a case. It has a back button of its own.
class setGimloOreMenu final : public Component {
 public:
  Ref<game::chooseGimloCaseMenu> chooseGimloCaseMenu;
  Ref<game::completeCreateMenu> completeCreateMenu;
  Ref<CustomButton> backButton;
  Ref<CustomButton> createButton;
  Ref<game::tutorialInfoLimit> tutorialInfoLimit;
  Ref<game::oreCarrier> oreCarrier;
  Ref<game::gimloMakerStage> gimloMakerStage;
  Ref<smithGimloOreBag> oreBag;
  Ref<Label> coinCountText;
  Ref<Node> fullSetOb;

  void OpenMenu(const GimloCasePtr& gimloCase);
  /// Back to the list of cases; every ore returns to the bag.
  void CloseMenu();
  void DeactiveMenu();
  void OnClickCreate();
  void ChangeSetOreCount(const std::vector<SetOreInfo>& setOres);
  void SetFullSetMode(bool full);

 protected:
  void OnCreate() override;

 private:
  int requiredCoin_ = 0;
};

}  // namespace game
