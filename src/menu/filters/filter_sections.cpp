/*
 * Ties the buttons of each filter section to game data: enchants, haniwa stats, amulet looks and
 * amulet effects. filterSectionBase makes its buttons from DataSum and calls IsUnlocked with a
 * button's index to learn from the save data whether the player has met that value. IsChosen goes
 * the other way, from an item to its button's index, and asks whether that button is lit. Both
 * directions must agree on the index order, or items would be matched against the wrong button.
 */
#include "menu/filters/filter_sections.hpp"

#include <algorithm>

#include "core/data/enchant/enchant_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "state/items/amulet_info.hpp"
#include "state/save/save_manager.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

using InfoType = SectionAmuletEffectInfo::InfoType;

constexpr int kNoEffectIndex = 0;
constexpr int kCurseIndex = 1;
// Effect buttons run none, curse, enchants, a gap, totems. With 10 enchants, those take 2 to 11,
// the gap is 12 and totems start at 13.
constexpr int kFirstEnchantIndex = 2;

int EnchantCount() { return EnchantDataList::Entity().DataSum(); }
int GapIndex() { return kFirstEnchantIndex + EnchantCount(); }
int FirstTotemIndex() { return GapIndex() + 1; }

bool EnchantMet(int id) { return SaveManager::saveDataStatistics->EnchantUsedStatistics.at(id); }

template <class Parts>
bool AnyPartGot(const Parts& parts, const std::vector<int>& counts,
                HaniwaDataBase::HaniwaStatsType stat) {
  // The counts are indexed by DataID, not by position in the list.
  return std::ranges::any_of(parts.list, [&](const HaniwaDataBase* part) {
    return part->statsType == stat && counts.at(part->DataID) > 0;
  });
}

}  // namespace

int filterSectionEnchant::DataSum() const { return EnchantCount(); }
bool filterSectionEnchant::IsUnlocked(int index) const { return EnchantMet(index); }

bool filterSectionHaniwastats::IsUnlocked(int index) const {
  const SaveDataRuin& ruin = *SaveManager::saveDataRuin;
  const Stat stat = TargetHaniwaStatsList.at(index);
  // One head or one body with the stat is enough.
  return AnyPartGot(HaniwaHeadDataList::Entity(), ruin.GetHaniwaHead, stat) ||
         AnyPartGot(HaniwaBodyDataList::Entity(), ruin.GetHaniwaBody, stat);
}

bool filterSectionHaniwastats::IsChosen(Stat stat) const {
  const auto found = std::ranges::find(TargetHaniwaStatsList, stat);
  // A stat that is not in the list gives the list's size as index, for which IsSelected is false
  // as long as there is one button per entry.
  return IsSelected(static_cast<int>(found - TargetHaniwaStatsList.begin()));
}

// One record gets no button, so indexes and records differ; RecordOf converts between them.
int filterSectionAmuletLooks::DataSum() const { return OreAmuletDataList::Entity().DataSum() - 1; }

bool filterSectionAmuletLooks::IsUnlocked(int index) const {
  return SaveManager::saveDataStatistics->GetAmulets.at(RecordOf(index)) > 0;
}

bool filterSectionAmuletLooks::IsChosen(const AmuletInfo& amulet) const {
  // Undoes RecordOf. A record before the first button's gives a negative index, which IsSelected
  // answers with false.
  return IsSelected(amulet.MainOreAmuletData()->DataID - RecordOf(0));
}

// The tests rely on their order, each ruling out the lower ranges. With 10 enchants, index 5 is
// enchant 3 and index 15 is totem 2.
SectionAmuletEffectInfo filterSectionAmuletEffect::GetData(int index) {
  if (index == kNoEffectIndex) return {InfoType::None};
  if (index == kCurseIndex) return {InfoType::Curse};
  if (index < GapIndex()) return {InfoType::Enchant, index - kFirstEnchantIndex};
  if (index == GapIndex()) return {InfoType::Empty};
  return {InfoType::Totem, index - FirstTotemIndex()};
}

int filterSectionAmuletEffect::DataSum() const {
  return FirstTotemIndex() + TotemDataList::Entity().DataSum();
}

bool filterSectionAmuletEffect::IsUnlocked(int index) const {
  const auto [type, id] = GetData(index);
  switch (type) {
    case InfoType::None:
      return true;
    case InfoType::Curse:
      return TutorialManager::TutorialPlayed(TutorialName::AmuletCurse);
    case InfoType::Enchant:
      return EnchantMet(id);
    case InfoType::Totem:
      return SaveManager::saveDataRuin->totemCounts.at(id) > 0;
    // The gap lands here, so its button never unlocks.
    default:
      return false;
  }
}

bool filterSectionAmuletEffect::IsChosen(const AmuletInfo& amulet) const {
  // Tested first, so a cursed amulet answers to the curse button alone, whatever its bonus effect.
  if (amulet.curseState == AmuletInfo::CurseState::Curse) return IsSelected(kCurseIndex);
  switch (amulet.bonusEffectType) {
    case AmuletInfo::BonusEffectType::Enchant:
      // This and the totem case must mirror the offsets that GetData subtracts.
      return IsSelected(kFirstEnchantIndex + amulet.effectTileBonusIndex);
    case AmuletInfo::BonusEffectType::Totem:
      return IsSelected(FirstTotemIndex() + amulet.effectTileBonusIndex);
    default:
      return IsSelected(kNoEffectIndex);
  }
}

}  // namespace game
