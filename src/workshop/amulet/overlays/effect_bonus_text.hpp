#pragma once

#include "workshop/amulet/overlays/stage_display.hpp"

namespace game::AmuletMenu {

/// Names the amulet's bonus, faintly until its effect tiles have the power that it needs. A curse
/// hides it.
class effectBonusText final : public StageDisplayClass {
 public:
  static constexpr float FadeVal = 0.3f;

  /// Its string has the `EnchantVar` "Value".
  Ref<Label> enchaText;
  Ref<Label> totemText;
  Ref<Label> noBonusText;
  Ref<CanvasGroup> cGroup;

  void UpdateDisplay(UpdateType type, const AmuletInfo& amulet, const StageCells& cells) override;

 private:
  void ShowBonusOf(const AmuletInfo& amulet);
  void SetVisible(bool visible);
};

}  // namespace game::AmuletMenu
