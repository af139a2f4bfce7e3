#pragma once

#include <array>

#include "core/data/haniwa/haniwa_data.hpp"
#include "menu/filters/filter_components.hpp"
#include "state/items/item_fwd.hpp"

namespace game {

/// A button for each enchant, at its id.
class filterSectionEnchant : public filterSectionBase {
 public:
  int DataSum() const override;
  bool IsUnlocked(int index) const override;
};

class filterSectionHaniwastats final : public filterSectionBase {
 public:
  using Stat = HaniwaDataBase::HaniwaStatsType;
  static constexpr std::array TargetHaniwaStatsList{
      Stat::MoveSpeed, Stat::DigSpeed, Stat::CriticalPer, Stat::CriticalDamage,
      Stat::Damage,    Stat::Battery,  Stat::Bag,         Stat::Time,
      Stat::Luck,      Stat::Sight,    Stat::Speed,       Stat::TorchArae};

  int DataSum() const override { return TargetHaniwaStatsList.size(); }
  bool IsUnlocked(int index) const override;
  bool IsChosen(Stat stat) const;
};

/// A button for the amulet of each ore; the placeholder record has none.
class filterSectionAmuletLooks final : public filterSectionBase {
 public:
  static int RecordOf(int index) { return index + 1; }

  int DataSum() const override;
  bool IsUnlocked(int index) const override;
  bool IsChosen(const AmuletInfo& amulet) const;
};

/// What a button of the amulet effects stands for.
struct SectionAmuletEffectInfo {
  enum class InfoType { Empty, None, Curse, Enchant, Totem };

  InfoType infoType = InfoType::Empty;
  /// Of the enchant or the totem.
  int dataID = 0;
};

/// No bonus, a curse, every enchant, a gap, and every totem.
class filterSectionAmuletEffect final : public filterSectionBase {
 public:
  static SectionAmuletEffectInfo GetData(int index);

  int DataSum() const override;
  bool IsUnlocked(int index) const override;
  /// A curse hides an amulet's bonus.
  bool IsChosen(const AmuletInfo& amulet) const;
};

}  // namespace game
