#pragma once

#include "core/data/haniwa/haniwa_data.hpp"
#include "tutorial/pages/window_base.hpp"

namespace game {
class EnchantData;
}

namespace game::TutorialContents {

/// A stat's icon and name, in whichever language is selected.
LocString StatName(HaniwaDataBase::HaniwaStatsType type);

/// One text of a catalog card swells.
class haniwaDicCommon : public windowBase {
 public:
  Ref<Label> focusText;

 protected:
  void CreateSeq() override;
  void ResetValueMethod() override;

 private:
  float baseSize_ = 1;
};

/// The same beside a level that the player can slide.
class haniwaDic4 : public haniwaDicCommon {
 public:
  static constexpr int kBaseLv = 5;

  /// Shows the level, and how much of it is added to `kBaseLv`.
  void SetLvText(int num);

  Ref<Label> lvText;
  Ref<Label> plusLvText;
};

/// A head swells.
class haniwaDic1 : public windowBase {
 public:
  Ref<Node> hatRTM;

 protected:
  void CreateSeq() override;
};

/// A level runs up, and a head's stat with it.
class haniwaParts1 : public windowBase {
 public:
  static constexpr int ShowLv0 = 5;
  static constexpr int ShowLv1 = 40;

  Ref<Label> lvValueText;
  Ref<Label> statsText;
  const HaniwaHeadData* headData = nullptr;

 protected:
  void CreateSeq() override;
  void ResetValueMethod() override { UpdateText(ShowLv0); }

 private:
  void AddBeats(float delay);
  void UpdateText(int lv);
};

/// Names a stat on the label of child 0, and the enchant that does the same on that of child 2.
class haniwaStatsCommon : public windowBase {
 public:
  void OnFirstFrame() override;

  HaniwaDataBase::HaniwaStatsType haniwaStatsType{};
  const EnchantData* enchantData = nullptr;
};

}  // namespace game::TutorialContents
