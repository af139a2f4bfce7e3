#pragma once

#include "state/save/save_data.hpp"

namespace game {

/// How the digits of a damage number are grouped.
enum class TextSeparateType { None, ThreeDigit, FourDigid };

/// The player's settings.
class SaveDataSetting final : public SaveData {
 public:
  static constexpr std::string_view kName = "SaveDataSetting";
  /// The ends of the sliders that set these values.
  static constexpr float kMinMapScale = 5;
  static constexpr float kMaxMapScale = 50;
  static constexpr int kMaxPlayerUIPosY = 400;
  static constexpr int kMaxUiSkeltonAnimTimeCount = 20;
  static constexpr int kMaxDamageTextPlusAnimTimeCount = 14;

  bool damageTextOn = true;
  bool vibrationOn = true;
  /// 60 frames a second instead of 30.
  bool highPerformance = true;
  bool damageTextSizeLimit = false;
  float MapScale = 20;
  int PlayerUIPosY = 90;
  float SoundVolume = 1;
  float BGMVolume = 0.13f;
  bool SpeedyCreateGimlo = false;
  bool SpeedyOpenArtifact = false;
  TextSeparateType textSeparateType = TextSeparateType::None;
  /// The controls turn see-through while the player acts.
  bool uiSkeltonWhenAction = false;
  /// Tenths of a second before they come back.
  int uiSkeltonAnimTimeCount = 0;
  bool skipItemGetAnim = false;
  /// Tenths of a second that damage numbers stay longer.
  int damageTextPlusAnimTimeCount = 0;
  bool richDigEffect = true;
  bool skipGetAmuletWindow = false;
  bool skipGetVesselWindow = false;

  std::string_view ClassName() const override { return kName; }
  std::unique_ptr<SaveData> Snapshot() const override;
  void ListFields(SaveFields& fields) override;
  void Check(const SaveLimits& limits) const override;
};

}  // namespace game
