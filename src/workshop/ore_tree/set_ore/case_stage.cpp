/*
 * Keeps the record of one case, the board that shows it and the marks in the strip in step. A drop
 * leads from the carrier to TrySetOre and a press on the board to TryRemoveOre; each changes board
 * and record together and ends in OnCaseChanged, which refreshes the rest. SetStage must come
 * before either, as they write to the case it stores.
 */
#include "workshop/ore_tree/set_ore/case_stage.hpp"

#include "core/data/ore/ore_data.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/util/color_ext.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "menu/placing/ore_board.hpp"
#include "state/items/ore_tree_case_info.hpp"
#include "tutorial/tutorial_manager.hpp"
#include "workshop/ore_tree/bless_texts.hpp"
#include "workshop/ore_tree/set_ore/case_ore_bag.hpp"

namespace game::OreTreeSetOreMenu {

void oreTreeOreCarrier::OnDrop(Vec2 point) {
  const bool set = oreTreeCaseStage->TrySetOre(CarryOreData(), point, CarryOreIsReverse());
  const SoundList& sounds = SoundList::Entity();
  SoundManager::PlayOneShot(set ? sounds.caseSetOre : sounds.caseAwayOre);
  // Comes before EmptyHand, while the carrier still holds the shape that is to be shown going
  // back.
  if (!set) ShowReturn(oreTreeCaseStage->oreBag->GetNode().WorldRect().Centre());
  EmptyHand();
}

void oreTreeOreCarrier::OnDisable() {
  // Covers a stage that is hidden in mid-carry. An ore lifted from the board has already left the
  // record, so it stays out of the case.
  if (CarryOreData()) EmptyHand();
}

void oreTreeCaseFullSetParticles::PlayFullSetParticles(const std::vector<const OreData*>& ores) {
  // Indexed by the id itself, not by id - 1 as in the strip, so every id must be below the size of
  // the list.
  particles_.resize(OreDataList::Entity().list.size());
  StopAllParticles();
  for (const OreData* ore : ores) {
    Ref<ParticleEmitter>& particle = particles_[ore->DataID];
    // An emitter is made and coloured the first time its ore is needed, then kept for later
    // bursts.
    if (!particle) {
      particle = Instantiate(particleTemplate, GetNode());
      particle->settings.sprites = {ore->oreSprite};
      particle->settings.trail.color = ore->oreColor.WithAlpha(0.4f);
      const Color glitter = ore->oreColor.WithAlpha(0.85f);
      particle->wake->settings.color = {glitter, ColorExt::ToBright(glitter, 0.15f)};
    }
    particle->Emit(1);
  }
}

void oreTreeCaseFullSetParticles::StopAllParticles() {
  for (const Ref<ParticleEmitter>& particle : particles_) {
    if (particle) particle->Clear();
  }
}

void oreTreeCaseStage::InitSet() {
  board->OnPointerDownListener.Subscribe(this, &oreTreeCaseStage::TryRemoveOre);
}

void oreTreeCaseStage::SetStage(OreTreeCasePtr caseInfo) {
  caseInfo_ = std::move(caseInfo);
  board->SetCase(caseInfo_->GridIsOpenArray2D());
  for (const OreTreeCaseInfo::SetOreStats& ore : caseInfo_->settedOreStatsList) {
    board->Place(ore.OreData(), ore.LeftDownPos(), ore.Reverse());
  }
  ShowCaseTargets(*activeBlessDisplay, caseInfo_, true);
  // A case that is already full when opened shows its mark without the sound and the burst.
  UpdateFullSetDisplay(false);
}

bool oreTreeCaseStage::TrySetOre(const OreData* oreData, Vec2 localPos, bool isReverse) {
  const std::optional<Cell> start = board->FindPlace(oreData, localPos, isReverse);
  // Nothing has been changed yet when the shape does not fit, so the caller only has to deal with
  // the hand.
  if (!start) return false;
  caseInfo_->SetOre(*start, oreData, isReverse);
  board->Place(oreData, *start, isReverse);
  OnCaseChanged(oreData, true);
  return true;
}

void oreTreeCaseStage::TryRemoveOre(Cell cell) {
  const std::optional<SetOreInfo> ore = board->Lift(cell);
  if (!ore) return;
  // Lift has already cleared the board; the record is given the same start, ore and mirroring to
  // remove.
  caseInfo_->RemoveOre(ore->startIndex, ore->oreData, ore->reverse);
  // The ore keeps the mirroring it was laid with, whatever the strip shows at the moment.
  oreCarrier->StartCarry(ore->oreData, ore->reverse);
  SoundManager::PlayOneShot(SoundList::Entity().caseRemoveOre);
  OnCaseChanged(ore->oreData, false);
}

void oreTreeCaseStage::UpdateFullSetDisplay(bool playAnim) {
  fullSetOb->SetActive(caseInfo_->IsFullSetted());
  if (!caseInfo_->IsFullSetted()) return;
  if (playAnim) {
    SoundManager::PlayOneShot(SoundList::Entity().caseFullSet);
    oreTreeCaseFullSetParticles->PlayFullSetParticles(caseInfo_->GetSettedOreList());
  }
  TutorialManager::PlayTutorial(TutorialName::OreTreeFullSet, 1);
}

void oreTreeCaseStage::OnCaseChanged(const OreData* oreData, bool setted) {
  ShowCaseTargets(*activeBlessDisplay, caseInfo_, true);
  oreBag->SetOreSlotSetted(oreData, setted);
  UpdateFullSetDisplay(true);
}

}  // namespace game::OreTreeSetOreMenu
