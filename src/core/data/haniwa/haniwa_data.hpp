#pragma once

#include <string>

#include "core/data/data.hpp"
#include "core/data/data_list.hpp"
#include "core/text/data_stats_class.hpp"
#include "engine/render/sprite.hpp"

namespace game {

/// A head or a body of a haniwa companion: one stat that grows with its level, and a walking pace.
class HaniwaDataBase : public Data {
 public:
  enum class SpeedType { HighSlow, MediumSlow, LowSlow, Normal, LowFast, MediumFast, HighFast };
  enum class HaniwaStatsType {
    MoveSpeed,
    DigSpeed,
    CriticalPer,
    CriticalDamage,
    PlayerLight,
    BombArea,
    TorchArae,
    Damage,
    Luck,
    Battery,
    Bag,
    Sight,
    Time,
    Speed,
  };

  std::string Loc_TableLabel() const override { return "Data_Haniwa"; }
  virtual Sprite GetIconSprite() const = 0;
  virtual Sprite GetSkinSprite() const = 0;

  static DataStatsClass::Stats ConvertHaniwaStatsToDataStats(HaniwaStatsType type);
  /// The stat's icon and name, and its short unit.
  static std::string StatsTypeToStr(HaniwaStatsType type);
  static std::string StatsTypeToUnit(HaniwaStatsType type);

  HaniwaStatsType StatsType() const { return statsType; }
  /// What the part adds to a walking pace of 1.
  float GetSpeedMulti() const;
  /// With no levels per point, the bonus stays at its start.
  int GetStatsValue(int lv) const {
    return statsValueStart + (lvPerPlusStatsValue == 0 ? 0 : lv / lvPerPlusStatsValue);
  }

  std::string GetStatsTypeStr() const { return StatsTypeToStr(statsType); }
  std::string GetStatsTypeUnit() const { return StatsTypeToUnit(statsType); }
  /// The bonus at a level: "Dig Speed +12%".
  std::string GetDisplayStatsStr(int lv) const;
  LocString GetLocString_StatDisplay(int lv) const;

  SpeedType speedType;
  HaniwaStatsType statsType;
  int statsValueStart;
  /// The levels that it takes to gain a point; at least 1.
  int lvPerPlusStatsValue;

 protected:
  explicit HaniwaDataBase(const DataValue& record);
};

class HaniwaHeadData final : public HaniwaDataBase {
 public:
  explicit HaniwaHeadData(const DataValue& record);

  std::string Loc_KeyLabelBase() const override { return Data::Loc_KeyLabelBase() + "Head"; }
  Sprite GetIconSprite() const override { return iconSprite; }
  Sprite GetSkinSprite() const override { return skinSprite; }

  Sprite skinSprite;
  Sprite iconSprite;
};

class HaniwaBodyData final : public HaniwaDataBase {
 public:
  explicit HaniwaBodyData(const DataValue& record);

  std::string Loc_KeyLabelBase() const override { return Data::Loc_KeyLabelBase() + "Body"; }
  Sprite GetIconSprite() const override { return sprite; }
  Sprite GetSkinSprite() const override { return sprite; }

  Sprite sprite;
};

class HaniwaHeadDataList final : public DataList<HaniwaHeadDataList, HaniwaHeadData> {
 public:
  static constexpr auto kAssetName = "HaniwaHeadDataList";

  explicit HaniwaHeadDataList(const DataValue& table);
};

class HaniwaBodyDataList final : public DataList<HaniwaBodyDataList, HaniwaBodyData> {
 public:
  static constexpr auto kAssetName = "HaniwaBodyDataList";

  explicit HaniwaBodyDataList(const DataValue& table);
};

}  // namespace game
