/*
 * Builds three loops that open with the same press of the warp button and then show different
 * results. WarpButtonPage changes the finger's sprite after a second, and each page appends its
 * own steps to that sequence. Overrides call the base version first, which keeps the press ahead
 * of the result and the finger reset.
 */
#include "tutorial/pages/digging/warp_machine_pages.hpp"

#include "core/data/common/common_data.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"

namespace game::TutorialContents {

void WarpButtonPage::CreateSeq() {
  windowBase::CreateSeq();
  seq.After(1, [this] { tapImage->SetSprite(CommonData::Entity().tutoTap1); });
}

void itemWarpMachine0::CreateSeq() {
  WarpButtonPage::CreateSeq();
  seq.Append(ScaleXTo(buttonCover, 1, 1))
      .Call([this] { countText->SetText("×3"); })
      .Append(ScaleTo(warpMachine, 1, 0.4f).Eased(Ease::OutBack))
      .Wait(3);
}

// Puts back the count that CreateSeq lowers to ×3, so the next loop again starts one machine
// higher.
void itemWarpMachine0::ResetValueMethod() {
  WarpButtonPage::ResetValueMethod();
  countText->SetText("×4");
}

void itemWarpMachine1::CreateSeq() {
  WarpButtonPage::CreateSeq();
  seq.Append(ScaleXTo(buttonCover, 1, 1))
      .Append(ScaleYTo(gimloRTM, 2.7f, 0.35f).Eased(Ease::InBack))
      .Join(ScaleXTo(gimloRTM, 0, 0.35f).Eased(Ease::InBack))
      .Wait(3);
}

void itemWarpMachine2::CreateSeq() {
  WarpButtonPage::CreateSeq();
  seq.Call([this] { text->SetAlpha(1); })
      .After(0.5f, [this] { ResetFinger(tapImage); })
      .Wait(2)
      .Append(FadeTo(text, 0, 0.6f));
}

void itemWarpMachine2::ResetValueMethod() {
  WarpButtonPage::ResetValueMethod();
  text->SetAlpha(0);
}

}  // namespace game::TutorialContents
