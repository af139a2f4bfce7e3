#pragma once

#include <array>

#include "board/catalog/catalog_page.hpp"

namespace game {

class CustomButton;
class ManualVerticalLayout;
class OreAmuletData;
class OreBlessData;
class OreData;

/// The ores, shown as themselves, as their blessings or as their amulets.
class dicOre : public dictionaryContentsBase {
 public:
  enum class DicMode { Ore, Bless, Amulet };
  static constexpr int kModeCount = 3;
  /// The room above the first card for the mode bar.
  static constexpr int kModeBarMargin = 160;

  /// Holds the two buttons, over the top of the list.
  Ref<Node> modeBar;
  Ref<CustomButton> switchButton;
  Ref<Label> switchButtonLocStrEvent;
  Ref<CustomButton> fullSetButton;
  Ref<Node> fullSetButtonCheckmark;
  Ref<ManualVerticalLayout> layout;

  void InitSet() override;
  void OpenWindow() override;
  int SlotSum() const override;

  static bool DicModeUnlocked(DicMode mode);
  /// Whether the blessings are shown with the full-set bonus.
  bool IsFullSet() const { return isFullSet_; }
  void MoveToOreBless(const OreBlessData* bless, bool applyFullSet);

 private:
  void SwitchMode();
  void SetSlotMode();
  void SetIsFullSet(bool isFullSet);
  void CheckAmuletTuto() const;

  DicMode dicMode_ = DicMode::Ore;
  bool isFullSet_ = false;
};

class dicOreSlot : public dicSlot {
 public:
  /// The views of the three modes, in their order.
  std::array<Ref<Node>, dicOre::kModeCount> dicModeObjs;

  Ref<Image> oreImg;
  Ref<Label> nameLocStrEvent;
  /// The name of the ore's group.
  Ref<Label> orepowerLocStrEvent;
  Ref<Label> atkText;
  Ref<Label> heightCaption;
  Ref<Label> heightText;
  Ref<Image> normalShapeImg;

  Ref<Image> blessOreImg;
  Ref<Image> blessShapeImg;
  Ref<Label> targetText;
  Ref<Label> intervalText;
  Ref<Label> blessEffectText;

  Ref<Label> orenameLocStrEvent;
  Ref<Image> amuImg;
  /// The silhouette, shown until the player has got such an amulet.
  Ref<Image> amuImgSecret;
  Ref<Label> amuStatsText;
  Ref<Image> amuShapeImg;

  bool IsOpen() const override;
  void InitSet(int i) override;
  void SetSlotMode(dicOre::DicMode mode);

 protected:
  void OpenSlot() override;
  void UpdateDisplay() override;

 private:
  const OreData& TargetOreData() const;
  const OreBlessData& TargetOreBlessData() const;
  const OreAmuletData& TargetOreAmuletData() const;
  void FillOreView();
  void FillAmuletView();
  std::string IntervalText() const;
};

}  // namespace game
