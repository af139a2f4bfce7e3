#pragma once

#include <vector>

#include "core/data/data.hpp"
#include "core/data/data_list.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite.hpp"

namespace game {

/// One kind of earth or rock. Each ground has five ids, harder with the `DataID`; the ruin's come
/// last.
class NormalBlockData final : public Data {
 public:
  enum class SoundType { Dirt, Stone, Wood, Leaf, Sand, Other };

  static constexpr int kFirstRuinID = 25;
  /// In the ruin, the hit points of the other grounds' blocks are divided by this.
  static constexpr int kRuinHpDivisor = 4;
  /// The two kinds that ring the ruin's altars. They stand outside the order of hardness.
  static constexpr int kAltarRockID = 8;
  static constexpr int kHardAltarRockID = 9;

  explicit NormalBlockData(const DataValue& record);

  std::string Loc_TableLabel() const override { return "Data_NormalBlock"; }

  AudioClip GetDigSound() const;
  AudioClip GetDestroySound() const;

  Sprite modelSprite;
  int Hp;
  SoundType soundType;
  /// Set only when the sound type is `Other`.
  AudioClip digSound;
  AudioClip destroySound;
  /// Of the chips that fly off the block.
  Color blockColor;
};

class NormalBlockDataList final : public DataList<NormalBlockDataList, NormalBlockData> {
 public:
  static constexpr auto kAssetName = "NormalBlockDataList";

  explicit NormalBlockDataList(const DataValue& table);

  /// What the alchemy totem makes of a kind: the one `steps` before it, but never altar rock out
  /// of anything else.
  static int SofterID(int id, int steps);

  /// By `SoundType`, without `Other`.
  std::vector<AudioClip> digSounds;
  std::vector<AudioClip> destroySounds;
};

}  // namespace game
