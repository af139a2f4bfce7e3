/*
 * Loads the kinds of block with their sounds and checks that hit points do not fall as ids rise,
 * apart from the altar rocks and the change of scale at the ruin. SofterID defines which block
 * comes before another, and the constructor checks against that same order.
 */
#include "core/data/block/normal_block_data.hpp"

#include <algorithm>

#include "core/data/table_fields.hpp"

namespace game {
namespace {

constexpr int kMaxHp = 1'000'000;

std::vector<AudioClip> ReadSharedSounds(const DataValue& sounds) {
  using SoundType = NormalBlockData::SoundType;
  return ReadByEnum<SoundType>(sounds, ReadSound, static_cast<int>(SoundType::Other));
}

}  // namespace

NormalBlockData::NormalBlockData(const DataValue& record)
    : Data(record),
      modelSprite(ReadSprite(record["modelSprite"])),
      Hp(record["Hp"].IntIn(kRuinHpDivisor, kMaxHp)),
      soundType(ReadEnum<SoundType>(record["soundType"])),
      blockColor(record["blockColor"].ToColor()) {
  // The two clips are needed for Other alone; the getters take the remaining types from the list's
  // shared sounds, indexed by type.
  if (soundType != SoundType::Other) return;
  digSound = ReadSound(record["digSound"]);
  destroySound = ReadSound(record["destroySound"]);
}

AudioClip NormalBlockData::GetDigSound() const {
  if (soundType == SoundType::Other) return digSound;
  return NormalBlockDataList::Entity().digSounds[static_cast<size_t>(soundType)];
}

AudioClip NormalBlockData::GetDestroySound() const {
  if (soundType == SoundType::Other) return destroySound;
  return NormalBlockDataList::Entity().destroySounds[static_cast<size_t>(soundType)];
}

NormalBlockDataList::NormalBlockDataList(const DataValue& table)
    : DataList(table),
      digSounds(ReadSharedSounds(table["digSounds"])),
      destroySounds(ReadSharedSounds(table["destroySounds"])) {
  table["list"].Require(DataSum() > NormalBlockData::kFirstRuinID, "needs blocks for the ruin");
  // The alchemy totem must never harden a block.
  for (int id = 1; id < DataSum(); ++id) {
    // Earlier blocks count a quarter in the ruin, so if block 24 has 1000 hit points, block 25
    // needs at least 250.
    const int divisor = id == NormalBlockData::kFirstRuinID ? NormalBlockData::kRuinHpDivisor : 1;
    table["list"][id]["Hp"].Require(list[id]->Hp >= list[SofterID(id, 1)]->Hp / divisor,
                                    "is below that of the block before");
  }
}

int NormalBlockDataList::SofterID(int id, int steps) {
  const int softer = std::max(0, id - steps);
  // Steps that would end on altar rock land on 7 instead: 11 less 2 gives 7, while 12 less 2 gives
  // 10. Altar rock itself may still become 8, and the result never drops below 0.
  if (id <= NormalBlockData::kHardAltarRockID || softer > NormalBlockData::kHardAltarRockID)
    return softer;
  return std::min(softer, NormalBlockData::kAltarRockID - 1);
}

}  // namespace game
