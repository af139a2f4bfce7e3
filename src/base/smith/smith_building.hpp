#pragma once

#include "base/buildings/building_base.hpp"

namespace game {

class BuildingManager;

/// The smithy, which stays shut while the player hoards too many gimlo cases.
class building_Smith final : public BuildingBase {
 public:
  static constexpr int GimloCaseLimitCount = 2000;

  Ref<BuildingManager> buildingManager;
  Ref<Node> gimlocaseOverOb;
  /// Has the variables "Current" and "Max".
  Ref<Label> gimlocaseOverText;

  void InitSet() override;
  void EnterArea() override;
  void ExitArea() override;

 private:
  void CheckCaseCount();

  bool caseCountIsOver_ = false;
};

}  // namespace game
