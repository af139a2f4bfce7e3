#pragma once

#include <vector>

#include "core/game.hpp"

namespace game {

// Fixed gimlos for balancing runs. They lie in the equip grid only, so the next start forgets them;
// the end-orb levels that they set are saved.

/// While it is there it holds the time scale at `time`, even against the pause menus.
class debugSetGimlo final : public Component {
 public:
  /// What `ForceEquip` equips: enchant ids, and one level for each.
  int atk = 100;
  int cost = 1;
  std::vector<int> enchantDatas;
  std::vector<int> enchantLvs;
  float time = 1;

  /// Replaces the first gimlo and leaves the others.
  void ForceEquip();
  /// Warps halfway down.
  void DebugMethod();
  /// Holds Down.
  void DebugMethod2();
  /// Saves asynchronously.
  void DebugMethod3();
  /// Saves at once.
  void DebugMethod4();
  /// Equips what a player has on clearing the normal ground.
  void SetEquip();
  /// Logs how the ranks of many random gimlos are spread.
  void CreateGimloTest();

  void OnUpdate() override;
};

class debugStageValue final : public Component {
 public:
  void GimloClearNormal();
  void GimloClearNormalMaxOrb();
  void GimloStrongQuickStart();
  void GimloStrongCritical();

  /// Leaves this gimlo alone in the equip grid.
  static void SetGimlo(int atk, int cost, const std::vector<int>& enchantIDs,
                       const std::vector<int>& enchantLvs);
};

}  // namespace game
