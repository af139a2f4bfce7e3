/*
 * Loads the curves, materials, icon sheets and sprites shared across the game from a single table.
 * The initialiser list reads the members that need more than a plain sprite, and the constructor's
 * body then fills the sprites in three passes. Data kept per rank or type is stored in enumerator
 * order, which lets the getters at the end use the enumerator as the index.
 */
#include "core/data/common/common_data.hpp"

#include "core/data/table_fields.hpp"

namespace game {
namespace {

// Wraps the whole list of frames, so that ReadByEnum can build one animation for each box rank.
AnimSprite ReadAnimSprite(const DataValue& names) { return {ReadSprites(names)}; }

CommonData::ArtifactData ReadArtifact(const DataValue& record) {
  // Designated initialisers must follow the order in which the struct declares its members;
  // reordering them there means reordering them here.
  return {.closeEyeSprite = ReadSprite(record["closeEyeSprite"]),
          .openEyeSprite = ReadSprite(record["openEyeSprite"])};
}

CommonData::GhostData ReadGhost(const DataValue& record) {
  // The keys are matched as strings at run time, so their spelling, miniSpirte included, has to
  // agree with the table. Renaming a member does not rename its key.
  return {.stageSpriteFine0 = ReadSprite(record["stageSpriteFine0"]),
          .stageSpriteFine1 = ReadSprite(record["stageSpriteFine1"]),
          .stageSpriteWeak0 = ReadSprite(record["stageSpriteWeak0"]),
          .stageSpriteWeak1 = ReadSprite(record["stageSpriteWeak1"]),
          .itemSprite = ReadSprite(record["itemSprite"]),
          .miniSpirte = ReadSprite(record["miniSpirte"]),
          .color = record["color"].ToColor()};
}

TextMaterial ReadTextMaterial(const DataValue& name) {
  const TextMaterial* material = TextMaterial::Find(name.String());
  // Fail must not return, because the pointer is dereferenced right after it.
  if (!material) name.Fail("names no text material");
  return *material;
}

IconSheet ReadIconSheet(const DataValue& name) {
  IconSheet sheet = IconSheet::Named(name.String());
  // An unknown name shows up as an empty sheet rather than a null pointer, so emptiness is what
  // gets checked. A sheet that exists but holds no icons is refused as well.
  name.Require(!sheet.IsEmpty(), "names no icon sheet");
  return sheet;
}

}  // namespace

// The sprites read by the three calls in the body are still default while this initialiser list
// runs, so no initialiser here may use them.
CommonData::CommonData(const DataValue& table)
    : gimloCasePriceCurve(table["gimloCasePriceCurve"].ToCurve()),
      alchemyBlockAnimationCurve(table["alchemyBlockAnimationCurve"].ToCurve()),
      alchemyBlockAnimTime(table["alchemyBlockAnimTime"].Float()),
      chestSprites(ReadByEnum<BoxRank>(table["chestSprites"], ReadAnimSprite)),
      artifactDatas(ReadByEnum<ArtifactType>(table["artifactDatas"], ReadArtifact)),
      ghostDatas(ReadByEnum<GhostRank>(table["ghostDatas"], ReadGhost)),
      hardOreMat(Material::Tint(table["hardOreTint"].ToColor())),
      filterSelectButtonMat(Material::Tint(table["filterSelectTint"].ToColor())),
      textMat_countGreen(ReadTextMaterial(table["textMat_countGreen"])),
      textMat_countRed(ReadTextMaterial(table["textMat_countRed"])),
      blessDetailTextSpriteAsset_encha(ReadIconSheet(table["blessDetailTextSpriteAsset_encha"])),
      blessDetailTextSpriteAsset_totem(ReadIconSheet(table["blessDetailTextSpriteAsset_totem"])),
      statsMarkSpriteAsset(ReadIconSheet(table["statsMarkSpriteAsset"])) {
  ReadMenuSprites(table);
  ReadItemSprites(table);
  ReadBlockSprites(table);
}

// Order does not matter within this pass or between the three, since no read uses the result of
// another. A new sprite needs its member, a line here and a key in the table.
void CommonData::ReadMenuSprites(const DataValue& table) {
  gimloStageOpenGridSprite = ReadSprite(table["gimloStageOpenGridSprite"]);
  gimloStageCloseGridSprite = ReadSprite(table["gimloStageCloseGridSprite"]);
  openGridTex = ReadSprite(table["openGridTex"]);
  closeGridTex = ReadSprite(table["closeGridTex"]);
  enchantGridTex = ReadSprite(table["enchantGridTex"]);
  gimloRankStarEmpty = ReadSprite(table["gimloRankStarEmpty"]);
  gimloRankStarFill = ReadSprite(table["gimloRankStarFill"]);
  gimloCostEmpty = ReadSprite(table["gimloCostEmpty"]);
  gimloCostBlue = ReadSprite(table["gimloCostBlue"]);
  gimloCostRed = ReadSprite(table["gimloCostRed"]);
  questionMarkSprite = ReadSprite(table["questionMarkSprite"]);
  sleepTotemSprite = ReadSprite(table["sleepTotemSprite"]);
  favSprite = ReadSprite(table["favSprite"]);
  nonFavSprite = ReadSprite(table["nonFavSprite"]);
  totemLvIconSprites = ReadSprites(table["totemLvIconSprites"], 4);
  enchaOrderButtonSprites = ReadSprites(table["enchaOrderButtonSprites"], 2);
  radioButtonNormalSprite = ReadSprite(table["radioButtonNormalSprite"]);
  radioButtonPushSprite = ReadSprite(table["radioButtonPushSprite"]);
  keylockSprite = ReadSprite(table["keylockSprite"]);
  keylockOpenSprite = ReadSprite(table["keylockOpenSprite"]);
  keylockEmptySprite = ReadSprite(table["keylockEmptySprite"]);
  keylockEmptyOpenSprite = ReadSprite(table["keylockEmptyOpenSprite"]);
  starSprite = ReadSprite(table["starSprite"]);
  starFullSprite = ReadSprite(table["starFullSprite"]);
  tutoTap0 = ReadSprite(table["tutoTap0"]);
  tutoTap1 = ReadSprite(table["tutoTap1"]);
  gimloSprites = ReadSprites(table["gimloSprites"], 2);
}

// Fills gimloSprite, a single picture; the similarly named gimloSprites is a list and is filled
// with the menu sprites.
void CommonData::ReadItemSprites(const DataValue& table) {
  coinSprite = ReadSprite(table["coinSprite"]);
  gimloSprite = ReadSprite(table["gimloSprite"]);
  emptyBatterySprite = ReadSprite(table["emptyBatterySprite"]);
  resmithHammerSprite = ReadSprite(table["resmithHammerSprite"]);
  smithLvUpItemSprite = ReadSprite(table["smithLvUpItemSprite"]);
  endOrbSprite = ReadSprite(table["endOrbSprite"]);
  warpMachineSprite = ReadSprite(table["warpMachineSprite"]);
  gimloCaseSprite = ReadSprite(table["gimloCaseSprite"]);
  gimloCaseEnchantSprite = ReadSprite(table["gimloCaseEnchantSprite"]);
  keySprite = ReadSprite(table["keySprite"]);
  ruinCoinSprite = ReadSprite(table["ruinCoinSprite"]);
  ruinCoinBrokenSprite = ReadSprite(table["ruinCoinBrokenSprite"]);
  gasOrbSprite = ReadSprite(table["gasOrbSprite"]);
  oreTreeDropCase = ReadSprite(table["oreTreeDropCase"]);
}

// Crates and their pieces have separate sets for the ruin, under keys of their own, so changing
// one set leaves the other as it was.
void CommonData::ReadBlockSprites(const DataValue& table) {
  crateSprites = ReadSprites(table["crateSprites"], 3);
  crateSpritesRuin = ReadSprites(table["crateSpritesRuin"], 3);
  crateBaseRuin = ReadSprite(table["crateBaseRuin"]);
  cratePieces = ReadSprites(table["cratePieces"]);
  cratePiecesRuin = ReadSprites(table["cratePiecesRuin"]);
  ruinPotSprites = ReadSprites(table["ruinPotSprites"], 4);
  healBlockRuin0 = ReadSprite(table["healBlockRuin0"]);
  healBlockRuin1 = ReadSprite(table["healBlockRuin1"]);
  bedrockRuin = ReadSprite(table["bedrockRuin"]);
  sealBallStagRuin = ReadSprite(table["sealBallStagRuin"]);
}

// The marks do not follow one pattern: 2 gives "+", 3 gives "++", but 4 gives the digit. Level 1
// and anything outside 2 to 4 give an empty string, so callers can append the result without
// testing the level.
std::string CommonData::GetLvStr(int lv) {
  switch (lv) {
    case 2:
      return "+";
    case 3:
      return "++";
    case 4:
      return "4";
    default:
      return {};
  }
}

const AnimSprite& CommonData::GetTreasureBoxAnimSprites(BoxRank boxRank) const {
  // The result refers into this object, so it must not outlive it. The access through at() checks
  // the index, unlike the plain brackets used for the shared sounds of blocks and amulets.
  return chestSprites.at(static_cast<size_t>(boxRank));
}

const CommonData::ArtifactData& CommonData::GetArtifactData(ArtifactType artifactType) const {
  // Relies on ReadByEnum having stored one entry per ArtifactType in enumerator order, so a new
  // enumerator also needs an entry in the table.
  return artifactDatas.at(static_cast<size_t>(artifactType));
}

const CommonData::GhostData& CommonData::GetGhostData(GhostRank ghostRank) const {
  // The rank picks the whole set at once: stage pictures, item pictures and colour belong to the
  // same entry.
  return ghostDatas.at(static_cast<size_t>(ghostRank));
}

}  // namespace game
