#pragma once

#include "engine/audio/audio_clip.hpp"
#include "player/hud/ground_ui_entity.hpp"

namespace game {

class TotemData;
enum class Direction;

/// The energy that hits cost. An empty battery is replaced at once and drops into the bag. There
/// is no energy on the surface, and nothing costs any.
class groundBatteryUI final : public GroundUIEntity<groundBatteryUI> {
 public:
  /// The criticals that one growth totem turns into battery size in a run.
  static constexpr int DefaultCritGrowthMax = 100;

  /// Raised before a hit is paid for; a listener may change the cost.
  static inline StaticEvent<int&> OnUseEnergyListener;
  static inline StaticEvent<> OnChangeBatteryListener;
  /// Raised after an orb has added energy.
  static inline StaticEvent<> OnGetEnergyListener;
  /// The energy left and the battery's size, at every redraw.
  static inline StaticEvent<int, int> OnChangeEnergyListener;

  void InitSet() override;
  void EnterGround() override;
  void ExitGround() override;

  int CurrentEnergy() const { return inGround ? currentEnergy_ : 0; }
  int MaxEnergy() const { return maxEnergy_; }
  /// The side of the player that the bar stands on: 1 for the right, -1 for the left.
  float BarSide() const { return barOb->Position().x < 0 ? -1.f : 1.f; }

  void UseBattery(int cost);
  void GetGasOrb();
  void UpdateDisplay();
  void SetBarLookable(bool lookable);

  const TotemData* growthTotem = nullptr;
  const TotemData* storeTotem = nullptr;
  /// Stands beside the player, on the side that it does not face.
  Ref<Node> barOb;
  Ref<Node> barFill;
  Ref<Label> leftEnergyText;
  AudioClip changeBatterySound;

 private:
  void ChangeBattery();
  void OnCriticalEvent();
  void StandBehind(Direction facing);
  int FillLimit() const;

  int currentEnergy_ = 0;
  int maxEnergy_ = 0;
  int orbValue_ = 0;
  int critGrowthCount_ = 0;
};

}  // namespace game
