/*
 * Wraps the wording of blessings and cases in callbacks that ask the data object for it, and fills
 * labels with case targets and stock counts. The callbacks hold a blessing by plain pointer, so it
 * must outlive the texts made from it.
 */
#include "workshop/ore_tree/bless_texts.hpp"

#include "core/data/bless/ore_bless_data.hpp"
#include "core/data/common/common_data.hpp"
#include "core/links/catalog_links.hpp"
#include "core/text/composed_text.hpp"
#include "engine/text/label.hpp"
#include "state/items/ore_tree_case_info.hpp"

namespace game {

LocString OreTreeText(std::string key) { return LocString("Building_OreTree", std::move(key)); }

LocString BlessTargetText(const OreBlessData* bless) {
  return ComposedText([bless] { return bless->GetTargetText(true, true); });
}

LocString BlessEffectText(const OreBlessData* bless, bool applyFullSetBonus) {
  // The level is read here, once, so a text made at level 4 still describes level 4 after a raise,
  // until the caller sets a new one.
  return ComposedText(
      [=, lv = bless->CurrentLv()] { return bless->GetDetailText(lv, true, applyFullSetBonus); });
}

void ShowCaseTargets(Label& label, const OreTreeCasePtr& caseInfo, bool underline) {
  label.SetText(ComposedText([=] { return caseInfo->GetOreTargetStr(underline); }));
  if (auto* links = label.GetNode().Get<ForceOpenOreBlessDicText>()) {
    links->SetIsFullSetted(caseInfo->IsFullSetted());
  }
}

void ShowStock(Label& label, int count, bool enough) {
  const CommonData& common = CommonData::Entity();
  label.SetText(std::to_string(count))
      .SetFontMaterial(enough ? common.textMat_countGreen : common.textMat_countRed);
}

}  // namespace game
