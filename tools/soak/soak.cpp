/*
 * Plays the game in visits until the wanted number of actions is reached, and throws when
 * something goes wrong. Play and PlayFrom both call BeginRun, which renews the references into the
 * scene and so must follow each StartGame, and then let Act do the random work. Pass moves time
 * on; after each frame it throws a logged complaint and checks new saves, so a failure surfaces
 * close to its cause. ExplainingFailures adds the last steps and the view to the message.
 */
#include "soak.hpp"

#include "base/buildings/building_base.hpp"
#include "base/buildings/building_manager.hpp"
#include "core/buttons/custom_button.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/motion/screen_cover.hpp"
#include "core/pause/sub_board_menu_manager.hpp"
#include "engine/base/log.hpp"
#include "engine/frame.hpp"
#include "engine/scene/scene.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/input_feed.hpp"
#include "ground/drops/drop_item_creator.hpp"
#include "ground/grid/ground_block_base.hpp"
#include "ground/grid/ground_blocks.hpp"
#include "ground/grid/ground_manager.hpp"
#include "menu/framework/building_menu_manager.hpp"
#include "player/events/last_depth_checker.hpp"
#include "player/input/player_arrow_input.hpp"
#include "player/player_manager.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/items/amulet_creator.hpp"
#include "state/items/case_creators.hpp"
#include "state/transfer/cloud_client.hpp"
#include "tutorial/notices/screen_top_notice_manager.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

constexpr int kLongestVisit = 90;
constexpr int kRelaunchPercent = 10;
constexpr int kMostTriesToLeave = 400;
constexpr size_t kStepsTold = 30;
/// Slow devices too: long frames make things meet that a quick device keeps apart.
constexpr std::array kFrameRates{60.f, 30.f, 15.f, 10.f, 10.f, 8.f};
constexpr std::array kExitWords{"back", "close", "cancel", "advance", "skip"};

// Thrown by Shot to cut a scenario off at the wanted picture. It is not a std::exception, so
// handlers for those let it pass up to PlayFrom.
struct ShotReached {};

/// A newer save cancels the one under way, and says so.
bool IsHarmless(const LogEntry& entry) {
  return entry.level == LogLevel::Info || entry.message.starts_with("saveLog : cancel_");
}

float WeighAsExit(const std::string& kind) {
  // Only the last part of the path is judged: "shop/closeButton" becomes "closeButton", holds
  // "close" and weighs 100. Without a slash, npos + 1 wraps to 0 and the whole name is kept.
  const std::string_view name = std::string_view(kind).substr(kind.rfind('/') + 1);
  const auto isInName = [name](const char* word) { return name.find(word) != name.npos; };
  return std::ranges::any_of(kExitWords, isInName) ? 100.f : 1.f;
}

/// Unlike the driver's warp, it leaves the notices to the hands.
void PutPlayerOn(Cell cell) {
  GroundManager::Entity().FireLoadGroundMethod(cell.y);
  if (GroundBlockBase* block = GroundBlocks::BlockAt(cell)) {
    block->GroundBlockBase::DestroyBlock(false);
  }
  PlayerManager::Entity().WarpPlayer(cell);
}

/// Random digging would hardly ever turn these up.
void DropRareFinds(Cell cell) {
  DropItemCreator::DropAmulet(cell, AmuletCreator::CreateAmuletInfo(OreDataList::Get(5), false));
  DropItemCreator::DropOreTreeCase(cell, OreTreeCaseCreator::CreateOreTreeCase(12));
}

}  // namespace

Soak::Soak(StartingSave save, uint64_t seed)
    : Gallery({.seed = seed, .systemLanguage = seed % 2 == 0 ? "ja" : "en"}, "", 1),
      save_(save),
      random_(seed) {
  // Keeps only the first complaint; Pass throws it after the frame, not from inside the logging
  // call.
  Log::SetSink([this](const LogEntry& entry) {
    if (!IsHarmless(entry) && complaint_.empty()) complaint_ = "Logged: " + entry.message;
  });
}

