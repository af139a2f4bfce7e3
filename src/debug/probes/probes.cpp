/*
 * Small measuring components that write their results to the log. Some time a single call with a
 * stop watch, some time the player's way between two cells through the move event, and others
 * sample a value on every frame. Their state lives in the component and goes with it, except for
 * the coin counts: those are kept in the preferences under a key of band and source, so `ShowLog`
 * works without a live counter.
 */
#include "debug/probes/probes.hpp"

#include <fmt/format.h>

#include "core/data/ore/ore_data.hpp"
#include "core/util/my_stop_watch.hpp"
#include "engine/locale/locale.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "ground/drops/drop_item_creator.hpp"
#include "player/hud/bag/ground_bag_ui.hpp"
#include "player/player_manager.hpp"
#include "player/stats/equip_info.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/inventory/general_bag_curse.hpp"

namespace game {
namespace {

constexpr int kWalkStartColumn = -1;
constexpr int kWalkEndColumn = -21;
constexpr float kSpeedWindow = 0.3f;
constexpr int kDigStartRow = -5;
constexpr int kDigEndRow = -50;
constexpr int kBandHeight = 100;
constexpr int kBandCount = 6;
constexpr float kSliderLimit = 20;

Event<Cell>& PlayerMoved() { return PlayerManager::Entity().AfterPlayerMoveListener; }

}  // namespace

void DebugTestLocale::OnFirstFrame() {
  Locale::changed.Subscribe(this, [](Locale) {
    const MyStopWatch watch;
    // A language's tables are read when the first text is asked for.
    OreDataList::Get(1)->DataName();
    watch.Stop();
  });
}

void speedTest::OnFirstFrame() { PlayerMoved().Subscribe(this, &speedTest::OnMove); }

void speedTest::OnUpdate() {
  if (timerActive_) timeElapsed_ += Clock::Delta();
}

void speedTest::OnMove(Cell pos) {
  if (!checkMode_) return;
  // The time starts on a move into column -1 and is not restarted by a second visit while it runs.
  // Reaching column -21 also ends check mode, so another walk needs another `Check`.
  if (!timerActive_ && pos.x == kWalkStartColumn) {
    timeElapsed_ = 0;
    timerActive_ = true;
    Log::Info("timerStart");
  } else if (timerActive_ && pos.x == kWalkEndColumn) {
    checkMode_ = timerActive_ = false;
    Log::Info(fmt::format("{} : {}", playerEquipInfo::Current().SpeedMove, timeElapsed_));
  }
}

void playerTMSpeed::OnFirstFrame() {
  playerTM_ = PlayerManager::Entity().GetNode();
  startY_ = GetNode().WorldPosition().y;
}

void playerTMSpeed::OnUpdate() {
  timeElapsed_ += Clock::Delta();
  if (timeElapsed_ < kSpeedWindow) return;
  const float y = playerTM_->WorldPosition().y;
  // Both exchanges start the next window while finishing this one: a move from height 2 to 0.5
  // within 0.3 seconds gives a speed of 5. The sign is lost, so falling and climbing read alike.
  const float speed = std::abs(y - std::exchange(startY_, y)) / std::exchange(timeElapsed_, 0);
  Log::Info(fmt::format("{}", RoundToInt(speed * 100) / 100.0));
}

void debugCanvasScript::OnFirstFrame() {
  PlayerMoved().Subscribe(this, [this](Cell pos) {
    // A further move within row -5 starts the time again, and a further move within row -50 logs
    // again.
    if (pos.y == kDigStartRow) time_ = Clock::Now();
    if (pos.y == kDigEndRow) Log::Info(fmt::format("{:.3f}", Clock::Now() - time_));
  });
}

void debugListTest::OnFirstFrame() {
  const auto bind = [this](int child, const Action& action) {
    // The handler copies the action, since the one passed to `bind` is gone by the time of a
    // click.
    GetNode().Child(child).Require<Button>().clicked.Subscribe(this, [action] {
      const MyStopWatch watch;
      action();
      watch.Stop();
    });
  };
  bind(0, [this] { bagGimloCaseList->SetActive(true); });
  bind(1, [this] { bagGimloCaseList->SetActive(false); });
  bind(2, [this] { bagGimloCaseList->SetParent(*canvasParent, Node::Keep::Local); });
  bind(3, [this] { bagGimloCaseList->SetParent(*parent, Node::Keep::Local); });
}

std::string ruinCoinCounterDebug::GetPrefsPath(int index, bool fromBlock) {
  // Counting, showing and resetting meet only through this key, so a change to its form cuts off
  // the counts already stored.
  return fmt::format("coinCount_{}_{}", index, fromBlock ? "True" : "False");
}

void ruinCoinCounterDebug::OnDropRuinCoin(Cell pos, bool fromBlock) {
  // Rows count downwards from 0, hence the minus: row -250 falls in band 250 / 100 = 2. The log
  // and the reset cover bands 0 to 5, down to row -599.
  const std::string key = GetPrefsPath(-pos.y / kBandHeight, fromBlock);
  Preferences::SetInt(key, Preferences::GetInt(key) + 1);
}

void ruinCoinCounterDebug::ShowLog() {
  for (int band = 0; band < kBandCount; ++band) {
    Log::Info(fmt::format("{} : fromBlock _ {} : other _ {}", band,
                          Preferences::GetInt(GetPrefsPath(band, true)),
                          Preferences::GetInt(GetPrefsPath(band, false))));
  }
}

void ruinCoinCounterDebug::OnFirstFrame() {
  DropItemCreator::OnDropRuinCoinCheckRichListener.Subscribe(this, OnDropRuinCoin);
  GeneralBagCurse::OnSetListener.Subscribe(this, [] {
    // Other curse levels keep the counts, so they add up until the level is set to 0.
    if (GeneralBagCurse::CurseLv() != 0) return;
    for (int band = 0; band < kBandCount; ++band) {
      for (const bool fromBlock : {true, false})
        Preferences::SetInt(GetPrefsPath(band, fromBlock), 0);
    }
  });
}

void errorDebug::OnUpdate() {
  Log::Info(std::to_string(groundBagUI::Entity().Contents().boxes.size()));
}

void sliderTest::OnUpdate() {
  auto& slider = GetNode().Require<Slider>();
  // Done before logging, so that the log shows the value after the limit.
  if (slider.Value() > kSliderLimit) slider.SetValue(kSliderLimit);
  Log::Info(fmt::format("{}", slider.Value()));
}

}  // namespace game
