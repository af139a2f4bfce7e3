/*
 * Replays a fusion from a snapshot, without touching the real haniwa. Open stores the snapshot,
 * resets the icons and shows the old figures, and Anim then lets the gain grow beside them and
 * finally moves it into them. Both draw the figures through ShowLevels, which reads the snapshot,
 * so it must be stored first. The close button stays flat until the end of Anim.
 */
#include "workshop/haniwa/fusion/fusion_window.hpp"

#include "core/buttons/custom_button.hpp"
#include "core/data/haniwa/haniwa_data.hpp"
#include "core/motion/screen_cover.hpp"
#include "core/motion/tween_method.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/text/label.hpp"
#include "state/items/haniwa_info.hpp"
#include "state/items/views/item_views.hpp"
#include "workshop/haniwa/fusion/enhance_displays.hpp"
#include "workshop/haniwa/fusion/enhance_menu.hpp"

namespace game {
namespace {

/// A gain only grows until it is cleared, so every new number beats.
void SetEnhanceText(Label& text, int value) {
  const std::string gain = value > 0 ? fmt::format("+{}", value) : std::string();
  // The shown text is compared so that a repeated number stays still, as when the cap is reached
  // and a further material adds nothing.
  if (value > 0 && gain != text.Text()) TweenMethod::DoBeat(text, 1.2f, 0.1f);
  text.SetText(gain);
}

}  // namespace

void enhanceHaniwaAnimWindow::InitSet() {
  BuildingMenuSubWindow::InitSet();
  closeButton->OnClickListener.Subscribe(this, &enhanceHaniwaAnimWindow::Close);
  // Recorded once, because Anim leaves the used icons at the origin and Open has to put them back
  // for the next fusion.
  for (size_t i = 0; i < matRTMs.size(); ++i)
    matDefaultPosList_[i] = matRTMs[i]->GetNode().AnchoredPosition();
}

void enhanceHaniwaAnimWindow::Open(HaniwaFusion before) {
  before_ = std::move(before);
  SoundManager::PlayOneShot(openSound);
  OpenWindow([this] { StartRoutine(Anim()); });
  // Zero height hides the button until the last step of Anim unfolds it.
  closeButton->GetNode().SetScale({1, 0});
  for (size_t i = 0; i < matRTMs.size(); ++i) {
    const HaniwaPtr& material = before_.materials[i];
    matRTMs[i]
        ->GetNode()
        .SetActive(material != nullptr)
        .SetScale(0)
        .SetAnchoredPosition(matDefaultPosList_[i]);
    if (material) matRTMs[i]->SetDisplay(*material);
  }
  targetRTM->SetDisplay(*before_.target);
  lvText->SetText(std::to_string(before_.target->baseLv));
  ShowLevels(0, 0);
}

void enhanceHaniwaAnimWindow::Close() {
  enhanceHaniwaMenu->UpdateDisplay();
  CloseWindow();
}

const HaniwaDataBase& enhanceHaniwaAnimWindow::PartOf(size_t row) const {
  if (row == 0) return *before_.target->HeadData();
  return *before_.target->BodyData();
}

// The stat gain is the difference between the values at two levels, so it holds even if growth per
// level is uneven. For a target at +2, ShowLevels(0, 4) shows (+2) with +4 beside it, and
// ShowLevels(4, 0) shows (+6) and clears the gains.
void enhanceHaniwaAnimWindow::ShowLevels(int added, int pending) {
  const int level = before_.target->LvSum() + added;
  plusLvText->SetText(fmt::format("(+{})", before_.target->plusLv + added));
  SetEnhanceText(*enhanceLvText, pending);
  for (size_t row = 0; row < statsTextInfos.size(); ++row) {
    const HaniwaDataBase& part = PartOf(row);
    statsTextInfos[row].nameLocStrEvent->SetText(HaniwaStatName(part));
    statsTextInfos[row].valueText->SetText(HaniwaStatValue(part, level));
    SetEnhanceText(*statsTextInfos[row].enhanceText,
                   part.GetStatsValue(level + pending) - part.GetStatsValue(level));
  }
}

Routine enhanceHaniwaAnimWindow::Anim() {
  // Stays on until the last line of the routine, so any new early exit has to switch it off too.
  ScreenCover::SetActive(true);
  co_await Seconds(0.5f);
  SoundManager::PlayOneShot(appearSound);
  // Not awaited, so all icons pop up together; the wait below outlasts their 0.3 seconds.
  for (const auto& icon : matRTMs) ScaleTo(icon, 1, 0.3f).Eased(Ease::OutBack);
  co_await Seconds(0.65f);

  // Levels left under the cap, counted from the old level in the snapshot. With a cap of 10 and a
  // target at +6 the room is 4, so two materials worth 3 each show +3 and then +4, the same total
  // that Fuse gives.
  const int room = HaniwaFusion::MaxPlusLv() - before_.target->plusLv;
  int gain = 0;
  for (int i = 0; i < HaniwaFusion::kMaterialCount; ++i) {
    if (!before_.materials[i]) continue;
    co_await MoveTo(matRTMs[i], {0, 0}, 0.4f);
    co_await ScaleTo(matRTMs[i], 0, 0.4f).Eased(Ease::InBack);
    SoundManager::PlayOneShotRand(combineSound, 1, 0.95f, 1.05f);
    gain = std::min(gain + before_.GetPlusLvByMatIndex(i), room);
    ShowLevels(0, gain);
    Shake(targetRTM, 0.5f, 10.f);
    co_await Seconds(0.1f);
  }

  co_await Seconds(0.9f);
  SoundManager::PlayOneShot(completeSound);
  ShowLevels(gain, 0);
  co_await TweenMethod::DoBeat(targetRTM, 1.3f, 0.25f);
  co_await Seconds(0.5f);
  co_await ScaleYTo(closeButton, 1, 0.3f);
  ScreenCover::SetActive(false);
}

}  // namespace game
