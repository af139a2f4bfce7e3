/*
 * Fills the detail card for one ore with its blessing's present and next level, values, price and
 * stock. SetActive shows the card and remembers the ore for OnPointerDown, while UpdateDisplay
 * alone redraws it after a raise. InitSet has to run first, because it saves the font material
 * that UpdateDisplay puts back.
 */
#include "workshop/ore_tree/devote/devote_ore_detail.hpp"

#include "core/buttons/custom_button.hpp"
#include "core/data/bless/ore_bless_data.hpp"
#include "core/data/common/common_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/links/catalog_links.hpp"
#include "core/text/composed_text.hpp"
#include "engine/render/image.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "workshop/ore_tree/bless_texts.hpp"
#include "workshop/ore_tree/devote/devotion.hpp"

namespace game {
namespace {

LocString ShortValueText(const OreBlessData* bless, int lv) {
  return ComposedText([=] { return bless->GetShortText_Value(lv, true, false); });
}

}  // namespace

void devoteOreDetail::InitSet() {
  // Taken from the label of the present value, whose material is not changed here; the label of
  // the next value may turn green.
  shortValTextNormalMat_ = preShortValText->FontMaterial();
  switchButton->OnClickListener.Subscribe(this, [this] {
    detail0Ob->SetActive(!detail0Ob->IsActive());
    // detail0Ob has already flipped here, so detail1Ob gets the opposite state and just one of the
    // two is shown.
    detail1Ob->SetActive(!detail0Ob->IsActive());
  });
}

void devoteOreDetail::SetActive(const OreData* oreData) {
  GetNode().SetActive(true);
  UpdateDisplay(oreData);
  setOreData_ = oreData;
}

void devoteOreDetail::UpdateDisplay(const OreData* oreData) {
  const OreBlessData* bless = OreBlessDataList::Get(oreData->DataID);
  const int lv = bless->CurrentLv();
  oreImg->SetSprite(oreData->oreSprite);
  oreNameLocStrEvent->SetText(oreData->GetLocString_Name());
  blessPreLvText->SetText(std::to_string(lv));
  blessAfterLvText->SetText(std::to_string(lv + 1));
  blessTargetText->SetText(BlessTargetText(bless));
  blessEffectText->SetText(BlessEffectText(bless, false));

  // With an interval of 5, level 9 gives 5 - 9 % 5 = 1, so the next level raises the value and its
  // figure turns green. An empty result shows dashes and, as it does not equal 1, keeps the normal
  // material.
  const std::optional<int> remaining = LevelsToNextRise(lv, bless->valuePlusInterval);
  if (remaining) {
    intervalLocStrEvent->SetText(OreTreeText("Devote_Interval").With("Value", *remaining));
  } else {
    intervalLocStrEvent->SetText("---");
  }
  targetShortText->SetText(ComposedText([bless] { return bless->GetShortText_Target(true); }));
  preShortValText->SetText(ShortValueText(bless, lv));
  afterShortValText->SetText(ShortValueText(bless, lv + 1))
      .SetFontMaterial(remaining == 1 ? CommonData::Entity().textMat_countGreen
                                      : shortValTextNormalMat_);

  requiredCountText->SetText(std::to_string(NextLvOreCount(bless)));
  ShowStock(*bagCountText, GeneralBagOre::GetOreCount(oreData), JudgeOreBlessLvUpable(bless));
}

void devoteOreDetail::OnPointerDown(const PointerEvent& /*event*/) {
  CatalogJumps::Current().OpenOreBlessDic(OreBlessDataList::Get(setOreData_->DataID), false);
}

}  // namespace game
