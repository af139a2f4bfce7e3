#pragma once

#include <array>
#include <optional>

#include "core/data/data.hpp"
#include "core/data/data_list.hpp"
#include "core/data/enchant/enchant_stats.hpp"
#include "engine/render/sprite.hpp"

namespace game {

class OreBlessData;

/// One kind of totem. The more copies the player owns, the higher the level of its enchant.
class TotemData final : public Data {
 public:
  /// The copies needed for each level.
  static constexpr std::array LvUpBorder{0, 5, 15, 30};
  static constexpr int MaxLv = LvUpBorder.size() - 1;

  explicit TotemData(const DataValue& record);

  std::string Loc_TableLabel() const override { return "Data_Totem"; }

  static int GetRequiredCount(int targetLv) { return LvUpBorder.at(targetLv); }
  static int CalcLvByCount(int count);
  /// There is no enchant at level 0.
  static std::optional<EnchantStats> CreateEnchantStatsByLv(const TotemData* totem, int lv);
  static std::optional<EnchantStats> CreateEnchantStatsByCount(const TotemData* totem, int count);

  /// By the copies that the player owns.
  int GetCurrentLv() const;
  std::optional<EnchantStats> GetEnchantStats() const {
    return CreateEnchantStatsByLv(this, GetCurrentLv());
  }

  /// Null for a totem that no ore blesses.
  const OreBlessData* ThisOreBless() const;
  /// Whether the totem has a blessing and the player's equipment makes it active.
  bool JudgeApplyOreBless() const;

  /// The name followed by the word "Totem" at `subSizePercent` of its size.
  LocString GetLocString_TotemName(int subSizePercent) const;
  /// The link's id is the `DataID`.
  std::string GetTotemNameWithSubSize(int subSizePer, bool haveLink) const;
  std::string TotemName() const { return GetTotemNameWithSubSize(100, true); }
  LocString GetLocString_EffectDetail() const;
  std::string GetEffectText() const { return GetLocString_EffectDetail().Resolve(); }

  const EnchantData* bonusEnchant;
  /// Also the totem's icon.
  Sprite headSprite;
  Sprite bodySprite;
  Color totemColor;
};

class TotemDataList final : public DataList<TotemDataList, TotemData> {
 public:
  static constexpr auto kAssetName = "TotemDataList";

  explicit TotemDataList(const DataValue& table);

  // The totem that each effect looks for.
  const TotemData* storageTotem;
  const TotemData* criticalTotem;
  const TotemData* masterTotem;
  const TotemData* starTotem;
  const TotemData* digTotem;
  const TotemData* chargeTotem;
  const TotemData* bigTotem;
  const TotemData* hungryTotem;
  const TotemData* powerTotem;
  const TotemData* crusherTotem;
  const TotemData* lightTotem;
  const TotemData* chainTotem;
  const TotemData* alchemyTotem;
  const TotemData* luckyTotem;
  const TotemData* purifyTotem;
  const TotemData* bombTotem;
  const TotemData* exProofTotem;
  const TotemData* pierceTotem;
  const TotemData* zoomTotem;
  const TotemData* hawkEyeTotem;
  const TotemData* growthTotem;
  const TotemData* storeTotem;
  const TotemData* fireTotem;
  const TotemData* shineTotem;
  const TotemData* generateTotem;
};

}  // namespace game
