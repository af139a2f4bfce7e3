/*
 * Keeps one pet for each haniwa slot, trailing behind the player. The pets are existing child
 * nodes, gathered once and tied to a slot by sibling index. SetHaniwas then refreshes the looks,
 * pace and visibility of each from its slot and puts them all in place, after which every pet
 * follows by itself in its late update.
 */
#include "player/companions/player_pet_haniwas.hpp"

#include "core/data/haniwa/haniwa_data.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/animator/animator.hpp"
#include "player/companions/following.hpp"
#include "player/player_manager.hpp"
#include "state/inventory/equip_slots.hpp"
#include "state/items/haniwa_info.hpp"

namespace game {
namespace {

constexpr float kAnimatorSpeed = 0.25f;

}  // namespace

void petHaniwa::InitSet(int slotIndex, Node& playerTM) {
  slotIndex_ = slotIndex;
  playerTM_ = playerTM;
}

void petHaniwa::SetStats() {
  const HaniwaPtr haniwa = HaniwaSetInfo::Get(HaniwaSetInfo::kSlots.at(slotIndex_));
  GetNode().SetActive(haniwa != nullptr);
  // A hidden pet keeps its old sprites and pace, which are replaced when the slot is filled again.
  if (!haniwa) return;
  headSRendrer->SetSprite(haniwa->HeadData()->GetSkinSprite());
  bodySRenderer->SetSprite(haniwa->BodyData()->GetSkinSprite());
  // The parts' bonuses add up: 0.2 and 0.1 give 1.3, hence a follow rate of 3 * 1.3 = 3.9 and an
  // animator speed of 0.325.
  speedMulti_ = 1 + haniwa->HeadData()->GetSpeedMulti() + haniwa->BodyData()->GetSpeedMulti();
  animator->speed = speedMulti_ * kAnimatorSpeed;
}

// The distance depends on the slot, not on how many pets are shown, so an empty slot leaves a gap.
// Slot 1 trails by 0.85 + 0.65 = 1.5.
Vec2 petHaniwa::TargetPos() const {
  return playerTM_->WorldPosition() + PetOffset(slotIndex_, PlayerManager::Entity().actionDir);
}

void petHaniwa::OnLateUpdate() { Trail(GetNode(), TargetPos(), baseSpeed * speedMulti_); }

void playerPetHaniwas::OnCreate() {
  SceneEntity::OnCreate();
  for (Node* child : GetNode().Children()) {
    auto& pet = child->Require<petHaniwa>();
    pet.InitSet(child->SiblingIndex(), *playerTM);
    petHaniwas_.emplace_back(pet);
  }
}

void playerPetHaniwas::SetHaniwas() {
  for (const Ref<petHaniwa>& pet : petHaniwas_) pet->SetStats();
  // Comes after the stats so that a pet just shown starts in its place and does not glide in from
  // where it was hidden.
  ForceSetHaniwasPos();
}

void playerPetHaniwas::ForceSetHaniwasPos() {
  for (const Ref<petHaniwa>& pet : petHaniwas_) pet->GetNode().SetWorldPosition(pet->TargetPos());
}

void playerPetHaniwas::PlusHaniwasPos(Vec2 offset) {
  for (const Ref<petHaniwa>& pet : petHaniwas_) {
    pet->GetNode().SetWorldPosition(pet->GetNode().WorldPosition() + offset);
  }
}

}  // namespace game