Soak::~Soak() {
  // The sink holds this, so it must be gone before the members are; until then it can still take
  // what the kill logs.
  Host().Kill();
  Log::SetSink(nullptr);
}

const Soak::Tally& Soak::Play(int actions) {
  ExplainingFailures([&] {
    StartGame([this] { MakeStartingSave(save_); });
    BeginRun();
    while (tally_.actions < actions) {
      recentPresses_.clear();
      GoSomewhere();
      const int end = std::min(tally_.actions + random_.Int(1, kLongestVisit), actions);
      // A visit that starts in a menu ends early once the menu closes; one that starts outdoors
      // runs to its planned end.
      const bool indoors = menus_->WhileOpenMenu();
      do {
        Act();
      } while (tally_.actions < end && (!indoors || menus_->WhileOpenMenu()));
      if (Chance(kRelaunchPercent) || tally_.actions == actions) Relaunch();
      if (Chance(85) || tally_.actions == actions) FindWayOut();
    }
  });
  return tally_;
}

const Soak::Tally* Soak::PlayFrom(const GalleryScenario& scenario, int shot, int actions) {
  shotsToSkip_ = shot;
  try {
    scenario.play(*this);
    return nullptr;
  } catch (const ShotReached&) {
    if (!Scene::Find<BuildingManager>()) return nullptr;
  }
  ExplainingFailures([&] {
    // The scenario was cut off in the middle and may have left a finger or key down.
    InputFeed::CancelAll();
    BeginRun();
    while (tally_.actions < actions) Act();
    FindWayOut();
    Host().SetPaused(true);
    // No Pass follows the pause, so files written by it are checked here.
    saves_.CheckNewSaves();
  });
  return &tally_;
}

void Soak::Shot(std::string_view) {
  // With 2 to skip, the calls see 2, 1 and 0, and the third throws.
  if (shotsToSkip_-- == 0) throw ShotReached();
}

void Soak::ExplainingFailures(const Action& play) {
  try {
    play();
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("After {} actions: {}\nLast steps:\n  {}\nIn view:\n{}",
                                         tally_.actions, error.what(),
                                         fmt::join(lastSteps_, "\n  "), Dump()));
  }
  tally_.saves = saves_.CheckedCount();
}

std::set<std::string> Soak::AllButtons() {
  std::set<std::string> kinds;
  for (const auto* button : Scene::FindAll<CustomButton>()) {
    kinds.insert(KindOfControl(button->GetNode()));
  }
  return kinds;
}

void Soak::BeginRun() {
  buildings_ = Scene::Find<BuildingManager>();
  menus_ = buildings_->buildingMenuManager;
  downArrow_ = Find("arrows/down");
  // Drawn from random_, so that the game's own chances repeat with the seed of the soak.
  Random::Seed(random_.Int(0, INT32_MAX));
  frameSeconds_ = 1 / OneOf(kFrameRates);
  // Nothing may reach a real server.
  CloudClient::Address() = CloudClient::FormAddress() = "";
}

void Soak::Relaunch() {
  // Counted first: the first relaunch sees 1 and quits, and from the second on about one in four
  // is a kill.
  ++tally_.restarts;
  // Until its first save the prepared game exists only in memory.
  const bool killed = tally_.restarts > 1 && Chance(25);
  Note(killed ? "kill" : "quit");
  killed ? Host().Kill() : Host().Quit();
  StartGame();
  BeginRun();
  Pass();
}

void Soak::GoSomewhere() {
  const bool opening = !TutorialManager::TutorialPlayed(TutorialName::Start);
  if (opening || !IsOnOpenField() || PlayerManager::Entity().WhileAction() || Chance(10)) {
    return;
  }
  Chance(85) ? GoToBuilding() : GoUnderground();
}

