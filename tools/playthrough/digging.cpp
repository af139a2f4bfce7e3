#include "digging.hpp"

#include "core/data/ore/ore_data.hpp"
#include "ground/tuning/depth.hpp"
#include "player/hud/bag/ground_bag_ui.hpp"
#include "state/ground/cell_info.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/save/save_data_ground.hpp"
#include "state/save/save_manager.hpp"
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
constexpr int kDarkCellsToSearch = 800;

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

bool LiftsCurse(Cell cell) {
  return TypeAt(cell) == BlockType::Altar || TypeAt(cell) == BlockType::RuinPot;
}

/// When the seal ahead is too tough: the way to what weakens it. That is a seal ball, or in the
/// ruin an altar or a holy pot.
std::optional<Route> RouteToHelp(int floor) {
  const int seal = std::max((DeepestRow() / kBandRows - 1) * kBandRows, -GROUNDHEIGHT + 1);
  if (DeepestRow() - kRowsPerPlunge > seal || floor > seal + 1) return std::nullopt;
  const int found = SealBallsFor(seal);
  if (found == kSealBalls || Terrain().CanBreakSeal(seal, found)) return std::nullopt;
  return FindRoute([seal](Cell cell) {
    const bool helps = InRuin() ? LiftsCurse(cell) : TypeAt(cell) == BlockType::SealBallStage;
    return helps && cell.y < seal + kBandRows;
  });
}

/// The top of the rows that are searched: the lowest that leaves enough of the dark to explore.
int WorkingCeiling() {
  int row = DeepestRow();
  for (int dark = 0; row < 0 && dark < kDarkCellsToSearch; ++row) {
    for (Cell cell{EDGEPOS_LEFT, row}; cell.x <= EDGEPOS_RIGHT; ++cell.x) dark += !IsSeen(cell);
  }
  return row;
}

std::optional<Route> NextRoute(int floor, int ceiling) {
  const auto inSight = [ceiling](Cell cell) {
    return cell.y <= ceiling && IsSeen(cell) && IsLoot(cell);
  };
  const float detour = kDetourRocks * Terrain().SecondsPerRock(Bot::PlayerCell().y);
  if (auto loot = FindRoute(inSight, detour)) return loot;
  if (auto help = RouteToHelp(floor)) return help;
  if (DeepestRow() > floor) {
    const int goal = std::max(floor, DeepestRow() - kRowsPerPlunge);
    if (auto plunge = FindRoute([goal](Cell cell) { return cell.y <= goal; })) return plunge;
  }
  return FindRoute([ceiling](Cell cell) {
    return cell.y <= ceiling && cell.y >= DeepestRow() && !IsSeen(cell);
  });
}

}  // namespace

int DeepestRow() { return StageManager::CurrentGroundOtherSaveData().currentCaveReachRecord; }

void DigDeeper(Bot& bot, int lowestRow) {
  const float extraHits = static_cast<float>(bot.journal.IdleSeconds()) / kSecondsPerExtraHit;
  const int floor = WorkingFloor(lowestRow, kBearableHits + extraHits);
  GoOut(bot, DeepestRow(),
        [floor, ceiling = WorkingCeiling()] { return NextRoute(floor, ceiling); });
}

void Quarry(Bot& bot, int oreID) {
  const Cell depths = OreDataList::Get(oreID)->ProduceHeight();
  GoOut(bot, -(depths.x + depths.y) / 2,
        [oreID] { return FindRoute([oreID](Cell cell) { return OreAt(cell) == oreID; }); });
}

void FindEveryOre(Bot& bot) {
  const std::vector<int>& found = SaveManager::saveDataStatistics->GetOre;
  for (int id = 1; id < std::ssize(found); ++id) {
    while (found[id] == 0 && InRuin() == (id >= OreData::kFirstRuinID)) Quarry(bot, id);
  }
}

void GoOut(Bot& bot, int row, const std::function<std::optional<Route>()>& nextRoute) {
  WarpToward(bot, row);
  while (!BagIsFull()) {
    const auto route = nextRoute();
    if (!route || !Follow(bot, *route, BagIsFull)) break;
  }
  bot.journal.Note(fmt::format("turns back at row {} with {} ores, {} boxes", Bot::PlayerCell().y,
                               groundBagUI::Entity().bagOreCount(),
                               groundBagUI::Entity().Contents().boxes.size()));
  GoHome(bot);
}

}  // namespace game
