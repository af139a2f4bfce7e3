#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/data/data.hpp"
#include "core/data/data_list.hpp"
#include "core/text/data_stats_class.hpp"

namespace game {

class EnchantData;
class OreData;
class TotemData;

/// The blessing of the ore with the same `DataID`. It strengthens an enchant, or a totem when the
/// ore is one of the ruin's.
class OreBlessData final : public Data {
 public:
  enum class ShortTextType { StatsUp, TriggerEffect, BombFusion, LimitCountUp, Other };
  /// Where the detail text shows the blessing's share: after the enchant's three values, in a last
  /// line about bombs or about a further effect, or after a number of the totem's text.
  enum class DetailTextType { PlusInBrackets, AddLastBomb, AddLastTrigger, BackNum };

  /// Higher levels add nothing.
  static constexpr int MaxLv = 100;

  explicit OreBlessData(const DataValue& record);

  const OreData* oreData() const;
  bool TargetIsEnchant() const;
  /// Whether the player has used the enchant, or owns the totem.
  bool TargetIsUnlocked() const;
  int CurrentLv() const;
  static int BlessLvSum();

  /// The full-set bonus makes the value half as large again.
  float GetValue(int lv, bool applyFullSetBonus) const;
  static bool IsFullSetOreTreeCase();
  /// The value at the saved level, with the equipped case's bonus.
  float GetCurrentValueFloatWhenDig() const {
    return GetValue(CurrentLv(), IsFullSetOreTreeCase());
  }
  int GetCurrentValueIntWhenDig() const { return static_cast<int>(GetCurrentValueFloatWhenDig()); }
  float GetCurrentValueRatioWhenDig() const { return GetCurrentValueFloatWhenDig() / 100; }

  /// Rolls the value as a chance in percent. Neither this nor `TryFireTriggerEffect` asks whether
  /// the blessing is active.
  bool JudgeBlessPercent(bool addLuckyEffect) const;
  /// On a successful roll, plays the particle and then calls `action`.
  void TryFireTriggerEffect(const std::function<void()>& action) const;
  void PlayPlayerParticle() const;

  // Texts. With `secretWhenLocked` they give nothing away about a target not yet unlocked.

  std::string Loc_TableLabel() const override { return "Data_OreBless"; }
  LocString GetLocString_Name() const override;
  /// The target's name, in a link whose id is this blessing's `DataID`.
  std::string GetTargetText(bool haveUnderLine, bool secretWhenLocked) const;
  std::string GetShortText_Target(bool secretWhenLocked) const;
  std::string GetShortText_Value(int lv, bool secretWhenLocked, bool applyFullSetBonus) const;
  std::string GetValueUnit() const;
  /// The target's own description with the blessing's share in green.
  std::string GetDetailText(int lv, bool secretWhenLocked, bool applyFullSetBonus) const;

  /// One of the two is null.
  const EnchantData* enchantData = nullptr;
  const TotemData* totemData = nullptr;
  float baseValue;
  /// Every so many levels the value rises by `plusValue`.
  int valuePlusInterval;
  float plusValue;
  /// Whether the full-set bonus keeps one decimal.
  bool acceptFloatValue;
  ShortTextType shortTextType;
  DataStatsClass::Stats shortTextStats{};
  bool shortTextNeedPlusMark;
  DetailTextType detailTextType;
  std::string detailText_backNum_targetStr;
  bool detailText_backNum_minus;

 private:
  bool IsSecret(bool secretWhenLocked) const { return secretWhenLocked && !TargetIsUnlocked(); }
  LocString ShortText(std::string_view suffix) const;
  std::string Decorated(std::string text) const;
};

class OreBlessDataList final : public OreIndexedList<OreBlessDataList, OreBlessData> {
 public:
  static constexpr auto kAssetName = "OreBlessDataList";

  explicit OreBlessDataList(const DataValue& table);

  /// The blessing of that target; null when it has none.
  const OreBlessData* GetBless(const EnchantData* enchantData) const;
  const OreBlessData* GetBless(const TotemData* totemData) const;

 private:
  std::vector<const OreBlessData*> blessListOfEncha_;
  std::vector<const OreBlessData*> blessListOfTotem_;
};

}  // namespace game
