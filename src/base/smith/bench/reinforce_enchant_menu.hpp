#pragma once

#include "base/smith/bench/gimlo_bench_menu.hpp"

namespace game {

/// Raises those enchants of the root that all three materials carry at the root's level or higher.
class reinforceEnchantMenu final : public GimloBenchMenu {
 public:
  void OpenMenu() override;

 protected:
  GimloBenchChooser::Request RequestFor(const GimloBenchSlot& slot) const override;
  void OnSelectGimlo(GimloBenchSlot& slot, GimloPtr gimlo) override;
  LocString Evaluate() override;
  void Improve(GimloInfo& gimlo) const override;

 private:
  std::vector<EnchantStats> GetTargetEnchants(const BenchMaterials& materials) const;
};

}  // namespace game
