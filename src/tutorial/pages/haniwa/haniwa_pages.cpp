/*
 * Animates the pages on haniwa stats and catalog cards, and turns levels into the texts they show.
 * The loops keep references to labels that the page draws and assigns, and write or scale them as
 * the sequence plays. `haniwaStatsCommon` has no sequence and fills in its two labels once, on the
 * first frame.
 */
#include "tutorial/pages/haniwa/haniwa_pages.hpp"

#include <fmt/format.h>

#include "core/motion/tween_method.hpp"
#include "core/text/text_variables.hpp"
#include "engine/text/label.hpp"
#include "tutorial/pages/parts/table_parts.hpp"

namespace game::TutorialContents {

LocString StatName(HaniwaDataBase::HaniwaStatsType type) {
  const auto stat = HaniwaDataBase::ConvertHaniwaStatsToDataStats(type);
  return LocString("Tutorial", "Value").With("Value", std::make_shared<StatFrontIconVar>(stat));
}

void haniwaDicCommon::CreateSeq() {
  // The label's own scale is kept before the tween can touch it, so a reset returns to that size
  // even when it isn't 1.
  baseSize_ = focusText->GetNode().Scale().x;
  windowBase::CreateSeq();
  seq.Append(ScaleTo(focusText, 1.23f, 0.6f).Yoyo()).Wait(0.8f);
}

void haniwaDicCommon::ResetValueMethod() { focusText->GetNode().SetScale(baseSize_); }

void haniwaDic4::SetLvText(int num) {
  lvText->SetText(std::to_string(num));
  // The base level shows no bonus: 5 leaves the text blank, while 12 gives "+7".
  plusLvText->SetText(num == kBaseLv ? "" : fmt::format("+{}", num - kBaseLv));
}

void haniwaDic1::CreateSeq() {
  windowBase::CreateSeq();
  seq.Append(ScaleTo(hatRTM, 1.07f, 0.6f).Yoyo());
}

void haniwaParts1::CreateSeq() {
  windowBase::CreateSeq();
  AddBeats(1);
  // The level counts from 5 to 40, and each value on the way rewrites both texts, so the stat
  // always matches the level shown.
  seq.Append(CountTo(*this, ShowLv0, ShowLv1, 1.5f, [this](int lv) { UpdateText(lv); }).Delayed(1));
  AddBeats(1);
  seq.Wait(3);
}

void haniwaParts1::AddBeats(float delay) {
  seq.Append(TweenMethod::DoBeat(lvValueText, 1.3f, 0.3f).Delayed(delay))
      .Append(TweenMethod::DoBeat(statsText, 1.3f, 0.3f).Delayed(0.1f));
}

void haniwaParts1::UpdateText(int lv) {
  lvValueText->SetText(std::to_string(lv));
  statsText->SetText(fmt::format("+{}%", headData->GetStatsValue(lv)));
}

void haniwaStatsCommon::OnFirstFrame() {
  // The labels are found by their place among the children, so the page must add them in that
  // order.
  GetNode().Child(0).Require<Label>().SetText(StatName(haniwaStatsType));
  GetNode().Child(2).Require<Label>().SetText(
      LocString("Tutorial", "SameAsEnchant").With("Name", LinkedEnchantName(*enchantData)));
}

}  // namespace game::TutorialContents
