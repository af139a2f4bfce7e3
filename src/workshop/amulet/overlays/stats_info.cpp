/*
 * Redraws the panel's power bar, stat meters and bonus text on each update of the stage. On
 * opening, the main ore and the cells of the case decide which stats get a slot. A slot node's
 * active state then records that choice, and later updates fill in active slots only. Whether the
 * amulet was full is remembered between updates, so that the celebration marks the step to full
 * power and not each update after it.
 */
#include "workshop/amulet/overlays/stats_info.hpp"

#include <fmt/format.h>

#include "core/motion/tween_method.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/widgets/progress_meter.hpp"
#include "engine/text/label.hpp"
#include "state/items/amulet_create_infos.hpp"
#include "state/items/views/amulet_power_star.hpp"
#include "state/items/views/item_views.hpp"
#include "tutorial/tutorial_manager.hpp"
#include "workshop/amulet/overlays/electric_particle.hpp"
#include "workshop/amulet/overlays/stat_change_icons.hpp"

namespace game::AmuletMenu {
namespace {

/// The top of a meter is so rarely reached that it gets no segments.
constexpr int kUndrawnSegments = 3;
constexpr float kSlotColumn = 180;
constexpr float kTopRow = -48;
constexpr float kBottomRow = -155;
constexpr float kBonusGap = 10;

}  // namespace

void statsInfo::UpdateDisplay(UpdateType type, const AmuletInfo& amulet,
                              const StageCells& /*cells*/) {
  amuletPowerStar->SetDisplay(amulet);
  // The slots have to be chosen before ShowMeters, which skips inactive ones. The choice then
  // stands while chips come and go.
  if (type == UpdateType::OnOpen) {
    amuletView->SetDisplay(amulet);
    ChooseSlots(amulet);
    ShowFullSetBonus(amulet.MainOreAmuletData()->amuletStatPlus);
  }
  ShowMeters(amulet);
  const bool full = amulet.CurrentPowerCount() == amulet.MaxPowerCount();
  // An amulet that is already full when opened gets no celebration, since the type is then OnOpen.
  // Losing full power clears isFullSet_, so filling the case again celebrates again.
  if (full && !isFullSet_ && type == UpdateType::OnSetOre) Celebrate(amulet);
  isFullSet_ = full;
  bonusText->GetNode().SetActive(full);
}

void statsInfo::ChooseSlots(const AmuletInfo& amulet) {
  const OreAmuletData& mainOre = *amulet.MainOreAmuletData();
  // Activity doubles as the sign that a stat already has a slot, so the slots of an earlier amulet
  // must be hidden first.
  for (const StatSlot& slot : slotObjs) slot.node->SetActive(false);
  SetSlotActive(mainOre.amuletStatPlus, true, true);
  SetSlotActive(mainOre.amuletStatMinus, false, true);
  // The first normal tile whose stat has no slot yet takes the top right corner, at (180, -48).
  // Without such a tile that corner stays empty.
  for (const AmuletInfo::CaseGridInfo& cell : amulet.caseGridInfosArray) {
    if (cell.gridType == AmuletInfo::CaseGridType::TileNormal &&
        !SlotOf(cell.targetStat).node->IsActive()) {
      SetSlotActive(cell.targetStat, true, false);
      break;
    }
  }
  // This has to follow SetSlotActive, which hides this node in each slot that it places.
  SlotOf(mainOre.amuletStatMinus).minusValOb->SetActive(true);
}

void statsInfo::SetSlotActive(AmuletStat stat, bool top, bool left) {
  const StatSlot& slot = SlotOf(stat);
  slot.node->SetActive(true).SetPosition(
      {left ? -kSlotColumn : kSlotColumn, top ? kTopRow : kBottomRow});
  slot.minusValOb->SetActive(false);
}

void statsInfo::ShowFullSetBonus(AmuletStat plusStat) {
  std::string text = AmuletStatExt::GetStatImgStr(plusStat);
  for (int i = 0; i < AmuletInfo::FullSetBonusCount; ++i) text += "<sprite name=StatsUp>";
  bonusText->SetText(std::move(text));
  // A mask 300 wide puts the label at x = 160.
  bonusText->GetNode().SetPosition({amuletPowerStar->mask->Size().x / 2 + kBonusGap, 0});
}

void statsInfo::ShowMeters(const AmuletInfo& amulet) {
  const AmuletInfo::Stats stats = amulet.GetAmuletStats();
  for (size_t i = 0; i < slotObjs.size(); ++i) {
    const StatSlot& slot = slotObjs[i];
    if (!slot.node->IsActive()) continue;
    const AmuletStatsClass& scale = AmuletCreateInfos::Entity().amuletStatsClasses[i];
    const auto stat = static_cast<AmuletStat>(i);
    // With a default of 4, a maximum of 15 and a current meter of 6, the call gets 4, 12 and 2.
    // The last value is the change from the default, and is negative once the stat has dropped
    // below it.
    slot.meter->SetMeter(scale.defaultMeter, scale.maxMeter - kUndrawnSegments,
                         stats.meters[i] - scale.defaultMeter);
    slot.valText->SetText(
        fmt::format("{}{}{}", AmuletStatExt::GetStatImgStr(stat), scale.ValueAt(stats.meters[i]),
                    DataStatsClass::GetStatsUnit(AmuletInfoExt::ToCommonStats(stat))));
    // A shortfall of 2 shows pips 0 and 1 and hides the rest; a shortfall of 0 hides them all.
    for (int pip = 0; pip < std::ssize(slot.pips); ++pip)
      slot.pips[pip]->SetActive(pip < stats.shortfall);
  }
}

void statsInfo::Celebrate(const AmuletInfo& amulet) {
  fullSetTween_.SetTween(TweenMethod::DoBeat(amuletPowerStar, 0.9f, 0.7f));
  SoundManager::PlayOneShot(SoundList::Entity().caseFullSet);
  TutorialManager::PlayTutorial(TutorialName::AmuletFullSet, 1);
  electricParticle->PlayFullsetParticle(amulet);
  // PlayIconAnim takes a position in the icon manager's frame, so the panel's own position goes
  // through world space.
  const Vec2 fullsetIconPos = statChangeIconManager->GetNode().ToLocal(GetNode().WorldPosition());
  statChangeIconManager->PlayIconAnim(true, amulet.MainOreAmuletData()->amuletStatPlus,
                                      fullsetIconPos, AmuletInfo::FullSetBonusCount);
}

}  // namespace game::AmuletMenu
