/*
 * Loads the amulet side of each ore and derives its chip from two sources: the plugs in its own
 * record and the shape of the ore with the same DataID. The chip grid feeds the image generators,
 * whose sprites are cached in the record at first use. The list adds the shared sounds and the
 * groups of similar ores, and it checks its table against the ore list, on which the lookups by
 * DataID depend.
 */
#include "core/data/amulet/ore_amulet_data.hpp"

#include <algorithm>

#include "core/data/amulet/chip_img_generators.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/data/table_fields.hpp"

namespace game {
namespace {

constexpr float kOffsetStepsPerPicture = 54;
constexpr float kOffsetStepsPerWorldUnit = 32;

// Rejects None as well, so a loaded record has a real stat on both its plus and its minus side.
AmuletStat ReadStat(const DataValue& name) {
  const auto stat = ReadEnum<AmuletStat>(name);
  name.Require(stat != AmuletStat::None, "must be a stat");
  return stat;
}

}  // namespace

OreAmuletData::OreAmuletData(const DataValue& record)
    : Data(record),
      yokoSkinSprite(ReadSprite(record["yokoSkinSprite"])),
      tateSkinSprite(ReadSprite(record["tateSkinSprite"])),
      yokoSkinSprite1(ReadSprite(record["yokoSkinSprite1"])),
      tateSkinSprite1(ReadSprite(record["tateSkinSprite1"])),
      skinIconSprite0(ReadSprite(record["skinIconSprite0"])),
      skinIconSprite1(ReadSprite(record["skinIconSprite1"])),
      amuletStatPlus(ReadStat(record["amuletStatPlus"])),
      amuletStatMinus(ReadStat(record["amuletStatMinus"])),
      centerPosDif(record["centerPosDif"].ToCell()),
      animationType(ReadEnum<AnimationType>(record["animationType"])),
      animTime(record["animTime"].Float()),
      amuletSetSound(ReadEnum<AmuletSetSound>(record["amuletSetSound"])),
      chipPlugArray_(ReadBoolGrid(record["chipPlugArray"], kChipLength)) {
  record["amuletStatMinus"].Require(amuletStatMinus != amuletStatPlus,
                                    "is the stat that is raised");
  record["animTime"].Require(animTime > 0, "must be above 0");
  // The record's own clip is read for Other alone; with another value amuletSetOtherSound stays
  // default and GetSetSound does not use it.
  if (amuletSetSound == AmuletSetSound::Other)
    amuletSetOtherSound = ReadSound(record["amuletSetOtherSound"]);
}

const OreData* OreAmuletData::BaseOreData() const { return OreDataList::Get(DataID); }

ChipStats OreAmuletData::GetChipStats(int x, int y) const {
  // The plug test comes first, so a cell that is both a plug and part of the ore's shape counts as
  // a plug.
  if (chipPlugArray_.Holds({x, y}, true)) return ChipStats::Plug;
  return BaseOreData()->shapeInfo.AccessShape(x, y) ? ChipStats::Tile : ChipStats::Empty;
}

ChipGrid OreAmuletData::ChipStatsArray2D() const {
  ChipGrid chip(kChipLength, kChipLength);
  for (Cell cell : chip.Cells()) chip[cell] = GetChipStats(cell.x, cell.y);
  return chip;
}

const std::pair<Sprite, Sprite>& OreAmuletData::Cards() const {
  // Both cards come from one call, so testing the first is enough to know whether the pair has
  // been made. The cache is mutable because the const getters fill it.
  if (!cards_.first) {
    cards_ = AmuletChipImgGenerator::Entity().CreateCardSprites(ChipStatsArray2D(),
                                                                BaseOreData()->oreColor);
  }
  return cards_;
}

Sprite OreAmuletData::MiniChipSprite() const {
  if (!miniChipSprite_) {
    miniChipSprite_ = AmuletMiniChipImgGenerator::Entity().CreateCardSprite(
        ChipStatsArray2D(), BaseOreData()->oreColor);
  }
  return miniChipSprite_;
}

AudioClip OreAmuletData::GetSetSound() const {
  // Must precede the lookup: the shared list has no entry for Other. Metal, for example, is index
  // 3.
  if (amuletSetSound == AmuletSetSound::Other) return amuletSetOtherSound;
  return OreAmuletDataList::Entity().setAmuletSounds[static_cast<size_t>(amuletSetSound)];
}

Vec2 OreAmuletData::GetCenterPos(const Node& picture) const {
  const float width = picture.Size().x;
  // A picture 108 wide gives a step of 2, so an offset of 3 becomes 6 before scaling. A picture
  // without a width uses 1/32 of a world unit, so 16 becomes 0.5.
  const float step = width > 0 ? width / kOffsetStepsPerPicture : 1 / kOffsetStepsPerWorldUnit;
  return Vec2(centerPosDif) * step * picture.Scale().x;
}

bool OreAmuletDataList::SimilarAmuletOreClass::HaveSimilarOre(
    const OreData* checkData, std::span<const OreData* const> alreadyUseDatas) const {
  const auto inGroup = [this](const OreData* ore) {
    return std::ranges::count(targetDatas, ore->ThisAmuletData()) > 0;
  };
  // Both sides must be in this same group. With no ores in use yet the answer is false, as any_of
  // is on an empty range.
  return inGroup(checkData) && std::ranges::any_of(alreadyUseDatas, inGroup);
}

OreAmuletDataList::OreAmuletDataList(const DataValue& table)
    : OreIndexedList(table),
      setAmuletSounds(ReadByEnum<OreAmuletData::AmuletSetSound>(
          table["setAmuletSounds"], ReadSound,
          static_cast<int>(OreAmuletData::AmuletSetSound::Other))) {
  OreDataList::Entity().RequireParallel(table);
  // The player's first amulet is made of the first two ores.
  table["list"][1]["amuletStatPlus"].Require(list[1]->amuletStatPlus == AmuletStat::MoveSpeed,
                                             "must be MoveSpeed");
  table["list"][2]["amuletStatPlus"].Require(list[2]->amuletStatPlus == AmuletStat::CritChance,
                                             "must be CritChance");
  // The labels are resolved through this list's own records, which the base constructor has
  // already loaded.
  for (const DataValue& group : table["similarAmuletOres"].Items()) {
    similarAmuletOres.push_back(
        {group.List([this](const DataValue& label) { return Require(label); })});
  }
}

}  // namespace game
