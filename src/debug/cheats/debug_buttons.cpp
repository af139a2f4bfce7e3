/*
 * Gives the cheat buttons their effects. A press on the node's button reaches ButtonMethod of the
 * derived class; for the random grants that leads to GetMethod, which the developer panel can also
 * repeat through GetCount. The grants write straight into the bags and the save data, while the
 * other buttons work on nodes, the clock, saving and the review request.
 */
#include "debug/cheats/debug_buttons.hpp"

#include "board/services/review_requester.hpp"
#include "core/data/enchant/enchant_data.hpp"
#include "core/data/haniwa/haniwa_data.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/util/util_method.hpp"
#include "debug/gui_styles.hpp"
#include "debug/playing.hpp"
#include "engine/base/log.hpp"
#include "engine/text/label.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/button.hpp"
#include "ground/tuning/ground_info.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/gimlo_case_info.hpp"
#include "state/items/gimlo_info.hpp"
#include "state/items/haniwa_info.hpp"
#include "state/save/save_manager.hpp"

namespace game {

namespace ForDebug {
namespace {

constexpr int kCoinGrant = 1000;
constexpr int kOreGrant = 100;
constexpr int kTopSpeed = 10;

int Between(int min, int max) { return Random::Int(min, max + 1); }
// Rows run downwards, from -1 to -GROUNDHEIGHT.
int RandomRow() { return -Between(1, GROUNDHEIGHT); }
const EnchantData* RandomEnchant() { return EnchantDataList::Entity().GetRandomElement(); }

}  // namespace

void debugButtonBase::OnFirstFrame() {
  // A pointer to a virtual method still calls the derived version.
  GetNode().Require<Button>().clicked.Subscribe(this, &debugButtonBase::ButtonMethod);
}

void debugGetButtonBase::GetCount() {
  if (IsGamePlaying()) UtilMethod::RepeatMethod(getCount, [this] { GetMethod(); });
}

void getCoin::ButtonMethod() {
  GeneralBagCoin::AddCoin(kCoinGrant);
  Log::Info("コインを獲得");
}

void getOre::ButtonMethod() {
  for (const OreData* ore : OreDataList::Entity().list) {
    GeneralBagOre::AddOre(ore, kOreGrant);
    // The total in the statistics is raised together with the bag, so the two keep step.
    SaveManager::saveDataStatistics->GetOre.at(ore->DataID) += kOreGrant;
  }
  Log::Info("鉱石を獲得");
}

void getGimlo::GetMethod() {
  std::vector<EnchantStats> enchants(Between(0, 4));
  // Rolls of 1 to 19 out of 100 give level 2, about one in five. Each enchant is drawn on its own,
  // so the same one can appear twice.
  for (EnchantStats& enchant : enchants) enchant = {RandomEnchant(), Between(1, 100) < 20 ? 2 : 1};
  const int atk = Between(1, 199);
  const int cost = Between(1, 6);
  const int rank = Between(1, GimloInfo::kMaxRank);
  const std::vector ores{OreDataList::Entity().GetRandomElement()};
  GeneralBagGimlo::Add(std::make_shared<GimloInfo>(atk, cost, rank, std::move(enchants), ores));
  Log::Info("Gimloを獲得");
}

void getGimloCase::GetMethod() {
  // The size of a case also goes by the depth record.
  int& record = SaveManager::saveDataGeneral->ReachHeightRecord;
  // Puts a random depth in place of the player's record while the case is made. An early return
  // before the last statement would leave the made-up depth in the save data.
  const int trueRecord = std::exchange(record, RandomRow());
  const int row = RandomRow();
  GeneralBagGimloCase::Add(GroundInfo::Entity().GetGimloCaseByY(row, Between(0, 1) == 0, false));
  Log::Info("設計図を獲得");
  record = trueRecord;
}

void getHaniwa::GetMethod() {
  const int level = Between(1, 199);
  const HaniwaHeadData* head = HaniwaHeadDataList::Entity().GetRandomElement();
  const HaniwaBodyData* body = HaniwaBodyDataList::Entity().GetRandomElement();
  std::optional<EnchantStats> bonus;
  // One haniwa in three gets a bonus, at level 1 to 3.
  if (Between(0, 2) == 0) bonus = EnchantStats{RandomEnchant(), Between(1, 3)};
  GeneralBagHaniwa::Add(std::make_shared<HaniwaInfo>(level, head, body, bonus));
  Log::Info("はにわを獲得");
}

void objsOnOffButton::ButtonMethod() {
  // The first node decides for all, which also brings nodes that were out of step back together.
  // The list must not be empty, since at(0) would throw.
  const bool show = !objs.at(0)->IsActive();
  for (const Ref<Node>& node : objs) node->SetActive(show);
}

void SpeedChangeDebug::ButtonMethod() {
  // Goes by its own count, not by the clock: after 10 comes 1, whatever another tool has set
  // meanwhile.
  speed_ = speed_ >= kTopSpeed ? 1 : speed_ + 1;
  Clock::SetTimeScale(static_cast<float>(speed_));
  GetNode().Child(0).Require<Label>().SetText(std::to_string(speed_));
}

void asyncSaveButtonDebug::ButtonMethod() {
  // Neither save is awaited, so the second is started without waiting for the first to finish.
  StartDetached(GameManager::Entity().SaveAllData(true));
  StartDetached(GameManager::Entity().SaveAllData(false));
}

void reviewTest::ButtonMethod() {
  // True for the first press on this component only; later ones fall through to the log.
  if (std::exchange(first_, false)) {
    return ReviewRequester::Entity().RequestReview([] { Log::Info("endShowTry"); });
  }
  const bool requested = SaveManager::saveDataGeneral->AllreadyRequestReview;
  Log::Info(std::string("alreadyRequestReview  :") + (requested ? "True" : "False"));
}

}  // namespace ForDebug

void DebugGUI::OnGui(Gui& gui) {
  if (gui.Button("Time1", kToolButton)) Clock::SetTimeScale(1);
  if (gui.Button("Time30", kToolButton)) Clock::SetTimeScale(30);
}

}  // namespace game
