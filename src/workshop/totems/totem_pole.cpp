/*
 * Stacks the set totems into a pole, each unit returning the height at which the next one starts.
 */
#include "workshop/totems/totem_pole.hpp"

#include "core/data/totem/totem_data.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "state/inventory/general_bag_counts.hpp"

namespace game {

// With 10 copies the body is 10 * 0.035 = 0.35 long, and the totem adds 0.35 + 0.625 = 0.975 to
// the pole. The body is tiled, so its picture repeats instead of stretching.
float buildTotemUnit::Build(const TotemData& totem, float height) {
  const float length = GeneralBagTotem::GetCount(&totem) * LenghtByOne;
  const float width = totem.bodySprite.Size().x / kPixelsPerWorldUnit;
  GetNode().SetPosition({0, height});
  bodySRenderer->SetSprite(totem.bodySprite).SetTiled({width, length});
  headSRenderer->SetSprite(totem.headSprite).GetNode().SetPosition({0, length});
  return height + length + HeadLength;
}

void setTotemLooks::SetLooks() {
  const bool anySet = std::ranges::any_of(TotemSetInfo::kSlots, TotemSetInfo::IsSetted);
  totemBuild->SetActive(anySet);
  totemSleep->SetActive(!anySet);

  float height = 0;
  // Goes from the last slot to the first, so slot 0 ends up highest. Empty slots leave no gap, and
  // the top piece keeps the colour of the last totem placed, the one right below it.
  for (int slot = TotemSetInfo::SetSlotSum - 1; slot >= 0; --slot) {
    const TotemData* totem = TotemSetInfo::GetInfo(TotemSetInfo::kSlots[slot]);
    buildTotemUnits[slot]->GetNode().SetActive(totem != nullptr);
    if (!totem) continue;
    height = buildTotemUnits[slot]->Build(*totem, height);
    totemTopSRenderer->SetColor(totem->totemColor);
  }
  totemTopSRenderer->GetNode().SetPosition({0, height});
}

void building_Totem::BuildBuilding(bool newOpen) {
  BuildingBaseTutoOpen::BuildBuilding(newOpen);
  setTotemLooks::Entity().SetLooks();
}

}  // namespace game
