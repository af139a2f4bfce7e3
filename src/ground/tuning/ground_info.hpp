#pragma once

#include <vector>

#include "core/data/singleton_asset.hpp"
#include "core/util/percent_calc.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite.hpp"
#include "ground/tuning/depth.hpp"
#include "ground/tuning/ground_value_curve.hpp"
#include "state/items/item_fwd.hpp"

namespace game {

class EnchantData;
class OreData;

/// What the two stages each have of their own: looks, music, seals, coins and ores by depth.
class GroundInfoBase {
 public:
  struct SealInfo {
    explicit SealInfo(const DataValue& record);

    Color sealColor;
    int sealBlockHp;
  };

  virtual ~GroundInfoBase() = default;

  /// The worth of one coin found at row `y`.
  virtual float GetCoinValueByYPos(int y) const = 0;
  virtual const OreData* GetOreMetalByYPos(int y) const = 0;
  virtual const OreData* GetOreGemByYPos(int y) const = 0;

  int sealInfosCount() const { return static_cast<int>(sealInfos.size()); }
  int YPosToSealIndex(int y) const { return YPosToBand(y, sealInfosCount()); }
  SealInfo GetSealInfoByY(int y) const { return sealInfos[YPosToSealIndex(y)]; }
  SealInfo GetSeaInfoByIndex(int index) const { return sealInfos.at(index); }

  /// Laid on the blocks of the top row, and behind them.
  Sprite blockCover;
  Sprite blockCoverBack;
  Sprite topMenuBack;
  /// The sky overhead and at the horizon.
  Color skyColor;
  Color skyColorSub;
  /// Plays below the surface.
  AudioClip bgm;
  Sprite topmenuParticleSprite0;
  Sprite topmenuParticleSprite1;
  /// Gems, coins, energy orbs, a treasure box, ruin coins.
  PercentCalcSO crateDropItemsPercent;
  std::vector<SealInfo> sealInfos;

 protected:
  GroundInfoBase(const DataValue& table, int sealBands);
};

/// The table of the current stage.
const GroundInfoBase& CurrentGroundInfo();

/// The normal stage.
class GroundInfo final : public GroundInfoBase, public SingletonAsset<GroundInfo> {
 public:
  static constexpr auto kAssetName = "GroundInfo";

  explicit GroundInfo(const DataValue& table);

  /// A whole number from a curve that repeats in every ground.
  static int CalcLayerCurveIValue(int y, const GroundValueCurve& curve, int rankUpChance);
  /// A curve over the whole depth, read at a random row near `y` within the same ground.
  static float CalcGroundCurveValue(int y, const GroundValueCurve& curve);
  /// The open cells of a gimlo case found at row `y`; the depth record counts as much.
  static int CalcGimloCaseGridCount(int y);

  float GetCoinValueByYPos(int y) const override;
  const OreData* GetOreMetalByYPos(int y) const override;
  const OreData* GetOreGemByYPos(int y) const override;
  /// With `enchantActive`, the case has a bonus enchant of one of the row's ores.
  GimloCasePtr GetGimloCaseByY(int y, bool enchantActive, bool tutorialGimloCase) const;

  GroundValueCurve coinCurve;
  GroundValueCurve coinCurveAfterClear;
  GroundValueCurve gimloCaseOpenGridCurve;
  GroundValueCurve metalAllotCurve;
  GroundValueCurve gemAllotCurve;
  /// What each lock of the last row asks for, from the left.
  std::vector<const EnchantData*> lockEnchantTaskList;
};

/// The ruin stage.
class GroundInfoRuin final : public GroundInfoBase, public SingletonAsset<GroundInfoRuin> {
 public:
  static constexpr auto kAssetName = "GroundInfoRuin";
  /// The metal of the first layer. Each layer has one metal, followed by its gem.
  static constexpr int OreStartIndex = 26;

  explicit GroundInfoRuin(const DataValue& table);

  /// Not held in range: the chamber below the last seal is layer 5.
  static int YPosToLayerNumber(int y) { return (-y - 1) / kBandRows; }

  float GetCoinValueByYPos(int y) const override;
  const OreData* GetOreMetalByYPos(int y) const override;
  const OreData* GetOreGemByYPos(int y) const override;

  GroundValueCurve coinValueCurve;
};

}  // namespace game
