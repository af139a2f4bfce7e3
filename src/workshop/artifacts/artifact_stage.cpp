/*
 * Plays the reveal of a single artifact with two components that take turns. The waiting artifact
 * is filled and popped in by SetTarget, then IdentifyAnim hides it behind a burst. The result
 * rises from the same spot in IdeltifyAnim and stays until ResetValue shrinks it and puts it back
 * at the start. The routines finish when their last awaited tween does, so a caller can await them
 * in sequence.
 */
#include "workshop/artifacts/artifact_stage.hpp"

#include "core/data/common/common_data.hpp"
#include "core/data/haniwa/haniwa_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/util/graphic_ext.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "engine/tween/tween.hpp"
#include "state/items/artifact_info.hpp"
#include "state/items/haniwa_info.hpp"
#include "state/items/views/item_views.hpp"
#include "workshop/artifacts/artifact_menu.hpp"

namespace game {

Routine artifactBeforeIdentify::SetTarget(ArtifactPtr artifact, bool anim) {
  const CommonData& common = CommonData::Entity();
  const HaniwaHeadData* head = artifact->headData();
  skinImage->SetSprite(common.GetArtifactData(artifact->artifactType).openEyeSprite);
  ghostImage->SetSprite(common.GetGhostData(artifact->ghostRank).miniSpirte);
  // Not every artifact has head data; without it the empty sprite switches the image off.
  ImageExt::SetSpriteOrDeactive(*headImage, head ? head->skinSprite : Sprite());
  targetOb->SetActive(true);
  noTargetOb->SetActive(false);
  // Grows from the current scale, which is 0 after IdentifyAnim.
  if (anim) co_await ScaleTo(*this, 1, 0.3f).Eased(Ease::OutBack);
  GetNode().SetScale(1);
}

void artifactBeforeIdentify::SetNoTarget() {
  targetOb->SetActive(false);
  noTargetOb->SetActive(true);
  GetNode().SetScale(1);
}

void artifactBeforeIdentify::IdentifyAnim(const IdentifyData& data) {
  const size_t index = data.IsTotem() ? 0 : 1;
  // Hides the artifact at once. The burst is not a child of this node, so it stays visible.
  GetNode().SetScale(0);
  identifyParticles[index]->Play();
  SoundManager::PlayOneShot(identifySounds[index]);
}

void artifactAfterIdentify::SetLooks(const IdentifyData& data) {
  haniwaView->GetNode().SetActive(!data.IsTotem());
  totemOb->SetActive(data.IsTotem());
  if (data.IsTotem()) {
    totemImage->SetSprite(data.totemData->headSprite);
    totemCountText->SetText(fmt::format("×{}", data.totemCount));
    return;
  }
  // The empty material takes off the glow that an earlier haniwa may have left on the shared view.
  const Material material = data.haniwaInfo->hasBEn ? enchantHaniwaMat : Material();
  haniwaView->SetDisplay(*data.haniwaInfo);
  haniwaView->head->SetMaterial(material);
  haniwaView->body->SetMaterial(material);
}

// The data is taken by value because the routine outlives the call that starts it.
Routine artifactAfterIdentify::IdeltifyAnim(IdentifyData data) {
  SetLooks(data);
  if (buildingMenu_ArtifactOpen::SpeedOpenMode()) {
    GetNode().SetScale(0.6f);
    co_await Seconds(0.05f);
    // Not awaited, so it grows while it rises. This path takes 0.45 seconds, the full one below
    // 1.05.
    ScaleTo(*this, 1, 0.35f).Eased(Ease::OutBack);
    co_await MoveYTo(*this, kRestHeight, 0.4f).Eased(Ease::OutBack);
    co_return;
  }
  GetNode().SetScale(0.5f);
  co_await ScaleTo(*this, 1.2f, 0.45f).Eased(Ease::OutBack);
  co_await Seconds(0.3f);
  ScaleTo(*this, 1, 0.3f);
  co_await MoveYTo(*this, kRestHeight, 0.3f).Eased(Ease::OutBack);
}

Routine artifactAfterIdentify::ResetValue(bool haveAnim) {
  if (haveAnim) co_await ScaleTo(*this, 0, 0.2f);
  // The next reveal moves up from wherever the node is, so the height has to be reset along with
  // the scale.
  GetNode().SetScale(0).SetPosition({0, kStartHeight});
}

}  // namespace game
