/*
 * Owns the equipment sets and rebuilds them from scratch in SetEquip. The totems and blessings are
 * gathered into shared lists first, since building a set depends on them; the displays that show
 * the sets are refreshed afterwards. InitSet gives the equipment display its owner before the
 * first build. Other code reaches the result through Current or through the hooks that OnCreate
 * registers.
 */
#include "player/stats/player_equip_info.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/data/run_hooks.hpp"
#include "ground/light/shine_manager.hpp"
#include "player/hud/equip/current_equip_display.hpp"
#include "player/hud/equip/enchant_effect_display.hpp"
#include "player/looks/totem_effect_display.hpp"
#include "player/stats/equip_builder.hpp"
#include "state/inventory/equip_slots.hpp"
#include "state/items/amulet_info.hpp"
#include "state/items/ore_tree_case_info.hpp"

namespace game {
namespace {

void MuteNames(bool mute) {
  enchantEffectDisplay::Entity().DisableText = mute;
  totemEffectDisplay::Entity().DisableText = mute;
}

}  // namespace

equipInfo& playerEquipInfo::Current() {
  const playerEquipInfo& equip = Entity();
  // The second set may be gone while the display has not yet switched back to the first.
  equipInfo* set = equip.InfoByNumber(equip.currentEquipNumber);
  if (!set) set = equip.InfoByNumber(EquipNumber::Zero);
  if (!set) throw std::logic_error("The player has no equipment yet");
  return *set;
}

equipInfo* playerEquipInfo::InfoByNumber(EquipNumber number) const {
  return equipInfos_[static_cast<size_t>(number)].get();
}

void playerEquipInfo::OnCreate() {
  SceneEntity::OnCreate();
  RunHooks& hooks = RunHooks::Current();
  // The hooks look up the entity at each call, so they follow a rebuild. Before the first build
  // the luck hook throws, as Current does.
  hooks.plusPercentChance = [] { return Current().PlusPercentChance; };
  hooks.isBlessActive = [](const OreBlessData* bless) {
    return std::ranges::count(Entity().activeOreBlessList, bless) > 0;
  };
}

void playerEquipInfo::InitSet() {
  currentEquipDisplay->InitSet(*this);
  SetEquip(true);
}

void playerEquipInfo::SetEquip(bool showInitText) {
  for (auto& set : equipInfos_) {
    // The effects are told while their set still exists. From here until both new sets are built,
    // InfoByNumber returns null and Current throws, so nothing that runs during the build may ask
    // for the current set.
    if (set) set->DestroyEquip();
    set.reset();
  }
  GatherTotemsAndBlessings();
  totemEffectDisplay::Entity().CreateTexts(activeTotemsList);

  if (!showInitText) MuteNames(true);
  equipInfos_ = {BuildEquipInfo(EquipNumber::Zero), BuildEquipInfo(EquipNumber::One)};
  currentEquipDisplay->SetDisplay();
  shineManager::Entity().SetAllShine();
  if (playerAmulet) playerAmulet(AmuletSetInfo::EquippedAmuletInfo());
  if (!showInitText) MuteNames(false);
}

void playerEquipInfo::GatherTotemsAndBlessings() {
  activeTotemsList.clear();
  for (const auto slot : TotemSetInfo::kSlots) {
    if (const TotemData* totem = TotemSetInfo::GetInfo(slot)) activeTotemsList.push_back(totem);
  }
  if (const AmuletPtr amulet = AmuletSetInfo::EquippedAmuletInfo()) {
    // The amulet's totem joins the same list, so a totem worn both in a slot and in the amulet
    // counts as two copies.
    if (const TotemData* totem = amulet->GetTotemByEffectTile()) activeTotemsList.push_back(totem);
  }
  activeOreBlessList.clear();
  if (const OreTreeCasePtr treeCase = OreTreeCaseSetInfo::GetEquippedCase()) {
    activeOreBlessList = treeCase->GetSettedBlessList();
  }
}

}  // namespace game
