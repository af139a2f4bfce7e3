/*
 * Lists and checks the player's settings for saving. The members are plain values, so copying the
 * object gives a complete snapshot and there are no lists to lengthen. A setting that the saved
 * text lacks keeps its initial value from the class.
 */
#include "state/save/save_data_setting.hpp"

#include "state/save/save_fields.hpp"
#include "state/save/save_limits.hpp"

namespace game {

std::unique_ptr<SaveData> SaveDataSetting::Snapshot() const {
  return std::make_unique<SaveDataSetting>(*this);
}

void SaveDataSetting::ListFields(SaveFields& fields) {
  fields.Add("damageTextOn", damageTextOn);
  fields.Add("vibrationOn", vibrationOn);
  fields.Add("highPerformance", highPerformance);
  fields.Add("damageTextSizeLimit", damageTextSizeLimit);
  fields.Add("MapScale", MapScale);
  fields.Add("PlayerUIPosY", PlayerUIPosY);
  fields.Add("SoundVolume", SoundVolume);
  fields.Add("BGMVolume", BGMVolume);
  fields.Add("SpeedyCreateGimlo", SpeedyCreateGimlo);
  fields.Add("SpeedyOpenArtifact", SpeedyOpenArtifact);
  // Stored as a number: 0 for None, 1 for ThreeDigit, 2 for FourDigid.
  fields.Add("textSeparateType", textSeparateType);
  fields.Add("uiSkeltonWhenAction", uiSkeltonWhenAction);
  fields.Add("uiSkeltonAnimTimeCount", uiSkeltonAnimTimeCount);
  fields.Add("skipItemGetAnim", skipItemGetAnim);
  fields.Add("damageTextPlusAnimTimeCount", damageTextPlusAnimTimeCount);
  fields.Add("richDigEffect", richDigEffect);
  fields.Add("skipGetAmuletWindow", skipGetAmuletWindow);
  fields.Add("skipGetVesselWindow", skipGetVesselWindow);
}

void SaveDataSetting::Check(const SaveLimits&) const {
  // A slider that is widened needs its constant widened too, or the values it newly allows are
  // refused. The switches are left out, as both their values are valid.
  CheckRange("MapScale", MapScale, kMinMapScale, kMaxMapScale);
  CheckRange("PlayerUIPosY", PlayerUIPosY, 0, kMaxPlayerUIPosY);
  CheckRange("SoundVolume", SoundVolume, 0.0f, 1.0f);
  CheckRange("BGMVolume", BGMVolume, 0.0f, 1.0f);
  CheckEnum("textSeparateType", textSeparateType, TextSeparateType::FourDigid);
  // Counted in tenths of a second, so the limit of 20 is 2 seconds and the 14 below is 1.4.
  CheckRange("uiSkeltonAnimTimeCount", uiSkeltonAnimTimeCount, 0, kMaxUiSkeltonAnimTimeCount);
  CheckRange("damageTextPlusAnimTimeCount", damageTextPlusAnimTimeCount, 0,
             kMaxDamageTextPlusAnimTimeCount);
}

}  // namespace game
