#pragma once

#include <array>

#include "base/equip/equip_grid.hpp"
#include "core/motion/mono_tween.hpp"

namespace engine {
class ParticleEmitter;
}

namespace game {

class buildingMenu_Equip;
class equipDetailButtons;
class equipWindowSlot;
class RadioButtonGroup;

/// The equip menu's first screen: one set at a time. A tap on a slot changes its gimlo, and a
/// longer press only picks out that gimlo's enchants.
class equipStatsWindow : public Component {
 public:
  static constexpr float kLongestTap = 0.4f;

  Ref<RadioButtonGroup> numberButtons;
  Ref<equipWindowSlot> card;
  Ref<equipDetailButtons> detailButtons;
  std::array<Ref<ParticleEmitter>, kEquipIndexCount> equipParticles;

  void InitSet(buildingMenu_Equip& menu);
  void UpdateDisplay();
  void OnClickNumberButton(int number);
  void PlayEquipParticle(EquipIndex equipIndex);

  void OnUpdate() override;
  void OnDisable() override { changeEquipFlag_ = false; }

 private:
  void OnPointerDownGimloSlot(EquipIndex equipIndex);
  void OnPointerUpGimloSlot(EquipIndex equipIndex);
  void ChangeEquip(EquipIndex equipIndex);

  Ref<buildingMenu_Equip> menu_;
  EquipNumber equipNumber_ = EquipNumber::Zero;
  std::array<MonoTween, kEquipIndexCount> lockAnims_;
  bool changeEquipFlag_ = false;
  float pushTime_ = 0;
};

}  // namespace game
