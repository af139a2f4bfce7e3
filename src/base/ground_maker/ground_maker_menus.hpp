#pragma once

#include "base/ground_maker/ground_maker_base.hpp"

namespace game {

class groundMakerRewardWindow;
class groundMakerRuinInfoWindow;

/// Makes a new normal ground, and pays for how deep the old one was dug.
class buildingMenu_GroundMaker final : public buildingMenuGroundMakerBase {
 public:
  Ref<groundMakerRewardWindow> rewardWindow;

  std::string LocTableLabelBase() const override { return "GroundMaker"; }
  void InitSet(BuildingMenuManager& buildingMenuManager) override;
  StageMode targetStageMode() const override { return StageMode::Normal; }

 protected:
  void SetCreateWindow() override;
  Routine BeforeCreateEventUnique() override;
  void CreateMethod() override;
};

/// Makes a new ruin of a chosen rank.
class buildingMenu_GroundMakerRuin final : public buildingMenuGroundMakerBase {
 public:
  Ref<groundMakerRuinInfoWindow> infoWindow;
  /// Covers the choice of rank until there is one.
  Ref<Node> infoLockOb;

  std::string LocTableLabelBase() const override { return "RuinMaker"; }
  void InitSet(BuildingMenuManager& buildingMenuManager) override;
  StageMode targetStageMode() const override { return StageMode::Ruin; }

 protected:
  void SetCreateWindow() override;
  Routine BeforeCreateEventUnique() override;
  void CreateMethod() override;
  void MoveMethod() override;
};

}  // namespace game
