#pragma once

#include <array>

#include "base/buildings/building_base.hpp"
#include "core/scene/scene_entity.hpp"
#include "state/inventory/equip_slots.hpp"

namespace game {

/// One totem of the pole: a head on a body that grows with the copies owned.
class buildTotemUnit final : public Component {
 public:
  /// In cells: the height of a head, and what each copy adds to the body.
  static constexpr float HeadLength = 0.625f;
  static constexpr float LenghtByOne = 0.035f;

  Ref<SpriteRenderer> bodySRenderer;
  Ref<SpriteRenderer> headSRenderer;

  /// Stands the totem at `height` and returns the height of its top.
  float Build(const TotemData& totem, float height);
};

/// The pole on the totem building. Whoever changes the totem slots redraws it.
class setTotemLooks final : public SceneEntity<setTotemLooks> {
 public:
  /// Shown while no totem is set.
  Ref<Node> totemSleep;
  Ref<Node> totemBuild;
  Ref<SpriteRenderer> totemTopSRenderer;
  /// By slot.
  std::array<Ref<buildTotemUnit>, TotemSetInfo::SetSlotSum> buildTotemUnits;

  void SetLooks();
};

class building_Totem final : public BuildingBaseTutoOpen {
 public:
  TutorialName TriggerTutorial() const override { return TutorialName::Totem; }
  void BuildBuilding(bool newOpen) override;
};

}  // namespace game
