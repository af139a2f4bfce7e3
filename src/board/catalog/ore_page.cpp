/*
 * Shows each ore on a card with three stacked views: the ore, its blessing and its amulet. The
 * page holds the current mode and the full-set flag; it pushes the mode down to the cards, while
 * the cards fetch the flag from the page when they refresh. All three views are filled whatever
 * the mode, so changing mode only switches which one is active, but changing the flag needs
 * UpdateSlots.
 */
#include "board/catalog/ore_page.hpp"

#include <fmt/core.h>

#include "board/catalog/catalog_menu.hpp"
#include "core/buttons/custom_button.hpp"
#include "core/data/amulet/ore_amulet_data.hpp"
#include "core/data/bless/ore_bless_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/data/ore/shape_picture.hpp"
#include "core/data/saved_progress.hpp"
#include "core/widgets/manual_layout.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "state/save/save_manager.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

// Indexed by DicMode, so the order must match that enum.
constexpr std::array kSwitchButtonEntries{"OreSwitchButton_Ore", "OreSwitchButton_Bless",
                                          "OreSwitchButton_Amulet"};
constexpr float kTutorialDelay = 1;

}  // namespace

// One less than the records, because the first has no card. Card i shows record i + 1, so with 30
// records the cards run from 0 to 29 and show records 1 to 29 on cards 0 to 28.
int dicOre::SlotSum() const { return OreDataList::Entity().DataSum() - 1; }

void dicOre::InitSet() {
  dictionaryContentsBase::InitSet();
  switchButton->OnClickListener.Subscribe(this, &dicOre::SwitchMode);
  // Goes through the slots, so it comes after the base set-up. It also brings the button's text
  // and the full-set button in line with the starting mode.
  SetSlotMode();
  fullSetButton->OnClickListener.Subscribe(this, [this] {
    SetIsFullSet(!isFullSet_);
    UpdateSlots();
  });
}

void dicOre::OpenWindow() {
  dictionaryContentsBase::OpenWindow();
  // The bar appears as soon as there is a second mode to switch to.
  const bool hasModes = DicModeUnlocked(DicMode::Bless) || DicModeUnlocked(DicMode::Amulet);
  modeBar->SetActive(hasModes);
  // The cards are moved down to make room for the bar only the first time; on later openings the
  // margin already matches and the layout is not run again.
  if (hasModes && layout->startMargin != kModeBarMargin) {
    layout->startMargin = kModeBarMargin;
    layout->SetLayout();
  }
  CheckAmuletTuto();
}

// Ore is always unlocked, which SwitchMode relies on to finish its loop.
bool dicOre::DicModeUnlocked(DicMode mode) {
  if (mode == DicMode::Amulet) return SaveManager::saveDataGeneral->amuletUnlocked;
  return mode == DicMode::Ore || SaveManager::saveDataGeneral->oreTreeUnlocked;
}

// The flag is set before UpdateSlots, because the cards read it while refreshing. The mode is set
// directly, without asking whether it is unlocked.
void dicOre::MoveToOreBless(const OreBlessData* bless, bool applyFullSet) {
  dicMode_ = DicMode::Bless;
  SetSlotMode();
  SetIsFullSet(applyFullSet);
  UpdateSlots();
  // Undoes the shift between records and cards: blessing 5 is on card 4.
  ScrollToSlot(bless->DataID - 1);
}

// Steps to the next unlocked mode and wraps round. With only Amulet unlocked besides Ore, a press
// in Ore skips Bless and lands on Amulet, and the next returns to Ore. With nothing else unlocked
// it comes back to Ore.
void dicOre::SwitchMode() {
  do {
    dicMode_ = static_cast<DicMode>((static_cast<int>(dicMode_) + 1) % kModeCount);
  } while (!DicModeUnlocked(dicMode_));
  SetSlotMode();
}

void dicOre::SetSlotMode() {
  for (const Ref<dicSlot>& slot : dicSlots_) static_cast<dicOreSlot&>(*slot).SetSlotMode(dicMode_);
  switchButtonLocStrEvent->SetText(CatalogText(kSwitchButtonEntries[static_cast<int>(dicMode_)]));
  // The full-set bonus concerns blessings alone, so its button is hidden in the other modes.
  fullSetButton->GetNode().SetActive(dicMode_ == DicMode::Bless);
  CheckAmuletTuto();
}

void dicOre::SetIsFullSet(bool isFullSet) {
  isFullSet_ = isFullSet;
  fullSetButtonCheckmark->SetActive(isFullSet);
}

// Called both on opening the page and on changing mode, since the page may open with the amulets
// already showing. The tutorial waits until both earlier amulet tutorials have been played.
void dicOre::CheckAmuletTuto() const {
  if (dicMode_ == DicMode::Amulet &&
      TutorialManager::TutorialPlayed(TutorialName::AmuletHelpChip) &&
      TutorialManager::TutorialPlayed(TutorialName::AmuletStatsGrid)) {
    TutorialManager::PlayTutorial(TutorialName::AmuletOreMat, kTutorialDelay);
  }
}

