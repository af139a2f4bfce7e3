#include "bench.hpp"

#include "state/inventory/general_bag_items.hpp"
#include "state/items/case_creators.hpp"
#include "state/items/gimlo_case_info.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

constexpr int kShaftSpacing = 3;

void FillBagWithCases() {
  ItemList<GimloCaseInfo> models;
  for (int cells = 8; cells < 40; ++cells)
    models.push_back(GimloCaseCreater::CreateGimloCase(cells));
  for (size_t i = 0; !GeneralBagGimloCase::CaseOverLimit(); ++i) {
    GeneralBagGimloCase::Add(std::make_shared<GimloCaseInfo>(*models[i * 7 % models.size()]));
  }
}

void Dig(SaveDataGroundBlockBase& blocks, SaveDataGroundOtherBase& other) {
  auto& cells = blocks.blocksInfo.array;
  for (size_t i = 0; i < cells.size(); i += kShaftSpacing) cells[i] = {};
  std::ranges::fill(other.shadowsInfo.array, ShadowType::Light);
}

}  // namespace

void Bench::Report(std::string_view name, double value) {
  fmt::print("{} {}\n", name, std::round(value * 1000) / 1000);
}

double Bench::Time(const Action& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

double Bench::Median(int runs, const std::function<double(int)>& measure) {
  std::vector<double> values;
  for (int run = 0; run < runs; ++run) values.push_back(measure(run));
  std::ranges::sort(values);
  return values[values.size() / 2];
}

double Bench::TimeFrame() {
  return Time([this] {
    Step();
    Host().PrepareFrame();
  });
}

void Bench::MakeFullSave() {
  FillBagWithCases();
  Dig(*SaveManager::saveDataGroundBlock, *SaveManager::saveDataGroundOther);
  Dig(*SaveManager::saveDataGroundBlockRuin, *SaveManager::saveDataGroundOtherRuin);
}

}  // namespace game
