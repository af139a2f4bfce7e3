/*
 * Plays the animated amulet pages by adding timed steps to the sequence that windowBase provides.
 * Each CreateSeq calls the base version first and then appends its own steps, and
 * RegisterSetAmuChipAnim is the shared step for a chip that lands. Where a chip lights up, two
 * pictures lie in one place and a callback swaps them; ResetValueMethod swaps them back. The nodes
 * come from the drawing functions, which must fill in the public fields before the sequence is
 * built.
 */
#include "tutorial/pages/amulets/chip_pages.hpp"

#include "core/motion/tween_method.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "state/items/amulet_create_infos.hpp"

namespace game::TutorialContents {
namespace {

void ShowInPlaceOf(const Image& shown, const Image& hidden) {
  hidden.GetNode().SetActive(false);
  shown.GetNode().SetActive(true);
}

}  // namespace

void amuletSetOre0::RegisterSetAmuChipAnim(const Tween& seq, Image& img) {
  // This runs while the sequence is being built, not when its step is reached, so chips that land
  // later are hidden from the start. The step lasts 0.8 seconds, as the fade of 0.3 runs inside
  // the scaling.
  img.SetAlpha(0).GetNode().SetScale(1.15f);
  seq.Append(FadeTo(img, 1, 0.3f)).Join(ScaleTo(img, 1, 0.8f).Eased(Ease::OutBack));
}

void amuletSetOre0::CreateSeq() {
  windowBase::CreateSeq();
  seq.Wait(1);
  for (const Ref<Image>& img : oreImgs) {
    RegisterSetAmuChipAnim(seq, *img);
    seq.Wait(0.4f);
  }
  seq.Wait(2);
}

void amuletSetOre1::CreateSeq() {
  windowBase::CreateSeq();
  seq.Wait(1);
  amuletSetOre0::RegisterSetAmuChipAnim(seq, *oreImg0);
  seq.Wait(0.4f).Call([this] { ShowInPlaceOf(*oreImg1, *oreImg0); });
  // The marks are joined, not appended, so that however many there are they pop up together.
  for (Node* mark : powerParent->Children()) seq.Join(ScaleTo(mark, 1, 0.4f).Eased(Ease::OutBack));
  seq.Wait(2);
}

// Undoes the swap made by the callback in CreateSeq; without it the chip that lands would be the
// hidden one.
void amuletSetOre1::ResetValueMethod() { ShowInPlaceOf(*oreImg0, *oreImg1); }

void amuletSetOre3::CreateSeq() {
  windowBase::CreateSeq();
  seq.Wait(1);
  AddLanding(0);
  seq.Wait(0.4f)
      .Append(FadeTo(upArrow, 1, 0.2f))
      .Join(AnchoredMoveYTo(upArrow, 60, 0.7f))
      .Wait(1.5f);
  AddLanding(1);
  seq.Append(ScaleTo(batuRTM, 1, 0.4f).Eased(Ease::OutBack).Delayed(0.5f)).Wait(2.5f);
}

void amuletSetOre3::AddLanding(size_t index) {
  amuletSetOre0::RegisterSetAmuChipAnim(seq, *oreImgs0.at(index));
  // The index is captured by value because the callback runs long after this method has returned.
  // Both lists are read at the same index, so they must be equally long and in the same order.
  seq.Call([this, index] { ShowInPlaceOf(*oreImgs1.at(index), *oreImgs0[index]); });
}

void amuletSetOre3::ResetValueMethod() {
  for (size_t i = 0; i < oreImgs0.size(); ++i) ShowInPlaceOf(*oreImgs0[i], *oreImgs1.at(i));
}

void amuletRotateOre0::CreateSeq() {
  windowBase::CreateSeq();
  for (const Ref<Image>& img : imgs) {
    seq.Wait(0.5f).Append(FadeTo(img, 1, 0.4f)).Join(ScaleTo(img, 1, 0.5f).Eased(Ease::OutBack));
  }
  seq.Wait(1);
}

void amuletRotateOre1::CreateSeq() {
  windowBase::CreateSeq();
  // The angles are absolute and run on to -360, which is the starting pose again, so a repeat
  // begins without a visible jump. The turn is appended after the beat, so the chip moves once the
  // press is over.
  for (float degrees : {-90, -180, -270, -360}) {
    seq.Append(TweenMethod::DoBeat(button, 0.85f, 0.4f))
        .Append(RotateTo(ore, degrees, 0.3f))
        .Wait(0.5f);
  }
  seq.Wait(0.5f);
}

void amuletHelpChip1::OnFirstFrame() {
  // In DrawHelperCost this image also carries a setHelpChipShapeSprite with entry 0, no power and
  // Battery. Both choose the same sprite, so it does not matter which of them runs last.
  sprite0->SetSprite(
      AmuletCreateInfos::Entity().amuletHelpChipInfos.at(0).ChipNormalSprite(AmuletStat::Battery));
}

void amuletHelpChip1::CreateSeq() {
  windowBase::CreateSeq();
  seq.Append(TweenMethod::DoBeat(staTM, 1.25f, 0.9f)).Wait(1.5f);
}

void setHelpChipShapeSprite::OnFirstFrame() {
  // The info pointer starts as null and is followed here, so it must be set before the first
  // frame.
  GetNode().Require<Image>().SetSprite(powered ? amuletHelpChipInfo->ChipPowerSprite(amuletStat)
                                               : amuletHelpChipInfo->ChipNormalSprite(amuletStat));
}

void amuletFullSet0::CreateSeq() {
  windowBase::CreateSeq();
  seq.Wait(1);
  // The target height is absolute: the marks are expected to rest at y 0, hop to 18 and come back.
  for (const Ref<Node>& mark : animRTMs)
    seq.Append(MoveYTo(mark, 18, 0.2f).Linear().Yoyo()).Wait(0.1f);
  seq.Wait(0.7f);
}

void amuletCurse0::CreateSeq() {
  windowBase::CreateSeq();
  seq.Wait(1).Append(TweenMethod::DoBeat(curseRTM, 1.2f, 0.8f));
}

}  // namespace game::TutorialContents