const OreData& dicOreSlot::TargetOreData() const { return *OreDataList::Get(index_); }

// Blessings and amulets are looked up with the ore's own ID, so the three data lists must stay in
// step.
const OreBlessData& dicOreSlot::TargetOreBlessData() const {
  return *OreBlessDataList::Get(index_);
}

const OreAmuletData& dicOreSlot::TargetOreAmuletData() const {
  return *OreAmuletDataList::Get(index_);
}

bool dicOreSlot::IsOpen() const { return SavedProgress::HasGotOre(index_); }

// Record 0 stands for no ore and has no card.
void dicOreSlot::InitSet(int i) { index_ = i + 1; }

// Relies on dicModeObjs being in the order of DicMode; exactly one view stays active.
void dicOreSlot::SetSlotMode(dicOre::DicMode mode) {
  for (int i = 0; i < dicOre::kModeCount; ++i)
    dicModeObjs[i]->SetActive(i == static_cast<int>(mode));
}

// Fills what does not change with progress; levels, targets and the amulet's silhouette are left
// to UpdateDisplay.
void dicOreSlot::OpenSlot() {
  dicSlot::OpenSlot();
  FillOreView();
  blessOreImg->SetSprite(TargetOreData().oreSprite);
  ShowShape(*blessShapeImg, TargetOreData().shapeInfo, TargetOreData().shapeSprite());
  FillAmuletView();
}

void dicOreSlot::FillOreView() {
  const OreData& ore = TargetOreData();
  oreImg->SetSprite(ore.oreSprite);
  nameLocStrEvent->SetText(ore.GetLocString_Name());
  atkText->SetText(ore.GetAtkText());
  orepowerLocStrEvent->SetText(ore.oreGroup->GetLocString_Name());
  // The ID alone tells a ruin ore from an ordinary one, and the caption names the matching kind of
  // depth.
  heightCaption->SetText(CatalogText(index_ < OreData::kFirstRuinID ? "Depth" : "RuinDepth"));
  const Cell depths = ore.ProduceHeight();
  // A range from 10 to 40 reads "10~40".
  heightText->SetText(fmt::format("{}~{}", depths.x, depths.y));
  ShowShape(*normalShapeImg, ore.shapeInfo, ore.shapeSprite());
}

void dicOreSlot::FillAmuletView() {
  const OreAmuletData& amulet = TargetOreAmuletData();
  orenameLocStrEvent->SetText(TargetOreData().GetLocString_Name());
  // The amulet and its silhouette get the same sprite and position, so that one can replace the
  // other in place. Only the amulet itself is tinted with the ore's colour.
  for (const Ref<Image>& image : {amuImg, amuImgSecret}) {
    Node& picture = image->SetSprite(amulet.yokoSkinSprite).GetNode();
    picture.SetAnchoredPosition(amulet.GetCenterPos(picture));
  }
  amuImg->SetMaterial(Material::Tint(TargetOreData().oreColor));
  amuStatsText->SetText(fmt::format("{}<sprite name=StatsUp>{}<sprite name=StatsDown>",
                                    AmuletStatExt::GetStatImgStr(amulet.amuletStatPlus),
                                    AmuletStatExt::GetStatImgStr(amulet.amuletStatMinus)));
  amuShapeImg->SetSprite(amulet.ChipNormalSprite());
}

void dicOreSlot::UpdateDisplay() {
  const OreBlessData& bless = TargetOreBlessData();
  const bool isFullSet = GetNode().GetAbove<dicOre>()->IsFullSet();
  targetText->SetText(fmt::format("{}{} : {}", CatalogText("BlessLevel").Resolve(),
                                  bless.CurrentLv(), bless.GetTargetText(false, true)));
  blessEffectText->SetText(bless.GetDetailText(bless.CurrentLv(), true, isFullSet));
  // The growth per level stays blank until the blessing's target is unlocked.
  intervalText->SetText(bless.TargetIsUnlocked() ? IntervalText() : std::string());

  // The card opens with the ore, so it can be open before the player has got the amulet; the
  // silhouette stands in until then.
  const bool gotAmulet = SaveManager::saveDataStatistics->GetAmulets.at(index_) > 0;
  amuImg->GetNode().SetActive(gotAmulet);
  amuImgSecret->GetNode().SetActive(!gotAmulet);
}

std::string dicOreSlot::IntervalText() const {
  const OreBlessData& bless = TargetOreBlessData();
  return CatalogText("BlessIntervalBase")
      .With("BaseValue", bless.baseValue)
      .With("Unit", bless.GetValueUnit())
      .With("Level", bless.valuePlusInterval)
      .With("PlusValue", bless.plusValue)
      .Resolve();
}

}  // namespace game
