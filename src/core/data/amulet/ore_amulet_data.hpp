#pragma once

#include <span>
#include <vector>

#include "core/data/amulet/amulet_chip.hpp"
#include "core/data/data.hpp"
#include "core/data/data_list.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite.hpp"

namespace game {

class OreData;

/// What the ore of the same `DataID` is at the amulet workshop: an amulet's looks and a chip.
class OreAmuletData final : public Data {
 public:
  using AmuletStat = game::AmuletStat;
  using ChipStats = game::ChipStats;

  /// How the worn amulet moves: it shifts while the player moves, shows its second pictures then,
  /// flips between its pictures then, or flips all the time.
  enum class AnimationType { WhileMoveShift, WhileMoveChange, WhileMoveAnim, Always };
  enum class AmuletSetSound { Cloth, wing, WoodTool, Metal, Plastic, Item, Other };

  explicit OreAmuletData(const DataValue& record);

  /// These records have no texts: they go by their ore's name.
  std::string Loc_TableLabel() const override { return {}; }
  LocString GetLocString_Name() const override { return {}; }

  const OreData* BaseOreData() const;

  bool AccessChipPlugArray(int x, int y) const { return chipPlugArray_(x, y); }
  const BoolGrid& ChipPlugArray2D() const { return chipPlugArray_; }
  /// A plug, else a tile where the ore's shape has a cell.
  ChipStats GetChipStats(int x, int y) const;
  ChipGrid ChipStatsArray2D() const;

  /// Each is drawn when it is first asked for.
  Sprite ChipNormalSprite() const { return Cards().first; }
  Sprite ChipPowerSprite() const { return Cards().second; }
  Sprite MiniChipSprite() const;

  AudioClip GetSetSound() const;

  /// The position that centres the amulet's picture on `picture`, which is either an image with a
  /// rectangle or a sprite of the world without one.
  Vec2 GetCenterPos(const Node& picture) const;

  /// Worn, seen from the side (yoko) and from the front (tate); then the second frame of each.
  Sprite yokoSkinSprite;
  Sprite tateSkinSprite;
  Sprite yokoSkinSprite1;
  Sprite tateSkinSprite1;
  /// The icon's plain lower layer and its tinted upper one.
  Sprite skinIconSprite0;
  Sprite skinIconSprite1;
  AmuletStat amuletStatPlus;
  AmuletStat amuletStatMinus;
  /// In 54ths of the picture's width.
  Cell centerPosDif;
  AnimationType animationType;
  float animTime;
  AmuletSetSound amuletSetSound;
  AudioClip amuletSetOtherSound;

 private:
  const std::pair<Sprite, Sprite>& Cards() const;

  BoolGrid chipPlugArray_;
  mutable std::pair<Sprite, Sprite> cards_;
  mutable Sprite miniChipSprite_;
};

class OreAmuletDataList final : public OreIndexedList<OreAmuletDataList, OreAmuletData> {
 public:
  static constexpr auto kAssetName = "OreAmuletDataList";

  /// Ores whose amulets are too alike to be materials of one amulet.
  struct SimilarAmuletOreClass {
    /// Whether `checkData` and one of `alreadyUseDatas` are both in the group.
    bool HaveSimilarOre(const OreData* checkData,
                        std::span<const OreData* const> alreadyUseDatas) const;

    std::vector<const OreAmuletData*> targetDatas;
  };

  explicit OreAmuletDataList(const DataValue& table);

  /// By `AmuletSetSound`, without `Other`.
  std::vector<AudioClip> setAmuletSounds;
  std::vector<SimilarAmuletOreClass> similarAmuletOres;
};

}  // namespace game
