/*
 * Shows a fusion on two panels and turns taps on them into calls to the menu. Neither panel keeps
 * the fusion, so the menu passes it in again after each pick. The target panel sets today's values
 * beside those after the fusion, and the material panel shows what each slot adds, the total gain
 * and the levels lost to the cap.
 */
#include "workshop/haniwa/fusion/enhance_displays.hpp"

#include "core/buttons/custom_button.hpp"
#include "core/data/haniwa/haniwa_data.hpp"
#include "core/links/catalog_links.hpp"
#include "core/text/text_variables.hpp"
#include "core/widgets/event_trigger_method.hpp"
#include "engine/text/label.hpp"
#include "state/items/haniwa_info.hpp"
#include "state/items/views/item_views.hpp"
#include "workshop/haniwa/fusion/enhance_menu.hpp"

namespace game {
namespace {

DataStatsClass::Stats StatOf(const HaniwaDataBase& part) {
  return HaniwaDataBase::ConvertHaniwaStatsToDataStats(part.statsType);
}

// Zero or less gives an empty text, so a slot or sum without a gain shows nothing instead of "+0".
std::string GainText(int gain) { return gain > 0 ? fmt::format("+{}", gain) : std::string(); }

}  // namespace

LocString HaniwaStatName(const HaniwaDataBase& part) {
  return LocString("Common", "AnyValue")
      .With("Value", std::make_shared<StatFrontIconVar>(StatOf(part)));
}

LocString HaniwaStatValue(const HaniwaDataBase& part, int level) {
  return LocString("Building_Haniwa", "StatValue")
      .With("Value", part.GetStatsValue(level))
      .With("Unit", std::make_shared<StatUnitMiniVar>(StatOf(part)));
}

void enhanceHaniwaTarget::InitSet(enhanceHaniwaMenu& menu) {
  EventTriggerMethod::SetEvent(*tapArea, PointerEventKind::Down, [&menu] { menu.PickTarget(); });
  // The target is looked up at the click, because none is chosen yet when the buttons are bound.
  // The handler needs one to be set by then.
  dicHeadButton->OnClickListener.Subscribe(
      &menu, [&menu] { CatalogJumps::Current().OpenHaniwaDic(menu.Fusion().target->HeadData()); });
  dicBodyButton->OnClickListener.Subscribe(
      &menu, [&menu] { CatalogJumps::Current().OpenHaniwaDic(menu.Fusion().target->BodyData()); });
}

void enhanceHaniwaTarget::UpdateDisplay(const HaniwaFusion& fusion) {
  setOb->SetActive(fusion.target != nullptr);
  notSetOb->SetActive(fusion.target == nullptr);
  if (!fusion.target) return;

  const HaniwaInfo& haniwa = *fusion.target;
  const int newPlusLv = fusion.CalcAfterEnhancePlus();
  picture->SetDisplay(haniwa);
  nameLocStrEvent->SetText(haniwa.GetLocStirng_HaniwaName());
  lvText->SetText(std::to_string(haniwa.baseLv));
  plusLvText->SetText(fmt::format("(+{})", haniwa.plusLv));
  newPlusLvText->SetText(fmt::format("(+{})", newPlusLv))
      .SetFontMaterial(newPlusLv > haniwa.plusLv ? fontMatPlus : fontMatNormal);
  // The level after the fusion is the base level plus the new plus level: base 20 going from +3 to
  // +5 is shown at 25. The first row takes the head and the second the body, both at the same
  // levels.
  ShowStat(statsHolders[0], *haniwa.HeadData(), haniwa.LvSum(), haniwa.baseLv + newPlusLv);
  ShowStat(statsHolders[1], *haniwa.BodyData(), haniwa.LvSum(), haniwa.baseLv + newPlusLv);
}

void enhanceHaniwaTarget::ShowStat(const StatsHolder& row, const HaniwaDataBase& part, int level,
                                   int newLevel) {
  // Compares the stat and not the level, since a few levels may fall short of the next point; the
  // value then keeps the normal material although the plus level rises.
  const bool rises = part.GetStatsValue(newLevel) > part.GetStatsValue(level);
  row.statsLocStrEvent->SetText(HaniwaStatName(part));
  row.valueText->SetText(HaniwaStatValue(part, level));
  row.newValueText->SetText(HaniwaStatValue(part, newLevel))
      .SetFontMaterial(rises ? fontMatPlus : fontMatNormal);
  // A part without levels per point never gains one, so there is no next level to count down to.
  const int perPoint = part.lvPerPlusStatsValue;
  row.nextLvText->GetNode().SetActive(perPoint != 0);
  // With 5 levels per point and a result of 23, the remainder is 3 and 2 levels are left. At
  // exactly 25 the full 5 are shown, never 0. The check for zero also keeps the remainder from
  // dividing by it.
  if (perPoint != 0) row.nextLvText->SetVariable("Value", perPoint - newLevel % perPoint);
}

void enhanceHaniwaMaterial::InitSet(enhanceHaniwaMenu& menu) {
  for (int i = 0; i < HaniwaFusion::kMaterialCount; ++i) {
    // The index is captured by value, as the loop variable is gone by the time of a tap.
    EventTriggerMethod::SetEvent(*matSlots[i].tapArea, PointerEventKind::Down, [this, &menu, i] {
      // The cover is checked as well as shown, so a tap can't pick a material without a target or
      // for one at the cap.
      if (!coverOb->IsActive()) menu.PickMaterial(i);
    });
  }
}

void enhanceHaniwaMaterial::UpdateDisplay(const HaniwaFusion& fusion) {
  const bool open = fusion.target && fusion.target->plusLv < HaniwaFusion::MaxPlusLv();
  coverOb->SetActive(!open);
  // Tells the two reasons for the cover apart: no target yet, or a target at the cap. With an open
  // panel the text is set too, but the cover is inactive.
  coverLocStrEvent->SetText(fusion.target ? cantFuseLocString : firstTargetLocString);

  // A closed panel counts as no gain and no loss, which also keeps the next line from reading the
  // plus level of a null target.
  const int lost = open ? fusion.CalcAfterEnhancePlusOver() : 0;
  plusSumText->SetText(GainText(open ? fusion.CalcAfterEnhancePlus() - fusion.target->plusLv : 0));
  plusOverText->SetText(GainText(lost)).GetNode().Parent()->SetActive(lost > 0);
  for (int i = 0; i < HaniwaFusion::kMaterialCount; ++i) {
    const HaniwaPtr& material = fusion.materials[i];
    matSlots[i].setOb->SetActive(material != nullptr);
    matSlots[i].unsetOb->SetActive(material == nullptr);
    matSlots[i].plusText->SetText(GainText(fusion.GetPlusLvByMatIndex(i)));
    if (material) matSlots[i].picture->SetDisplay(*material);
  }
}

}  // namespace game
