#pragma once

#include "base/smith/bench/gimlo_bench_menu.hpp"

namespace game {

/// Adds the enchants that all three materials share to the root, as long as it has room for them.
class combineGimloMenu final : public GimloBenchMenu {
 public:
  void OpenMenu() override;

 protected:
  GimloBenchChooser::Request RequestFor(const GimloBenchSlot& slot) const override;
  LocString Evaluate() override;
  void Improve(GimloInfo& gimlo) const override;
};

}  // namespace game
