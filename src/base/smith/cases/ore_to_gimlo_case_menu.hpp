#pragma once

#include "base/smith/smith_menu_base.hpp"

namespace game {

class CustomButtonLongPress;
class NewCaseWindow;
class OreData;
class OrePickList;

/// Turns 15 ores of one kind into a case of a random size that is larger than that.
class oreToGimloCaseMenu final : public smithMenuBase {
 public:
  static constexpr int RequiredOreCount = 15;
  static constexpr int kMinCells = 18;
  static constexpr int kMaxCells = 24;

  Ref<OrePickList> oreList;
  Ref<NewCaseWindow> oreToGimloCaseGet;
  /// Shown while an ore is picked, and while none is.
  Ref<Node> setOb;
  Ref<Node> notSetOb;
  Ref<Image> oreImage;
  Ref<Label> countText;
  Ref<Label> bagCountText;
  Ref<Label> oreGroupLocStrEvent;
  Ref<CustomButtonLongPress> decideButton;

  void InitSet(buildingMenu_Smith& menu) override;
  void OpenMenu() override;

 private:
  /// Null picks none.
  void SetOre(const OreData* oreData);
  bool HasEnough() const;
  void UpdateList();
  void GetGimloCase();

  const OreData* setOreData_ = nullptr;
};

}  // namespace game
