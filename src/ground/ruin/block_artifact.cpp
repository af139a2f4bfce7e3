/*
 * Lets a ghost wake an artifact and sends the artifact to the bag. `GetDamage` starts
 * `GetGhostAnim` when the player has a ghost; the routine waits for the ghost's flight, opens the
 * eyes, plays the warp, and then calls `GetArtifact` and destroys the block. The artifact's type
 * and head come from the cell's info.
 */
#include "ground/ruin/block_artifact.hpp"

#include "core/data/common/common_data.hpp"
#include "core/data/haniwa/haniwa_data.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "ground/ruin/block_get_ghost.hpp"
#include "ground/tuning/ruin_info.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/artifact_info.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

const CommonData::ArtifactData& TargetArtifactData(Cell info) {
  return CommonData::Entity().GetArtifactData(ArtifactCell::GetInfoArtifactType(info));
}

}  // namespace

const HaniwaHeadData* block_artifact::GetInfoHeadData(Cell info) {
  const int id = GetInfoHeadID(info);
  return id == kNoHead ? nullptr : HaniwaHeadDataList::Get(id);
}

AudioClip block_artifact::digSound() const { return SoundList::Entity().artifactDamage; }
AudioClip block_artifact::destroySound() const { return SoundList::Entity().artifactDestroy; }

void block_artifact::Set(int xPos, int yPos, Cell info) {
  GroundBlockBase::Set(xPos, yPos, info);
  modelSRenderer().SetSprite(TargetArtifactData(info).closeEyeSprite);
  // Without a fixed head the renderer is left as it is, and `GetArtifact` later passes on the
  // null.
  if (const HaniwaHeadData* head = GetInfoHeadData(info))
    headSRen->SetSprite(head->GetSkinSprite());
}

void block_artifact::GetDamage(int /*getDamage*/, float /*damageMulti*/, bool /*critical*/) {
  if (whileAnim_) return SoundManager::PlayOneShot(SoundList::Entity().outOfDigArea);
  if (!GeneralBagGhost::HaveGhost()) return SoundManager::PlayOneShot(digSound());
  // Set before the routine starts and not reset, so one block takes one ghost. Later hits just
  // play a sound.
  whileAnim_ = true;
  StartRoutine(GetGhostAnim());
}

Routine block_artifact::GetGhostAnim() {
  const Sprite awake = TargetArtifactData(blockInfo()).openEyeSprite;
  const GhostRank rank = co_await blockGetGhostCreator::SendGhostInto(model());

  ScaleTo(ghostSRen->SetSprite(CommonData::Entity().GetGhostData(rank).miniSpirte), 1, 0.2f);
  modelSRenderer().SetSprite(awake);
  SoundManager::PlayOneShot(wakeSound);
  co_await ScaleTo(model(), 1.25f, 0.2f);
  co_await ScaleTo(model(), 1, 0.2f);
  co_await Seconds(0.4f);

  co_await ScaleTo(model(), Vec2{1.35f, 0.58f}, 0.25f);
  // The sound comes 0.2 seconds from here, while the stretch below waits 0.15 and ends at 0.35, so
  // it is heard 0.05 seconds into the stretch.
  DelayedCall(0.2f, [sound = warpSound] { SoundManager::PlayOneShot(sound, 0.35f); }).Unscaled();
  co_await ScaleTo(model(), Vec2{0, 1.65f}, 0.2f).Delayed(0.15f);
  // The block may have been destroyed during the waits above; without this check the artifact
  // would still be handed out.
  if (IsGone()) co_return;
  // Comes before `DestroyBlock`, as it reads the block's info and position.
  GetArtifact(rank);
  DestroyBlock(true);
}

void block_artifact::GetArtifact(GhostRank ghostRank) const {
  const Cell info = blockInfo();
  // The level is worked out from the ruin rank at this moment and the block's depth, not when the
  // block is set.
  const int level =
      RuinInfo::Entity().GetArtifactLevel(SaveManager::saveDataGroundOtherRuin->ruinRank, pos.y);
  GeneralBagArtifact::Add(std::make_shared<ArtifactInfo>(GetInfoArtifactType(info), ghostRank,
                                                         level, GetInfoHeadData(info)));
}

}  // namespace game
