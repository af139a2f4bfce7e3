/*
 * Packs and unpacks the cell data that needs more than a one-line helper: attachments of normal
 * blocks, the place of an artifact room, and the roll for a new amulet statue. Each setter must
 * mirror its getter, since saved grounds hold the packed numbers.
 */
#include "state/ground/cell_info.hpp"

#include <cstdlib>

#include "engine/base/random.hpp"

namespace game {
namespace {

constexpr int kRoomRowUnit = 100;
constexpr int kRoomColumnUnit = 100'000;

constexpr int kGoldStatuePercent = 10;
// A share of the gold statues, not of all statues: about 1.5 in 100 end up all gold.
constexpr int kAllGoldPercent = 15;
constexpr int kNormalStatueCycle = 5;
constexpr int kRuinStatueCycle = 2;

}  // namespace

Cell NormalBlockCell::SetInfoAttachment(Cell info, Attachment attachment, int oreId) {
  // An ore brings its own id, because GetAttachmentID would give -1 and turn y negative.
  const int code = attachment == Attachment::Ore ? oreId : GetAttachmentID(attachment);
  return {info.x, code * kIdCount + GetInfoBlockID(info)};
}

Attachment NormalBlockCell::GetInfoAttachment(Cell info) {
  switch (info.y / kIdCount) {
    case 0:
      return Attachment::None;
    case kKeyAttachmentCode:
      return Attachment::Key;
    case kRuinCoinAttachmentCode:
      return Attachment::RuinCoin;
    default:
      return Attachment::Ore;
  }
}

int NormalBlockCell::GetAttachmentID(Attachment attachment) {
  switch (attachment) {
    case Attachment::None:
      return 0;
    case Attachment::Key:
      return kKeyAttachmentCode;
    case Attachment::RuinCoin:
      return kRuinCoinAttachmentCode;
    case Attachment::Ore:
      break;
  }
  return -1;
}

Cell ArtifactRoomCell::SetInfoRoomData(Cell info, Cell leftDownPos, int roomWidth) {
  const int digits = std::abs(leftDownPos.x) * kRoomColumnUnit +
                     std::abs(leftDownPos.y) * kRoomRowUnit + roomWidth;
  // The sign of the column goes onto the whole number: corner (-12, -345) with width 7 becomes
  // -1234507.
  return {info.x, leftDownPos.x < 0 ? -digits : digits};
}

ArtifactRoomCell::RoomData ArtifactRoomCell::GetInfoRoomData(Cell info) {
  // The remainder takes the sign of y, so it is dropped here, while the division below keeps it
  // for the column. From -1234507 come 34507, then column -12, row -345 and width 7.
  const int rowAndWidth = std::abs(info.y % kRoomColumnUnit);
  return {{info.y / kRoomColumnUnit, -(rowAndWidth / kRoomRowUnit)}, rowAndWidth % kRoomRowUnit};
}

Cell AmuletStatueCell::GetDefaultInfo(bool isRuin) {
  const Cell plain = BlockCell::GetBlockValueBase(BlockType::AmuletStatue);
  if (Random::Int(1, 101) > kGoldStatuePercent) return plain;
  if (Random::Int(1, 101) <= kAllGoldPercent) return SetInfoGoldIndex(plain, AllGoldIndex);
  return SetInfoGoldIndex(plain, Random::Int(0, isRuin ? kRuinStatueCycle : kNormalStatueCycle));
}

}  // namespace game
