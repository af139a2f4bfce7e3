/*
 * Keeps the amulet's list of set chips, the chips drawn on the case and the overlays in step.
 * Setting, lifting and resetting each change the list and the drawn chips first, and then go
 * through AfterChange, which recounts the power and updates the overlays. The amulet is fetched
 * from the menu at each use, so InitSet must run before anything else. Opening takes a copy of the
 * list, to which a reset returns.
 */
#include "workshop/amulet/stage/amulet_stage.hpp"

#include <utility>

#include "core/buttons/long_press_button.hpp"
#include "core/data/amulet/amulet_help_chip_info.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "tutorial/tutorial_manager.hpp"
#include "workshop/amulet/overlays/stat_change_icons.hpp"
#include "workshop/amulet/stage/chip_carrier.hpp"
#include "workshop/amulet/stage/chip_looks.hpp"
#include "workshop/amulet/stage/set_ore_menu.hpp"
#include "workshop/amulet/stage/stage_ore_setter.hpp"

namespace game::AmuletMenu {
namespace {

using enum StageDisplayClass::UpdateType;

// Both limits count every entry of the chip list, so help chips and plug covers count like ores.
constexpr size_t kChipsForRotateLesson = 2;
constexpr size_t kChipsForHelpLesson = 5;

}  // namespace

void amuletStage::InitSet(setOreMenu& menu) {
  setOreMenu_ = menu;
  for (Cell cell : stageGrids.Cells()) stageGrids[cell]->InitSet(*this, cell);
  resetButton->OnLongPressListener.Subscribe(this, &amuletStage::ResetSetOres);
  // An overlay can build here what its UpdateDisplay needs, as statChangeIconManager does with its
  // pool.
  for (const Ref<StageDisplayClass>& overlay : stageDisplayClasses) overlay->InitSet();
}

void amuletStage::OpenMenu() {
  for (Cell cell : stageGrids.Cells()) stageGrids[cell]->SetDisplay(Amulet());
  RedrawChips();
  stageOreSetter->CheckElectoricOre(Amulet());
  UpdateStageDisplays(OnOpen);
  resetButton->SetInteractable(false);
  defaultSetOreStats_ = Amulet().setOreStatsList;

  const bool helpChipsKnown = TutorialManager::TutorialPlayed(TutorialName::AmuletHelpChip);
  switchSlotButton->SetActive(helpChipsKnown);
  // The flag is read and cleared only while the lesson has not been played; the test before it
  // stops the exchange from running otherwise.
  if (!helpChipsKnown && std::exchange(*forcePlayHelpChipTuto, false)) PlayHelpChipTuto();
}

void amuletStage::CloseMenu() { stageOreSetter->ResetAll(); }

bool amuletStage::TrySetOre(int dataID, bool isOre, Vec2 localPos, Direction oreDir) {
  const Chip chip(kCaseGrid.StartCell(kChipLength, localPos), dataID, isOre, oreDir);
  // The test must come before the chip joins the list, or the chip would collide with its own
  // tiles. A refusal leaves the amulet and the stage untouched.
  if (!Fits(Amulet().setOreStatsList, chip)) return false;
  Amulet().setOreStatsList.push_back(chip);
  stageOreSetter->AddOre(chip);
  AfterChange(OnSetOre);
  if (!isOre) {
    statChangeIconManager->PlayIconAnimGridPos(false, setOreMenu_->MinusStat(),
                                               chip.leftDownPos + Cell(1, 1),
                                               HelpChip(dataID).minusValue);
  }
  return true;
}

void amuletStage::OnGridDown(Cell pos) {
  // ChipAt returns a copy, which stays valid for StartCarry after TakeOff has erased the chip from
  // the list.
  const std::optional<Chip> chip = ChipAt(Amulet().setOreStatsList, pos);
  if (!chip) return;
  // Plug covers that lost their plug leave the case as well, but only the touched chip goes into
  // the hand.
  for (const Chip& removed : TakeOff(Amulet().setOreStatsList, *chip)) {
    stageOreSetter->RemoveOre(removed);
  }
  AfterChange(OnRemoveOre);
  oreCarrier->StartCarry(chip->oreDataID, chip->IsOre(), chip->oreDir);
  SoundManager::PlayOneShot(removeChipSound);
}

void amuletStage::ResetSetOres() {
  // The opening's chips are copied and not moved out, so that a later reset can use them again.
  Amulet().setOreStatsList = defaultSetOreStats_;
  RedrawChips();
  AfterChange(OnReset);
}

void amuletStage::UpdateStageDisplays(StageDisplayClass::UpdateType updateType) {
  // Opening and resetting replace the whole set of chips, so no chip counts as having had power
  // before.
  if (updateType == OnOpen || updateType == OnReset) preElectedOreInfos_.clear();
  // StageCells is built while preElectedOreInfos_ still holds the chips of the update before. In
  // the opposite order it would get the present ones twice over.
  const StageCells cells(Amulet(), preElectedOreInfos_);
  preElectedOreInfos_ = Amulet().GetActiveOres();
  for (const Ref<StageDisplayClass>& overlay : stageDisplayClasses) {
    overlay->UpdateDisplay(updateType, Amulet(), cells);
  }
  TeachAsNeeded();
}

void amuletStage::PlayHelpChipTuto() {
  switchSlotButton->SetScale(0).SetActive(true);
  // The button starts at scale 0, waits 0.6 and grows for 0.5, so it has its full size at 1.1.
  ScaleTo(switchSlotButton, 1, 0.5f).Eased(Ease::OutBack).Delayed(0.6f);
  TutorialManager::PlayTutorial(TutorialName::AmuletHelpChip, 1.6f);
}

AmuletInfo& amuletStage::Amulet() const { return setOreMenu_->targetAmuletInfo(); }

void amuletStage::RedrawChips() {
  stageOreSetter->ResetAll();
  for (const Chip& chip : Amulet().setOreStatsList) stageOreSetter->AddOre(chip);
}

void amuletStage::AfterChange(StageDisplayClass::UpdateType updateType) {
  // The count has to be fresh before the overlays run: statsInfo compares it with the maximum to
  // detect full power.
  Amulet().SetPowerCount();
  stageOreSetter->CheckElectoricOre(Amulet());
  UpdateStageDisplays(updateType);
  // Setting or lifting a chip enables the button, even if that happens to restore the opening's
  // layout.
  resetButton->SetInteractable(updateType != OnReset);
}

void amuletStage::TeachAsNeeded() {
  if (Amulet().GetAmuletStats().shortfall > 0) {
    TutorialManager::PlayTutorial(TutorialName::AmuletOverMinus, 1);
  }
  const size_t chipCount = Amulet().setOreStatsList.size();
  if (chipCount >= kChipsForRotateLesson) {
    TutorialManager::PlayTutorial(TutorialName::AmuletRotateOre, 1);
  }
  // The test guards the button's animation too, which would otherwise start from scale 0 again on
  // each update with five or more chips.
  if (chipCount >= kChipsForHelpLesson &&
      !TutorialManager::TutorialPlayed(TutorialName::AmuletHelpChip)) {
    PlayHelpChipTuto();
  }
}

void amuletStageGrid::InitSet(amuletStage& stage, Cell gridPos) {
  amuletStage_ = stage;
  gridPos_ = gridPos;
}

void amuletStageGrid::SetDisplay(const AmuletInfo& amulet) {
  const AmuletInfo::CaseGridInfo& cell = amulet.GetCaseGridInfo(gridPos_);
  gridImg->SetSprite(amuletStage_->gridSprites.at(static_cast<size_t>(cell.gridType)));
  std::string marks;
  // The sign is dropped, so values of 2 and -2 both give two marks, and 0 gives an empty text. The
  // sprite tells the types apart.
  for (int i = std::abs(AmuletInfoExt::ToStatsValue(cell.gridType)); i > 0; --i) {
    marks += AmuletStatExt::GetStatImgStr(cell.targetStat);
  }
  statText->SetText(std::move(marks));
}

}  // namespace game::AmuletMenu
