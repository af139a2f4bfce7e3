/*
 * Repeats what chips hide and draws attention to blocked tiles, by testing each cell of the case
 * anew on every update. The marks over the chips keep no state of their own, whereas the pulse
 * keeps one tween per cell, which outlives the update that started it.
 */
#include "workshop/amulet/overlays/tile_marks.hpp"

#include "core/motion/tween_method.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game::AmuletMenu {

using GridType = AmuletInfo::CaseGridType;

void tileStatMark::UpdateDisplay(UpdateType /*type*/, const AmuletInfo& amulet,
                                 const StageCells& cells) {
  for (Cell cell : marks.Cells()) {
    const AmuletInfo::CaseGridInfo& tile = amulet.GetCaseGridInfo(cell);
    const bool shown = AmuletInfoExt::IsStatTile(tile.gridType) && cells.Covered(cell);
    marks[cell].img->GetNode().SetActive(shown);
    if (!shown) continue;
    // `at` throws on a missing key, so tileColors needs an entry for each type that counts as a
    // stat tile.
    marks[cell].img->SetColor(tileColors.at(tile.gridType));
    marks[cell].text->SetText(AmuletStatExt::GetStatImgStr(tile.targetStat));
    if (tile.gridType == GridType::TileMinus && cells.Powered(cell)) {
      TutorialManager::PlayTutorial(TutorialName::AmuletStatsGrid, 1);
    }
  }
}

void powerTileMark::UpdateDisplay(UpdateType /*type*/, const AmuletInfo& amulet,
                                  const StageCells& cells) {
  for (Cell cell : marks.Cells()) {
    marks[cell]->SetActive(amulet.GetCaseGridInfo(cell).gridType == GridType::Power &&
                           cells.Covered(cell));
  }
}

void plugStatMark::UpdateDisplay(UpdateType /*type*/, const AmuletInfo& amulet,
                                 const StageCells& cells) {
  for (Cell cell : texts.Cells()) {
    if (!cells.Plugged(cell)) {
      // A cell without a plug comes here on each update, so stopping must do no harm where nothing
      // pulses.
      StopPulse(cell);
    } else if (!tweens_[cell] && amulet.GetCaseGridInfo(cell).gridType == GridType::TileNormal) {
      // A running tween is left alone. Otherwise each chip set elsewhere would start the beat
      // afresh.
      tweens_[cell] =
          Sequence(*this).Append(TweenMethod::DoBeat(texts[cell], 1.2f, 1.7f)).Loops(kForever);
    }
  }
}

void plugStatMark::OnDisable() {
  for (Cell cell : texts.Cells()) StopPulse(cell);
}

void plugStatMark::StopPulse(Cell cell) {
  tweens_[cell].Kill();
  // Killing the tween can leave the mark in the middle of a beat, so its scale is put back to 1.
  if (texts[cell]) texts[cell]->SetScale(1);
}

}  // namespace game::AmuletMenu
