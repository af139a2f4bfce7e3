/*
 * Turns a tree level and an equipped case into what the tree shows. A level selects one stage by
 * its threshold; in the last stage the levels beyond the threshold widen the rows of the crown
 * instead. Falling ores take their area from the leaves and their height from a shared parent
 * node, so the stage has to be set before they start. Leaf colour, full-set glow and case picture
 * are switched independently of the level.
 */
#include "workshop/ore_tree/looks/look_parts.hpp"

#include <algorithm>

#include "core/data/bless/ore_bless_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/util/color_ext.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "state/items/ore_tree_case_info.hpp"
#include "workshop/ore_tree/looks/tree_growth.hpp"

namespace game {
namespace {

constexpr float kWidestFall = 100;
/// Keeps the falling ores from starting at the very edge of the leaves.
constexpr float kFallInset = 0.5f;

// A width of 0 disables the renderer, so a row can be hidden now and come back at a later level.
// The height is kept.
void SetLeafWidth(SpriteRenderer& leaf, int lastValue, float defaultWidth) {
  const float width = tree_growth::LeafWidth(lastValue, defaultWidth);
  leaf.SetTiled({width, leaf.Size().y}).SetEnabled(width > 0);
}

}  // namespace

void oreTreeLookLeafColor::ChangeLeafColor(bool stageIsNormal) {
  const Color color = stageIsNormal ? normalColor : ruinColor;
  for (const Ref<SpriteRenderer>& leaf : leafSRens) leaf->SetColor(color);
  for (const Node* row : lastLeafParent->Children()) row->Require<SpriteRenderer>().SetColor(color);
}

void oreTreeLookLastValue::SetLastValue(int value) {
  using namespace tree_growth;
  SetLeafWidth(*bottomSRen, value, defaultWidth_bottom);
  SetLeafWidth(*baseSRen, value, defaultWidth_base);
  // Row 0 starts from 7.1 - 3.3 = 3.8, which is below the narrowest width shown, so it first
  // appears 58 levels into the last stage (3.8 + 0.203). Higher rows need still more.
  for (int row = 0; row < lastLeafParent->ChildCount(); ++row) {
    SetLeafWidth(lastLeafParent->Child(row).Require<SpriteRenderer>(), value,
                 defaultWidth_base - defaultWidthDifPerLast * (row + 1));
  }
}

// Walks down from the highest stage and relies on ascending thresholds: with 0, 20, 60, 140, 280
// and 500, a value of 150 gives rank 3. Rank 0 is returned even if its threshold is above the
// value.
int oreTreeLookValue::GetTreeGrowthRank(int value) const {
  int rank = MaxGrowthRank();
  while (rank > 0 && obValueGroups[rank].requiredValue > value) --rank;
  return rank;
}

const oreTreeLookValue::ObValueGroup& oreTreeLookValue::SetValue(int value) {
  const int rank = GetTreeGrowthRank(value);
  const ObValueGroup& stage = obValueGroups[rank];
  // Compares addresses, so exactly one group matches even if two had equal thresholds.
  for (const ObValueGroup& group : obValueGroups) group.targetOb->SetActive(&group == &stage);
  if (rank == MaxGrowthRank()) oreTreeLookLastValue->SetLastValue(value - stage.requiredValue);
  return stage;
}

void oreTreeFallParticle::InitSet(const OreBlessData* bless) {
  targetBlessData_ = bless;
  const OreData* ore = bless->oreData();
  mainParticle->settings.sprites = {ore->oreSprite};
  const Color glitter = ore->oreColor.WithAlpha(0.35f);
  subParticle->settings.color = {glitter, ColorExt::ToBright(glitter, 0.15f)};
}

void oreTreeFallParticle::ActivateParticle(float leafWidth, float height) {
  const float width = std::min(leafWidth, kWidestFall);
  ParticleSettings& settings = mainParticle->settings;
  settings.rate = tree_growth::FallRate(width, targetBlessData_->CurrentLv());
  settings.box.x = width - kFallInset;
  // The slowest ore lives just long enough to cover the height: 5.5 at a speed of 0.9 takes about
  // 6.1 seconds.
  settings.lifetime = height / settings.speed.min;
  mainParticle->Play();
}

void oreTreeFallParticle::DeactivateParticle() { mainParticle->Stop(); }

void oreTreeLookFallOre::SetFallOre(const OreTreeCaseInfo* caseInfo) {
  // Slots are indexed by `DataID`, which must therefore stay below the size of the list. An
  // emitter is built when its ore is first needed and then kept for reuse.
  particles_.resize(OreBlessDataList::Entity().list.size());
  for (const Ref<oreTreeFallParticle>& particle : particles_) {
    if (particle) particle->DeactivateParticle();
  }
  if (!caseInfo) return;
  for (const OreBlessData* bless : caseInfo->GetSettedBlessList()) {
    Ref<oreTreeFallParticle>& particle = particles_[bless->DataID];
    if (!particle) {
      particle = Instantiate(particleTemplate, *particleParent);
      // Must come before `ActivateParticle`, which reads the level from the stored blessing.
      particle->InitSet(bless);
    }
    particle->ActivateParticle(baseLeafSRen->Size().x, particleParent->Position().y);
  }
}

void oreTreeLookFullSet::SetFullSet(bool fullSet) {
  if (fullSet) return particleSystem->Play();
  particleSystem->Stop();
}

void oreTreeLookCaseSprite::SetSprite(const OreTreeCaseInfo* caseInfo) {
  GetNode().SetActive(caseInfo != nullptr);
  if (caseInfo) caseSRen->SetSprite(caseInfo->CaseSprite());
}

}  // namespace game
