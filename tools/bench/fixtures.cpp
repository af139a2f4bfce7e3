/*
 * Makes the saved games that several benches start from: a ground dug by playing, and the same
 * game with its bag filled with cases. The first call of GetFixtures plays and saves both in a new
 * temporary folder, and later calls return the same result. DropFixtures deletes the folder, after
 * which references from GetFixtures are no longer valid.
 */
#include <filesystem>

#include "bench.hpp"
#include "player/hud/bag/ground_bag_ui.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/case_creators.hpp"
#include "state/items/gimlo_case_info.hpp"
#include "state/save/save_manager.hpp"
#include "support/game/equip_samples.hpp"

namespace game {
namespace {

constexpr int kShaftSpacing = 3;
/// The rows that the player digs down between two runs across.
constexpr int kRowsBetweenRuns = 3;
constexpr int kRuns = 60;
/// A run goes from this column to its mirror image.
constexpr int kRunEdge = 16;
constexpr float kLongestRun = 600;

void FillBagWithCases() {
  ItemList<GimloCaseInfo> models;
  for (int cells = 8; cells < 40; ++cells)
    models.push_back(GimloCaseCreater::CreateGimloCase(cells));
  // Steps through the 32 models by 7: 0, 7, 14, 21, 28, 3 and so on. As 7 and 32 share no factor,
  // each model comes up once in every 32 additions.
  for (size_t i = 0; !GeneralBagGimloCase::CaseOverLimit(); ++i) {
    GeneralBagGimloCase::Add(std::make_shared<GimloCaseInfo>(*models[i * 7 % models.size()]));
  }
}

void Dig(SaveDataGroundBlockBase& blocks, SaveDataGroundOtherBase& other) {
  auto& cells = blocks.blocksInfo.array;
  for (size_t i = 0; i < cells.size(); i += kShaftSpacing) cells[i] = {};
  std::ranges::fill(other.shadowsInfo.array, ShadowType::Light);
}

/// Digs a zigzag down the ground with the arrows: down a few rows, across, down, back.
void PlayDigging(Fixtures& fixtures) {
  Bench bench;
  bench.StartPastTutorials([] { EquipGimlo(400, 1, {Enchant("DigSpeedUp", 3)}); });
  // As with a bag that never fills, so that the dig keeps its pace all the way down.
  for (auto* found : {&groundBagUI::OnGetOreListener, &groundBagUI::OnGetBoxListener})
    found->Subscribe([](bool& takesSlot) { takesSlot = false; });
  bench.Wait(1);
  bench.WalkToColumn(-kRunEdge);
  for (int run = 0; run < kRuns; ++run) {
    bench.DigDown(kRowsBetweenRuns);
    const int row = GameDriver::PlayerCell().y;
    bench.Go(run % 2 == 0 ? Direction::Right : Direction::Left, 2 * kRunEdge, kLongestRun);
    // Three cells a run, from left to right whichever way the run went. The middle ones are thus
    // at 1, 4, 7 and so on, which DigDownMs counts on when it picks its spots.
    for (int x = -kRunEdge; x <= kRunEdge; x += kRunEdge) fixtures.dugCells.push_back({x, row});
  }
  bench.Host().Quit();
  bench.KeepSave(fixtures.dug);
}

Fixtures MakeFixtures() {
  // mkdtemp replaces the X's in place, so the paths below can be built from the name only after
  // it.
  std::string folder = std::filesystem::temp_directory_path() / "claydelver-bench-XXXXXX";
  if (!mkdtemp(folder.data())) throw std::runtime_error("The bench has no folder to work in");
  Fixtures fixtures{.folder = folder, .dug = folder + "/dug", .full = folder + "/full"};
  try {
    const double playMs = Bench::Time([&] { PlayDigging(fixtures); });
    fmt::print(stderr, "Dug a ground by playing, down to row {}, in {:.0f} s\n",
               fixtures.dugCells.back().y, playMs / 1000);
    Bench bench;
    bench.UseSave(fixtures.dug);
    bench.StartGame(FillBagWithCases);
    bench.Host().Quit();
    bench.KeepSave(fixtures.full);
  } catch (...) {
    // Made() is still empty when this throws, so DropFixtures would not find the folder.
    std::filesystem::remove_all(folder);
    throw;
  }
  return fixtures;
}

std::optional<Fixtures>& Made() {
  static std::optional<Fixtures> made;
  return made;
}

}  // namespace

const Fixtures& GetFixtures() {
  if (!Made()) Made() = MakeFixtures();
  return *Made();
}

void DropFixtures() {
  // Asks Made() and not GetFixtures, which would play a whole dig just to delete it.
  if (!Made()) return;
  // With an error code, a failed removal does not throw; main calls this outside its try block.
  std::error_code ignored;
  std::filesystem::remove_all(Made()->folder, ignored);
  Made().reset();
}

void DigAndLightEverything() {
  Dig(*SaveManager::saveDataGroundBlock, *SaveManager::saveDataGroundOther);
  Dig(*SaveManager::saveDataGroundBlockRuin, *SaveManager::saveDataGroundOtherRuin);
}

}  // namespace game
