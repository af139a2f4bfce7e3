/*
 * Fills the coin smith's target card, candidate list and price button from the haniwa the menu
 * hands over; null empties or hides them. Groups, candidates and price come from the coin smith
 * rules, which read the bonus enchant, so a haniwa without one must not be passed in. The coin
 * total and the language have listeners of their own and change without a call from the menu.
 */
#include "workshop/haniwa/coin_smith/coin_smith_displays.hpp"

#include "core/buttons/long_press_button.hpp"
#include "core/buttons/long_press_button_text.hpp"
#include "core/data/enchant/enchant_data.hpp"
#include "core/data/ore/ore_group_data.hpp"
#include "core/widgets/value_anim_text.hpp"
#include "engine/text/label.hpp"
#include "menu/cards/haniwa_slot_display.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/items/haniwa_info.hpp"
#include "workshop/haniwa/coin_smith/coin_smith_rules.hpp"

namespace game {
namespace {

std::string GroupNames(const HaniwaInfo& haniwa) {
  std::string text;
  for (const OreGroupData* group : GetTargetGroups(haniwa))
    text += (text.empty() ? "" : "・") + group->DataName();
  return text;
}

/// Two to a line.
std::string CandidateNames(const HaniwaInfo& haniwa) {
  const std::vector<const EnchantData*> candidates = GetTargetEnchants(haniwa);
  std::string text;
  for (size_t i = 0; i < candidates.size(); ++i) {
    // A line break goes before even indices and a wide space before odd ones, so of three names
    // the third stands alone on the second line.
    if (i > 0) text += i % 2 == 0 ? "\n" : "　";
    text += candidates[i]->GetEnchantName(0, true, true);
  }
  return text;
}

}  // namespace

void coinSmithHaniwaTarget::SetDisplay(const HaniwaPtr& haniwa) {
  notSetOb->SetActive(haniwa == nullptr);
  haniwaSlotDisplay->GetNode().SetActive(haniwa != nullptr);
  if (!haniwa) return;
  haniwaSlotDisplay->UpdateDisplay(*haniwa);
  changeCountLocStrEvent->SetVariable("Count", haniwa->coinSmithCount);
}

void coinSmithHaniwaEnchaList::SetDisplay(HaniwaPtr haniwa) {
  haniwaInfo_ = std::move(haniwa);
  groupsText->SetText(haniwaInfo_ ? GroupNames(*haniwaInfo_) : std::string());
  enchasText->SetText(haniwaInfo_ ? CandidateNames(*haniwaInfo_) : std::string());
}

void coinSmithHaniwaEnchaList::OnEnable() {
  // The labels hold finished strings, so a change of language has to build them again from the
  // kept haniwa.
  Locale::changed.Subscribe(this, [this](Locale) { SetDisplay(haniwaInfo_); });
}

void coinSmithHaniwaAction::OnFirstFrame() {
  coinText->InitSet(GeneralBagRuinCoin::GetSum());
  GeneralBagRuinCoin::OnChangeSumListener.Subscribe(
      this, [this] { coinText->SetValue(GeneralBagRuinCoin::GetSum(), true); });
}

void coinSmithHaniwaAction::SetDisplay(const HaniwaPtr& haniwa) {
  actionButton->GetNode().SetActive(haniwa != nullptr);
  if (!haniwa) return;
  const int price = CalcRequiredCoin(*haniwa);
  buttonText->buttonStrLocString =
      LocString("Common", "AnyValue").With("Value", fmt::format("<sprite=0>{}", price));
  buttonText->SetText();
  // Affordability is judged only here; the coin listener moves coinText but leaves the button as
  // it is until the next SetDisplay.
  actionButton->SetInteractable(GeneralBagRuinCoin::HaveEnough(price));
}

void coinSmithHaniwaAction::SetButtonActive(bool active) {
  // Scales the holder and leaves the button's active flag to SetDisplay, so the two ways of hiding
  // it don't overwrite each other.
  ScaleTo(actionButton->GetNode().Parent(), active ? 1.f : 0.f, 0.2f);
}

}  // namespace game
