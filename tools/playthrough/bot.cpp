/*
 * Plays the game through touches, at a person's pace. Waits for the game mostly go through Await,
 * which closes notices, tests a condition and lets a glance of time pass, until it holds or the
 * wait grows too long. Movement goes through HoldArrowUntil, which may leave an arrow pressed
 * between calls and remembers it in held_; Rest lets it go and ends walks and blows. Launch has to
 * come first, since it finds the street and the ladder that CanVisit and Ladder read.
 */
#include "bot.hpp"

#include "base/buildings/building_base.hpp"
#include "base/buildings/building_manager.hpp"
#include "base/depth_reward/depth_reward_info.hpp"
#include "core/buttons/long_press_button.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/pointer.hpp"
#include "menu/framework/building_menu_manager.hpp"
#include "menu/lists/home_bag_list_slot.hpp"
#include "menu/lists/list_rows.hpp"
#include "player/input/player_arrow_input.hpp"
#include "player/player_manager.hpp"
#include "tutorial/notices/screen_top_notice_manager.hpp"

namespace game {
namespace {

/// To find a button and bring the finger to it.
constexpr float kReactionSeconds = 0.6f;
constexpr float kGlanceSeconds = 0.2f;
/// No scene keeps the player waiting longer than this.
constexpr float kLongestWait = 120;
/// Windows that are not notices are looked for only once a wait has lasted this long.
constexpr float kWindowWait = 3;
constexpr std::array kWindowButtons{"ad/skip", "ending/close", "reward_room/close"};

bool NoticeIsUp() { return ScreenTopNoticeManager::Entity().WhileAnim(); }

playerArrowInput& Arrows() { return *PlayerManager::Entity().playerArrowInput; }

// The direction's number is the index, so the buttons have to stand in the order of the enum.
Node& Arrow(Direction dir) { return Arrows().buttons[static_cast<size_t>(dir)]->GetNode(); }

Direction Toward(Cell next) {
  for (const Direction dir : kDirections) {
    if (GameDriver::PlayerCell() + DirectionExt::ToV2Int(dir) == next) return dir;
  }
  throw DriverError(fmt::format("({}, {}) is not next to the player", next.x, next.y));
}

// Rest waits for the down arrow to become tappable, so whatever lies over that arrow often tells
// why a wait did not end.
std::string Situation() {
  const Cell at = GameDriver::PlayerCell();
  const Node* front = Pointer::HitAt(Screen::RectOf(Arrow(Direction::Down)).Centre());
  return fmt::format(" at ({}, {}); time scale {}, player {}, over the down arrow: {}", at.x, at.y,
                     Clock::TimeScale(), PlayerManager::Entity().WhileAction() ? "busy" : "idle",
                     front ? front->Path() : "nothing");
}

}  // namespace

void Bot::Launch() {
  StartGame();
  street_ = Scene::Root().GetBelow<BuildingManager>();
  ladder_ = Scene::Root().GetBelow<depthRewardInfo>();
  Rest();
}

const depthRewardInfo& Bot::Ladder() const { return *ladder_; }

bool Bot::StepTo(Cell next, float limit) {
  return HoldArrowUntil(next, [next] { return PlayerCell() == next; }, limit);
}

void Bot::Strike(Cell next, const std::function<bool()>& done) {
  if (!HoldArrowUntil(next, done, kWatchdogSeconds)) {
    Fail(Aim::Line::current(), fmt::format("Hitting ({}, {}) does nothing", next.x, next.y));
  }
  Rest();
}

// The direction is worked out before `done` is first asked, so `next` must be beside the player
// even if nothing is left to do. `spent` grows by one frame a turn; time that passes inside Await
// is not added, so notices do not use up the limit.
bool Bot::HoldArrowUntil(Cell next, const std::function<bool()>& done, float limit) {
  const Direction dir = Toward(next);
  for (float spent = 0; !done(); spent += Host().FrameSeconds()) {
    if (spent > limit) return false;
    // An arrow still held from the last call is kept, so steps in one direction run on without
    // lifting the finger.
    if (held_ == dir && Arrows().whileInput && !NoticeIsUp()) {
      Step();
      continue;
    }
    LetGo();
    Await([&] { return done() || CanTap(Arrow(dir)); });
    // The wait may itself have ended because `done` came true; a new press would then act once too
    // often.
    if (done()) break;
    Press(Arrow(dir));
    held_ = dir;
  }
  journal.Watch();
  return true;
}

void Bot::LetGo() {
  // The exchange empties held_ as it reads it, so a second call releases nothing.
  if (std::exchange(held_, std::nullopt)) Release();
}

void Bot::Rest() {
  LetGo();
  Await([&] { return !PlayerManager::Entity().WhileAction() && CanTap(Arrow(Direction::Down)); });
}

bool Bot::CanVisit(const BuildingSite& site) const {
  const std::string name = fmt::format("{}_building", site.name);
  return std::ranges::any_of(street_->Buildings(), [&](const auto& building) {
    const Node& node = building->GetNode();
    return node.Name() == name && node.IsActive() && building->modelSRenderer->IsEnabled();
  });
}

void Bot::WalkAlongStreet(int column) {
  while (PlayerCell().x != column) {
    const Cell next = PlayerCell() + Cell(column < PlayerCell().x ? -1 : 1, 0);
    if (!StepTo(next, kWatchdogSeconds)) Fail(Aim::Line::current(), "The street is blocked");
  }
  Rest();
}

void Bot::Visit(const BuildingSite& site) {
  WalkAlongStreet(site.column);
  Touch(Arrows().enterButton());
  Wait(BuildingMenuManager::ANIMTIME);
}

void Bot::Leave() {
  const auto& menus = Find<BuildingMenuManager>("menus");
  const auto closed = [&] { return !menus.WhileOpenMenu(); };
  // One tap on the back button need not close everything, so it is repeated until no menu is open.
  for (const double start = Clock::RealNow(); !closed();) {
    if (Clock::RealNow() > start + kLongestWait) Fail(Aim::Line::current(), "The menu stays open");
    Await([&] { return closed() || CanTap(menus.BackButtonTM()); });
    if (!closed()) Tap(menus.BackButtonTM());
    Wait(BuildingMenuManager::ANIMTIME + kGlanceSeconds);
  }
  Rest();
}

void Bot::Touch(const Aim& aim) {
  AwaitTouchable(aim);
  Tap(aim);
}

void Bot::Confirm(const Aim& aim) {
  AwaitTouchable(aim);
  auto& button = Find<CustomButtonLongPressBase>(aim);
  // The listener shares ownership of the flag, so the flag outlives this call if the wait throws
  // before the listener is removed.
  const auto fired = std::make_shared<bool>(false);
  const auto listener = button.OnLongPressListener.Subscribe([fired] { *fired = true; });
  Press(aim);
  WaitUntil([&] { return *fired; }, kWatchdogSeconds, aim.line);
  button.OnLongPressListener.Unsubscribe(listener);
  Release();
}

void Bot::Reveal(const Aim& aim) {
  // A condition that already holds makes Await close the notices and return without waiting.
  Await([] { return true; });
  if (!CanTap(aim)) ScrollTo(aim);
}

void Bot::Await(const std::function<bool()>& condition, Aim::Line line) {
  for (float waited = 0;; waited += kGlanceSeconds) {
    DismissNotices();
    if (condition()) break;
    if (waited > kLongestWait) Fail(line, "The game has stopped answering" + Situation());
    // These buttons are tried only after a while, so that a short wait does not touch windows.
    for (const char* button : kWindowButtons) {
      if (waited > kWindowWait && CanTap(button)) Tap(button);
    }
    Wait(kGlanceSeconds);
  }
  journal.Watch();
}

void Bot::AwaitTouchable(const Aim& aim) {
  const auto touchable = [&] { return CanTap(aim); };
  do {
    Await(touchable, aim.line);
    // Something may cover the target while the finger is on its way, so it is checked again after
    // the reaction time.
    Wait(kReactionSeconds);
  } while (NoticeIsUp() || !touchable());
}

void Bot::PickRow(const homeBagListBase& list, int index) {
  // Only the rows in view exist, so the way to a far one leads over the nearest of those.
  for (int turns = 0; !list.rows->SlotAt(index); ++turns) {
    if (turns > list.SlotCount()) Fail(Aim::Line::current(), "The list does not scroll");
    // Looks outwards from the wanted row for the closest one that exists. For index 12 with rows 0
    // to 5 present, gaps 1 to 6 find nothing and gap 7 finds row 5; scrolling there brings later
    // rows into being for the next turn.
    for (int gap = 1; gap < list.SlotCount(); ++gap) {
      const homeBagListSlotBase* row = list.rows->SlotAt(index - gap);
      if (!row) row = list.rows->SlotAt(index + gap);
      if (!row) continue;
      ScrollTo(*row);
      break;
    }
  }
  const std::string row = fmt::format("item_list/slot_{}", index);
  ScrollTo(row);
  Touch(row);
}

}  // namespace game
