#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/data/anim_sprite.hpp"
#include "core/data/ranks.hpp"
#include "core/data/singleton_asset.hpp"
#include "engine/render/material.hpp"
#include "engine/text/icon_sheet.hpp"
#include "engine/text/text_material.hpp"

namespace game {

class GimloInfo;

/// The looks that many screens share, and the grid of equipped gimlos.
class CommonData : public SingletonAsset<CommonData> {
 public:
  static constexpr auto kAssetName = "CommonData";
  static constexpr float PANEL_ALPHAVALUE = 0.6f;

  struct ArtifactData {
    Sprite closeEyeSprite;
    Sprite openEyeSprite;
  };

  struct GhostData {
    /// In the ground: two frames while it is well, and two once it is weak.
    Sprite stageSpriteFine0;
    Sprite stageSpriteFine1;
    Sprite stageSpriteWeak0;
    Sprite stageSpriteWeak1;
    Sprite itemSprite;
    Sprite miniSpirte;
    Color color;
  };

  explicit CommonData(const DataValue& table);

  /// The mark after an enchant's name: "+" at level 2, "++" at level 3.
  static std::string GetLvStr(int lv);

  Sprite GetEnchaOrderButtonSprite(int order) const { return enchaOrderButtonSprites[order & 1]; }
  /// The closed box, and all the frames of its opening.
  Sprite GetTreasureBoxSprite(BoxRank boxRank) const {
    return GetTreasureBoxAnimSprites(boxRank).sprites[0];
  }
  const AnimSprite& GetTreasureBoxAnimSprites(BoxRank boxRank) const;
  const ArtifactData& GetArtifactData(ArtifactType artifactType) const;
  const GhostData& GetGhostData(GhostRank ghostRank) const;

  /// A cell of `equipGimlos`, to read or to replace.
  std::shared_ptr<GimloInfo>& GetEquipGimlo(int equipNumber, int equipIndex) {
    return equipGimlos.at(equipNumber).at(equipIndex);
  }
  std::shared_ptr<GimloInfo>& GetEquipGimlo(EquipNumber equipNumber, EquipIndex equipIndex) {
    return GetEquipGimlo(static_cast<int>(equipNumber), static_cast<int>(equipIndex));
  }

  /// By set and slot; null where nothing is equipped. It is not saved: each gimlo saves its own
  /// slot, and start-up fills the grid from those.
  std::array<std::array<std::shared_ptr<GimloInfo>, kEquipIndexCount>, kEquipNumberCount>
      equipGimlos;

  /// A case's price by its open cells, before its density counts.
  Curve gimloCasePriceCurve;
  /// The fade of a block that the alchemy totem softens.
  Curve alchemyBlockAnimationCurve;
  float alchemyBlockAnimTime = 0;

  std::vector<AnimSprite> chestSprites;
  std::vector<ArtifactData> artifactDatas;
  std::vector<GhostData> ghostDatas;

  Material hardOreMat;
  Material filterSelectButtonMat;
  /// For a count that is enough, and for one that is short.
  TextMaterial textMat_countGreen;
  TextMaterial textMat_countRed;
  IconSheet blessDetailTextSpriteAsset_encha;
  IconSheet blessDetailTextSpriteAsset_totem;
  IconSheet statsMarkSpriteAsset;

  // Cases and gimlos.
  Sprite gimloStageOpenGridSprite;
  Sprite gimloStageCloseGridSprite;
  Sprite openGridTex;
  Sprite closeGridTex;
  Sprite enchantGridTex;
  Sprite gimloRankStarEmpty;
  Sprite gimloRankStarFill;
  Sprite gimloCostEmpty;
  Sprite gimloCostBlue;
  Sprite gimloCostRed;

  // Items.
  Sprite coinSprite;
  Sprite gimloSprite;
  Sprite emptyBatterySprite;
  Sprite resmithHammerSprite;
  Sprite smithLvUpItemSprite;
  Sprite endOrbSprite;
  Sprite warpMachineSprite;
  Sprite gimloCaseSprite;
  Sprite gimloCaseEnchantSprite;
  Sprite keySprite;
  Sprite ruinCoinSprite;
  Sprite ruinCoinBrokenSprite;
  Sprite gasOrbSprite;
  Sprite oreTreeDropCase;

  // Marks of the menus.
  Sprite questionMarkSprite;
  Sprite sleepTotemSprite;
  Sprite favSprite;
  Sprite nonFavSprite;
  std::vector<Sprite> totemLvIconSprites;
  std::vector<Sprite> enchaOrderButtonSprites;
  Sprite radioButtonNormalSprite;
  Sprite radioButtonPushSprite;
  Sprite keylockSprite;
  Sprite keylockOpenSprite;
  Sprite keylockEmptySprite;
  Sprite keylockEmptyOpenSprite;
  Sprite starSprite;
  Sprite starFullSprite;

  // Two frames each of the tutorials' tapping finger and of their gimlo.
  Sprite tutoTap0;
  Sprite tutoTap1;
  std::vector<Sprite> gimloSprites;

  // Blocks. Crates' marks are by crate type and pots by pot type.
  std::vector<Sprite> crateSprites;
  std::vector<Sprite> crateSpritesRuin;
  Sprite crateBaseRuin;
  std::vector<Sprite> cratePieces;
  std::vector<Sprite> cratePiecesRuin;
  std::vector<Sprite> ruinPotSprites;
  Sprite healBlockRuin0;
  Sprite healBlockRuin1;
  Sprite bedrockRuin;
  Sprite sealBallStagRuin;

 private:
  void ReadMenuSprites(const DataValue& table);
  void ReadItemSprites(const DataValue& table);
  void ReadBlockSprites(const DataValue& table);
};

}  // namespace game
