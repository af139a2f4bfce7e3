#pragma once

#include <array>

#include "core/motion/mono_tween.hpp"
#include "workshop/amulet/overlays/stage_display.hpp"

namespace game {
class amuletPowerStar;
class AmuletView;
class progressMeter;
}  // namespace game

namespace game::AmuletMenu {

class electricParticle;
class statChangeIconManager;

/// The panel over the case: the power bar, the meters of up to three stats, and how far the minus
/// stat has run below its meter. It celebrates the chip that brings full power.
class statsInfo final : public StageDisplayClass {
 public:
  struct StatSlot {
    Ref<Node> node;
    Ref<progressMeter> meter;
    Ref<Label> valText;
    /// Holds the pips of the shortfall, and is shown only for the minus stat.
    Ref<Node> minusValOb;
    std::vector<Ref<Node>> pips;
  };

  Ref<AmuletView> amuletView;
  Ref<game::amuletPowerStar> amuletPowerStar;
  /// By AmuletStat.
  std::array<StatSlot, kAmuletStatCount> slotObjs;
  /// Shares the frame of the power bar, and stands to its right.
  Ref<Label> bonusText;
  Ref<AmuletMenu::electricParticle> electricParticle;
  Ref<AmuletMenu::statChangeIconManager> statChangeIconManager;

  void UpdateDisplay(UpdateType type, const AmuletInfo& amulet, const StageCells& cells) override;

 private:
  StatSlot& SlotOf(AmuletStat stat) { return slotObjs.at(static_cast<size_t>(stat)); }
  void ChooseSlots(const AmuletInfo& amulet);
  void SetSlotActive(AmuletStat stat, bool top, bool left);
  void ShowFullSetBonus(AmuletStat plusStat);
  void ShowMeters(const AmuletInfo& amulet);
  void Celebrate(const AmuletInfo& amulet);

  bool isFullSet_ = false;
  MonoTweenComplete fullSetTween_;
};

}  // namespace game::AmuletMenu
