#pragma once

#include <string>
#include <vector>

#include "core/data/data.hpp"
#include "core/data/data_list.hpp"
#include "core/data/enchant/enchant_stats.hpp"
#include "engine/render/sprite.hpp"

namespace game {

class OreGroupData;

enum class EnchantColorGroup { StatsUp, StatsUpIf, Critical, Item, Other };

/// One kind of enchant. Its `DataLabel` is the name of the effect class that the player's equipment
/// makes for it.
class EnchantData final : public Data {
 public:
  /// Totems and amulets give any level up to this, whatever an enchant's `MaxLv` is.
  static constexpr int kLevelCount = 3;

  explicit EnchantData(const DataValue& record);

  std::string Loc_TableLabel() const override { return "Data_Enchant"; }
  std::string Loc_KeyLabel_EffectDetail() const { return Loc_KeyLabelBase() + "_EffectDetail"; }

  /// A level beyond the table counts as the nearest one in it.
  int GetLvValue(int lv) const;
  /// Rich text. Level 0 leaves the level mark out; the link's id is the `DataID`.
  std::string GetEnchantName(int lv, bool underline, bool link) const;
  /// What the enchant does, with its three values; `focusLvOne` fades the second and the third.
  LocString GetLocString_EffectDetail(bool focusLvOne) const;
  std::string GetEnchantDetailText(bool focusLvOne) const {
    return GetLocString_EffectDetail(focusLvOne).Resolve();
  }
  /// The ore groups that can roll this enchant, in list order.
  const std::vector<const OreGroupData*>& ParentOreGroups() const;

  Sprite iconSprite;
  EnchantColorGroup colorGroup;
  bool criticalTypeEnchant;
  /// The highest level that the smith makes.
  int MaxLv;
  std::vector<int> LvValue;

 private:
  mutable std::vector<const OreGroupData*> parentOreGroups_;
};

class EnchantDataList final : public DataList<EnchantDataList, EnchantData> {
 public:
  using ColorGroup = EnchantColorGroup;
  static constexpr auto kAssetName = "EnchantDataList";

  explicit EnchantDataList(const DataValue& table);

  static Color GetGroupColor(ColorGroup group);

  std::vector<Color> colorGroupColors;
};

}  // namespace game
