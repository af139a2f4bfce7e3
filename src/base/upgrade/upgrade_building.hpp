#pragma once

#include <vector>

#include "base/buildings/building_base.hpp"
#include "engine/locale/loc_string.hpp"

namespace game {

class upgradeSlot;

/// The upgrade shop. Once for each save, it tells a player who has bought everything already that
/// there is something new inside.
class building_Upgrade final : public BuildingBase {
 public:
  std::vector<Ref<upgradeSlot>> newFuncNoticeUpgradeSlots;
  /// Shown with the new badge.
  Ref<Label> newFuncLocStrEvent;
  LocString newFuncLocStr;

  void OnFirstFrame() override;
};

}  // namespace game
