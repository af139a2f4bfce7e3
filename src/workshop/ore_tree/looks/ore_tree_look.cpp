/*
 * Passes the game's state to the parts of the tree: stage mode to leaf colour, summed blessing
 * levels to growth, and the equipped case to ores, glow and frame. Growth comes first, because it
 * sets the leaf width and height that the falling ores read.
 */
#include "workshop/ore_tree/looks/ore_tree_look.hpp"

#include "core/data/bless/ore_bless_data.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/inventory/equip_slots.hpp"
#include "workshop/ore_tree/looks/look_parts.hpp"

namespace game {

void oreTreeLook::SetStage() {
  oreTreeLookLeafColor->ChangeLeafColor(StageManager::ActiveStageMode() == StageMode::Normal);
}

// Moves everything tied to the leaves to the new stage. Ores already falling keep their old rate
// and lifetime until `SetFallOreParticles` runs again.
void oreTreeLook::SetValue() {
  const auto& stage = oreTreeLookValue->SetValue(OreBlessData::BlessLvSum());
  oreTreeLookFallOre->baseLeafSRen = stage.leafSRen;
  oreTreeLookFallOre->particleParent->SetPosition({0, stage.fallHeight});
  oreTreeLookFullSet->particleSystem->GetNode().SetPosition({0, stage.fallHeight});
  oreTreeLookCaseSprite->GetNode().SetPosition(stage.caseHook);
}

void oreTreeLook::SetFallOreParticles() {
  // The temporary pointer keeps the case alive until the call ends; the raw pointer must not be
  // stored.
  oreTreeLookFallOre->SetFallOre(OreTreeCaseSetInfo::GetEquippedCase().get());
}

void oreTreeLook::SetFullSet() {
  oreTreeLookFullSet->SetFullSet(OreBlessData::IsFullSetOreTreeCase());
}

void oreTreeLook::SetCaseSprite() {
  oreTreeLookCaseSprite->SetSprite(OreTreeCaseSetInfo::GetEquippedCase().get());
}

void oreTreeLook::UpdateWhenCaseChanged() {
  if (!GetNode().IsShown()) return;
  SetFallOreParticles();
  SetFullSet();
  SetCaseSprite();
}

void building_OreTree::ActivateOreTree() {
  oreTreeLook->SetStage();
  StageManager::OnChangeStageModeListener.Subscribe(this, [this] { oreTreeLook->SetStage(); });
  oreTreeLook->SetValue();
  // Must precede the update below, which returns at once while the node is hidden.
  GetNode().SetActive(true);
  oreTreeLook->UpdateWhenCaseChanged();
}

}  // namespace game