void Soak::GoToBuilding() {
  auto buildings = buildings_->Buildings();
  std::erase_if(buildings, [](const auto& each) { return !each->IsBuildingOpen(); });
  const BuildingBase& building = *OneOf(buildings);
  Note("go to " + building.GetNode().Name());
  PutPlayerOn({(building.AreaPosLeft() + building.AreaPosRight()) / 2, 0});
  Pass(0.5f);
  const Node& enter = buildings_->enterButton->GetNode();
  // Without a reachable point there is no click, and the visit goes on outdoors.
  if (const auto point = ReachOf(enter).point) Click(*point);
  // Play asks next whether a menu is open, so the opening gets time to run.
  Pass(BuildingMenuManager::ANIMTIME);
}

void Soak::GoUnderground() {
  const bool ruin = StageManager::ActiveStageMode() == StageMode::Ruin;
  const int bottom = ruin ? LastDepthChecker::rewardRoomTopYPos + 1 : DeepestRow(save_);
  const bool toBottom = Chance(15);
  // Depth is negative, and Int leaves out its upper end: with a bottom of -100, rows run from -100
  // to -1 and columns from -28 to 28.
  const Cell cell = toBottom ? Cell{0, bottom} : Cell{random_.Int(-28, 29), random_.Int(bottom, 0)};
  Note(fmt::format("go to cell {}, {}", cell.x, cell.y));
  if (toBottom) PutPlayerOn(cell + Cell{0, -1});
  PutPlayerOn(cell);
  if (save_ == StartingSave::Late && Chance(50)) DropRareFinds(cell);
  Pass();
}

bool Soak::IsOnOpenField() const {
  return !ScreenCover::IsActive() && !SubBoardMenuManager::Entity().IsOpen() &&
         !ScreenTopNoticeManager::Entity().WhileAnim() && !menus_->WhileOpenMenu() &&
         CanTap(downArrow_);
}

void Soak::FindWayOut() {
  Note("find the way out");
  for (int tries = 0; !IsOnOpenField() || Clock::TimeScale() != 1; ++tries) {
    if (tries == kMostTriesToLeave) {
      throw std::runtime_error(IsOnOpenField() ? "Time stands still" : "There is no way out");
    }
    // Exits weigh most, but other controls can still be drawn; with nothing in reach the try only
    // waits.
    if (const auto control = DrawControl(random_, WeighAsExit)) {
      Note("leave by " + control->kind);
      Click(control->point, Chance(10) ? 1.5f : 0);
    }
    Pass(0.4f);
  }
  ExpectPlayerToAct();
  ++tally_.waysOut;
}

void Soak::ExpectPlayerToAct() {
  const PlayerManager& player = PlayerManager::Entity();
  const auto passUntil = [&](bool acting) {
    const double limit = Clock::RealNow() + kWatchdogSeconds;
    for (int frame = 0; player.WhileAction() != acting; ++frame) {
      // A notice or an event may come at any time, and is not the player's fault.
      if (frame % 8 == 7 && !IsOnOpenField()) return;
      if (Clock::RealNow() > limit) throw std::runtime_error("The player is stuck");
      Pass();
    }
  };
  passUntil(false);
  const Cell before = PlayerCell();
  InputFeed::KeyDown(Key::Down);
  Pass();
  // If the first frame already moved the player, the key has worked; otherwise an action must
  // start before the limit.
  if (PlayerCell() == before) passUntil(true);
  // Released before the last wait, as a held key could start one action after another and the
  // player might not come to rest.
  InputFeed::KeyUp(Key::Down);
  passUntil(false);
}

// Rounds to whole frames: 0.4 seconds at 8 frames a second run 3 frames, as the 0.025 left is
// under half of 0.125. Zero seconds still run one.
void Soak::Pass(float seconds) {
  do {
    RunFrame(frameSeconds_);
    if (!complaint_.empty()) throw std::runtime_error(complaint_);
    saves_.CheckNewSaves();
    seconds -= frameSeconds_;
  } while (seconds > frameSeconds_ / 2);
}

void Soak::Note(std::string step) {
  lastSteps_.push_back(std::move(step));
  if (lastSteps_.size() > kStepsTold) lastSteps_.pop_front();
}

}  // namespace game
