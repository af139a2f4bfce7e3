#pragma once

namespace game {

// A cell of a ground is saved as two numbers: x is its BlockType, and y holds that type's data in
// decimal digits. The order of every enumeration here is part of the save format.

enum class BlockType {
  Empty,
  NormalBlock,  ///< y = 100 x attachment code (or ore id) + block id
  HealBlock,
  Crate,        ///< y = CrateType
  TreasureBox,  ///< y = 10 x locked + BoxRank
  SealBallStage,
  BedRock,
  LastLockBlock,
  RuinPot,   ///< y = PotType
  Artifact,  ///< y = 10 x (haniwa head id + 1) + ArtifactType
  Ghost,     ///< y = GhostRank
  Mummy,     ///< y = 10 x border curse + opened
  MummyTransparent,
  ArtifactRoom,      ///< y = the room's lower left cell and width
  ArtifactRoomOpen,  ///< y as for ArtifactRoom
  DPSChecker,
  Grave,
  Altar,  ///< y = 10 x big + AltarType
  RuinBox,
  AmuletStatue,  ///< y = gold index + 1
};
inline constexpr int kBlockTypeCount = static_cast<int>(BlockType::AmuletStatue) + 1;

/// What a normal block holds.
enum class Attachment { None, Key, Ore, RuinCoin };
/// The attachment codes of a normal block; any other code above 0 is the id of an ore.
inline constexpr int kKeyAttachmentCode = 100;
inline constexpr int kRuinCoinAttachmentCode = 200;

enum class CrateType { Item, Torch, Bomb };
enum class PotType { Curse, HolySmall, HolyMedium, HolyLarge };
enum class AltarType { Normal, Ghost, Encha };

/// How much of a cell the player can see.
enum class ShadowType { Dark, HalfDark, Light };

}  // namespace game
