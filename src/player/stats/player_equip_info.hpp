#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/data/ranks.hpp"
#include "core/scene/scene_entity.hpp"
#include "player/stats/equip_info.hpp"
#include "state/items/item_fwd.hpp"

namespace game {

class currentEquipDisplay;
class groundBatteryUI;
class OreBlessData;
class TotemData;

/// Turns all that the player has equipped into one `equipInfo` for each gimlo set.
class playerEquipInfo : public SceneEntity<playerEquipInfo> {
 public:
  Ref<game::currentEquipDisplay> currentEquipDisplay;
  Ref<game::groundBatteryUI> groundBatteryUI;
  /// Shows the amulet that the player wears after each rebuild; null when there is none.
  std::function<void(const AmuletPtr&)> playerAmulet;

  /// Whoever switches it calls `Unequipped` on the old set and `Equipped` on the new.
  EquipNumber currentEquipNumber = EquipNumber::Zero;
  /// One entry for each equipped copy.
  std::vector<const TotemData*> activeTotemsList;
  std::vector<const OreBlessData*> activeOreBlessList;

  /// The set in use. Do not keep the reference: `SetEquip` replaces the sets.
  static equipInfo& Current();
  /// Null for a second set without a gimlo in its first slot.
  equipInfo* InfoByNumber(EquipNumber number) const;
  bool dowbleEquip() const { return InfoByNumber(EquipNumber::One) != nullptr; }

  void InitSet();
  /// Builds both sets anew. Without `showInitText`, no enchant or totem pops up its name.
  void SetEquip(bool showInitText);

  void OnCreate() override;

 private:
  void GatherTotemsAndBlessings();

  std::array<std::unique_ptr<equipInfo>, kEquipNumberCount> equipInfos_;
};

}  // namespace game
