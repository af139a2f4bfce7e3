/*
 * Unfolds the result sheet and plays the reveal of a haniwa or a totem on it. `ShowInfo` first
 * fills the right panel and hides its animated parts, then unfolds the sheet, and then awaits the
 * panel's `IdentifyAnim`, which brings those parts in. `ResetValue` folds the sheet up again for
 * the next artifact. Speed mode shortens the waits and leaves out the line by line reveal.
 */
#include "workshop/artifacts/artifact_info_panels.hpp"

#include "core/data/haniwa/haniwa_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/text/text_variables.hpp"
#include "core/util/node_ext.hpp"
#include "engine/render/canvas.hpp"
#include "engine/text/label.hpp"
#include "engine/tween/tween.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/items/haniwa_info.hpp"
#include "state/items/views/info_fav_component.hpp"
#include "tutorial/tutorial_manager.hpp"
#include "workshop/artifacts/artifact_menu.hpp"
#include "workshop/artifacts/totem_lv_anim.hpp"

namespace game {
namespace {

constexpr float kLineTime = 0.4f;

bool Speedy() { return buildingMenu_ArtifactOpen::SpeedOpenMode(); }

// Sets the start of a reveal. `Anim` always ends at scale 1, so 0.7 makes a line grow into place
// and 1.6 makes the level shrink into it.
void BeforeAnimSet(CanvasGroup& item, float scale) {
  item.SetAlpha(0);
  item.GetNode().SetScale(scale);
}

Tween AnimNoEffect(CanvasGroup& item, float time, Ease ease = Ease::OutQuad) {
  // Scale and fade run side by side for the same time, so awaiting the returned fade covers both.
  ScaleTo(item, 1, time).Eased(ease);
  return FadeTo(item, 1, time);
}

Tween Anim(CanvasGroup& item, float time, const AudioClip& sound) {
  SoundManager::PlayOneShot(sound);
  return AnimNoEffect(item, time, Ease::OutBack);
}

}  // namespace

void artifactInfoHaniwa::SetActive(const HaniwaPtr& haniwa, Label& nameLocStrEvent) {
  // Must test the same mode as `IdentifyAnim`: lines hidden here are brought back only by its slow
  // path.
  if (!Speedy()) {
    for (const auto& line : {animStats0, animStats1, animEnchant}) BeforeAnimSet(*line, 0.7f);
    TransformExt::SetScaleY(*favoriteTM, 0);
  }
  BeforeAnimSet(*animRank, 1.6f);
  SetDisplay(*haniwa);
  nameLocStrEvent.SetText(haniwa->GetLocStirng_HaniwaName());
  favButton->SetInfo(haniwa);
  // The lesson is queued only after the reveal, so the first haniwa with a bonus has to count by
  // itself.
  const bool knowsEnchants =
      haniwa->hasBEn || TutorialManager::TutorialPlayed(TutorialName::HaniwaEncha);
  for (const auto& node : firstDeativeObs) node->SetActive(knowsEnchants);
  GetNode().SetActive(true);
}

void artifactInfoHaniwa::SetDisplay(const HaniwaInfo& haniwa) {
  lvText->SetText(std::to_string(haniwa.baseLv));
  stats0Text->SetText(haniwa.HeadData()->GetLocString_StatDisplay(haniwa.LvSum()));
  stats1Text->SetText(haniwa.BodyData()->GetLocString_StatDisplay(haniwa.LvSum()));
  enchantText->SetText(
      haniwa.hasBEn
          ? LocString("Common", "AnyValue").With("Value", haniwa.bEn.GetLocVar_Enchant(true))
          : LocString("Building_ArtifactOpen", "None"));
}

// The pointer is taken by value, so that the routine holds its own share of the haniwa across the
// waits.
Routine artifactInfoHaniwa::IdentifyAnim(HaniwaPtr haniwa) {
  const bool speedy = Speedy();
  if (!speedy) {
    co_await Anim(*animStats0, kLineTime, sound0);
    co_await Anim(*animStats1, kLineTime, sound0);
    // A missing enchant still gets its line, but it comes in quickly and without a sound.
    co_await (haniwa->hasBEn ? Anim(*animEnchant, kLineTime, sound0)
                             : AnimNoEffect(*animEnchant, 0.2f));
  }
  co_await Seconds(speedy ? 0.1f : 0.3f);
  co_await Anim(*animRank, 0.55f, sound1);
  if (!speedy) co_await ScaleYTo(favoriteTM, 1, 0.3f);
}

void artifactInfoTotem::SetActive(const TotemData* totem, int count, Label& nameLocStrEvent) {
  getTotemData_ = totem;
  getTotemCount_ = count;
  nameLocStrEvent.SetText(totem->GetLocString_TotemName(100));
  detailLocStrEvent->SetText(totem->GetLocString_EffectDetail());
  BeforeAnimSet(*newText, 1.4f);
  totemLvAnim->SetLooks(totem, count);
  totemLvAnim->SetAcive();
  GetNode().SetActive(true);
}

Routine artifactInfoTotem::IdentifyAnim() {
  // The copies are already in the bag. If the total equals what was just gained, there were none
  // before and the totem is new: gaining 3 and owning 3 is new, owning 5 is not.
  if (GeneralBagTotem::GetCount(getTotemData_) == getTotemCount_) {
    if (Speedy()) co_await Seconds(0.2f);
    co_await Anim(*newText, 0.3f, newSound);
    co_await Seconds(0.2f);
  }
  co_await Seconds(Speedy() ? 0.1f : 0.3f);
  co_await totemLvAnim->LvAnim(getTotemData_, getTotemCount_);
}

Routine artifactIdentifyInfo::ShowInfo(IdentifyData data) {
  if (data.IsTotem()) {
    // Both panels share the name label and the sheet, so one must be off while the other is on.
    artifactInfoHaniwa->SetDeactive();
    artifactInfoTotem->SetActive(data.totemData, data.totemCount, *nameLocStrEvent);
  } else {
    artifactInfoHaniwa->SetActive(data.haniwaInfo, *nameLocStrEvent);
    artifactInfoTotem->SetDeactive();
  }
  SoundManager::PlayOneShot(showInfoSound);
  co_await ScaleYTo(*this, 1, 0.5f).Eased(Ease::OutBack);
  if (!Speedy()) co_await Seconds(0.4f);
  if (data.IsTotem()) {
    co_await artifactInfoTotem->IdentifyAnim();
  } else {
    co_await artifactInfoHaniwa->IdentifyAnim(data.haniwaInfo);
  }
}

Routine artifactIdentifyInfo::ResetValue(bool haveAnim) {
  if (haveAnim) co_await ScaleYTo(*this, 0, 0.2f);
  // Without animation this alone folds the sheet, and it does so before any wait.
  TransformExt::SetScaleY(GetNode(), 0);
}

}  // namespace game
