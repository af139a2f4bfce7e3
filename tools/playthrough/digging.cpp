#include "digging.hpp"

#include "core/data/ore/ore_data.hpp"
#include "ground/tuning/depth.hpp"
#include "player/hud/bag/ground_bag_ui.hpp"
#include "state/ground/cell_info.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/save/save_data_ground.hpp"
#include "terrain.hpp"
#include "travel.hpp"

namespace game {
namespace {

/// Rock that takes more hits than this sends the player back for a better gimlo...
constexpr float kBearableHits = 6;
/// ...unless none is to be had: every so many seconds without progress allow one hit more.
constexpr float kSecondsPerExtraHit = 240;
constexpr int kSealBalls = 3;
/// How far, in cells of rock, the player goes out of the way for something in sight.
constexpr float kDetourRocks = 3.5f;
constexpr int kRowsPerPlunge = 4;
/// Where the player cannot go deeper, the rows this far above are searched.
constexpr int kProspectRows = 20;

bool BagIsFull() {
  const groundBagUI& bag = groundBagUI::Entity();
  return Bot::PlayerCell().y < 0 && bag.itemCount() >= bag.itemCountMax();
}

bool IsSealed(int row) {
  for (Cell cell{EDGEPOS_LEFT, row}; cell.x <= EDGEPOS_RIGHT; ++cell.x) {
    if (TypeAt(cell) != BlockType::HealBlock && TypeAt(cell) != BlockType::BedRock) return false;
  }
  return true;
}

/// The lowest row that is worth working in today.
int WorkingFloor(int lowestRow, float bearableHits) {
  const Terrain terrain;
  int floor = std::min(DeepestRow(), -kRowsPerPlunge);
  for (int row = floor - 1; row >= lowestRow; floor = row--) {
    const bool passable = IsSealed(row) ? terrain.CanBreakSeal(row, kSealBalls)
                                        : terrain.HitsPerRock(row) <= bearableHits;
    if (!passable) break;
  }
  return std::max(floor, lowestRow);
}

bool IsLoot(Cell cell) {
  switch (TypeAt(cell)) {
    using enum BlockType;
    case NormalBlock:
      return NormalBlockCell::GetInfoAttachment(InfoAt(cell)) != Attachment::None;
    case Empty:
    case HealBlock:
      return false;
    default:
      return true;
  }
}

/// Seal balls glow in the dark, so the player can make straight for them.
std::optional<Route> RouteToSealBall(int floor) {
  const int seal = std::max((DeepestRow() / kBandRows - 1) * kBandRows, -GROUNDHEIGHT + 1);
  if (InRuin() || DeepestRow() - kRowsPerPlunge > seal || floor > seal + 1) return std::nullopt;
  const int found = SealBallsFor(seal);
  if (found == kSealBalls || Terrain().CanBreakSeal(seal, found)) return std::nullopt;
  return FindRoute([seal](Cell cell) {
    return TypeAt(cell) == BlockType::SealBallStage && cell.y < seal + kBandRows;
  });
}

std::optional<Route> NextRoute(int floor) {
  const int row = Bot::PlayerCell().y;
  const auto loot = FindRoute([](Cell cell) { return IsSeen(cell) && IsLoot(cell); },
                              kDetourRocks * Terrain().SecondsPerRock(row));
  if (loot) return loot;
  if (auto ball = RouteToSealBall(floor)) return ball;
  if (DeepestRow() > floor) {
    const int goal = std::max(floor, DeepestRow() - kRowsPerPlunge);
    if (auto plunge = FindRoute([goal](Cell cell) { return cell.y <= goal; })) return plunge;
  }
  for (int top = DeepestRow() + kProspectRows; top < kProspectRows; top += kProspectRows) {
    auto prospect = FindRoute([top](Cell cell) {
      return cell.y <= top && cell.y >= DeepestRow() && !IsSeen(cell);
    });
    if (prospect) return prospect;
  }
  return std::nullopt;
}

void FillBag(Bot& bot, const std::function<std::optional<Route>()>& nextRoute) {
  while (!BagIsFull()) {
    const auto route = nextRoute();
    if (!route || !Follow(bot, *route, BagIsFull)) break;
  }
  bot.journal.Note(fmt::format("turns back at row {} with {} ores, {} boxes", Bot::PlayerCell().y,
                               groundBagUI::Entity().bagOreCount(),
                               groundBagUI::Entity().Contents().boxes.size()));
  GoHome(bot);
}

}  // namespace

int DeepestRow() { return StageManager::CurrentGroundOtherSaveData().currentCaveReachRecord; }

void DigDeeper(Bot& bot, int lowestRow) {
  const float extraHits = static_cast<float>(bot.journal.IdleSeconds()) / kSecondsPerExtraHit;
  const int floor = WorkingFloor(lowestRow, kBearableHits + extraHits);
  WarpToward(bot, DeepestRow());
  GoTo(bot, [](Cell cell) { return cell.y <= DeepestRow() + kProspectRows; });
  FillBag(bot, [floor] { return NextRoute(floor); });
}

void Quarry(Bot& bot, int oreID) {
  const Cell depths = OreDataList::Get(oreID)->ProduceHeight();
  WarpToward(bot, -(depths.x + depths.y) / 2);
  FillBag(bot, [oreID] { return FindRoute([oreID](Cell cell) { return OreAt(cell) == oreID; }); });
}

}  // namespace game
