/*
 * Plays one random action after another on the running game, through keys, fingers and the game's
 * own monkey tester. Act picks the kind of action, DrawTarget finds a control for it, and the
 * input goes to InputFeed or MonkeyAction with passes of time in between. Tallies of earlier
 * presses steer later draws toward controls that were seldom used. After each action the bag is
 * checked for negative counts.
 */
#include "base/buildings/building_manager.hpp"
#include "debug/monkey/monkey_action.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/input_feed.hpp"
#include "engine/ui/text_input.hpp"
#include "menu/framework/building_menu_manager.hpp"
#include "player/input/player_arrow_input.hpp"
#include "soak.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

constexpr int kFinger = 0;
constexpr int kOtherFinger = 1;
constexpr float kLongestHold = 1.5f;
constexpr std::array kKeys{Key::Up,   Key::Right, Key::Down,   Key::Down,
                           Key::Left, Key::Enter, Key::Escape, Key::Backspace};
constexpr std::array kTexts{"A1B2C3D4E5", "はにわ", "<size=9999>{0}", "\"\\\n", "\xF0\x9F\xAA\xA8"};

Vec2 DrawScreenPoint(RandomStream& random) {
  return Vec2{random.Float(0, 1), random.Float(0, 1)} * Screen::Size();
}

/// Two presses that both pass one check of the price leave a debt.
void ExpectNoDebts() {
  const SaveDataBag& bag = *SaveManager::saveDataBag;
  // Only the smallest of all the counts matters: if it is not negative, none is.
  const int least = std::min({bag.CoinCount, bag.KeyCount, bag.warpMachineCount, bag.EndOrbCount,
                              bag.ResmithHammerCount, std::ranges::min(bag.OreCounts),
                              SaveManager::saveDataRuin->ruinCoinSum});
  if (least < 0) throw std::runtime_error("The bag holds less than nothing of something");
}

}  // namespace

void Soak::Act() {
  ++tally_.actions;
  for (const Node* menu : menus_->contents->Children()) {
    // Adds 1 for a menu that is shown and 0 for a hidden one.
    tally_.actionsInMenu[menu->Name()] += !WhyHidden(*menu);
  }
  if (TextInput::Editing()) InputFeed::TypeText(OneOf(kTexts));

  if (Chance(3)) {
    UseKey();
  } else {
    const ReachableControl target = DrawTarget();
    ++tally_.presses[target.kind];
    ++recentPresses_[target.kind];
    const bool tester = Chance(50);
    // Noted before the press, so that an action that throws has already been named.
    Note(fmt::format("{} on {} at {:.0f}, {:.0f}", tester ? "tester" : "finger", target.kind,
                     target.point.x, target.point.y));
    tester ? LetTesterAct(target.point) : UseFinger(target.point);
  }
  if (Chance(1)) Disturb();
  // Often too soon for the screen to have settled.
  Pass(Chance(60) ? 0 : random_.Float(0, 0.6f));
  if (Chance(10)) Host().PrepareFrame();
  // This comes last, so that it also covers the disturbance and the time that passed.
  ExpectNoDebts();
}

ReachableControl Soak::DrawTarget() {
  const auto weigh = [this](const std::string& kind) {
    // The hidden tap area lies over everything, and would take every press of an animation.
    if (kind.starts_with("diagnostics/")) return 0.f;
    if (kind.find("arrows/") != kind.npos) return 2.f;
    // The hanging board is in every screen, and its pages are many.
    if (kind.starts_with("top/")) return 0.04f;
    // A kind pressed three times in all and once recently weighs 1 / sqrt(4) / 2 = 0.25, a fresh
    // one 1. Recent presses count more heavily than old ones.
    const float novelty = 1 / std::sqrt(1.f + tally_.presses[kind]);
    return novelty / (1.f + recentPresses_[kind]);
  };
  // An animation is usually waited out, so that the actions are not spent on it.
  for (int waits = 0; waits < 5 && Chance(92); ++waits) {
    if (const auto control = DrawControl(random_, weigh)) return *control;
    // Five waits of 0.3 seconds are the most; after that any point of the screen will do, so the
    // soak never hangs on a screen without controls.
    Pass(0.3f);
  }
  return {"anywhere", DrawScreenPoint(random_)};
}

void Soak::LetTesterAct(Vec2 point) {
  using enum MonkeyAction::ActionType;
  // The tester takes its position as a share of the screen. Both corners of its area get the same
  // spot, which pins the action to the target.
  const Vec2 spot = point / Screen::Size();
  *MonkeyAction::settings = {.TargetActionTypes = {Click, Click, Click, Click, LongPress, Drag},
                             .ActionPosLeftDown = spot,
                             .ActionPosRightUP = spot,
                             .UsePosLimitPer = 100,
                             .ActionTimeMin = 0.2f,
                             .ActionTimeMax = kLongestHold,
                             .DragValueMin = 100,
                             .DragValueMax = 800};
  // The tester's presses bring no touches, without which the arrows would let go.
  auto& arrows = *buildings_->playerArrowInput;
  const bool mobileMode = std::exchange(arrows.mobileMode, false);
  MonkeyAction action;
  // Time has to pass for the tween to end, and mobileMode may be put back only after that.
  for (const Tween playing = action.PlayAction(); playing.IsPlaying();) Pass();
  arrows.mobileMode = mobileMode;
}

/// What the tester cannot do: carry a piece, turn it, and press with two fingers at once.
void Soak::UseFinger(Vec2 point) {
  const int kind = random_.Int(0, 100);
  // Out of 100, 50 are short clicks, 20 are long holds and 30 go on to the drag below.
  if (kind < 50) return Click(point);
  if (kind < 70) return Click(point, random_.Float(0.6f, kLongestHold));

  InputFeed::FingerDown(kFinger, point);
  Pass();
  // Most drags end within 350 units of a point slightly off the middle of the screen, the rest
  // anywhere.
  const Vec2 boardMiddle = Screen::Size() * Vec2{0.5f, 0.55f};
  const Vec2 end =
      Chance(60) ? boardMiddle + random_.InsideUnitCircle() * 350.f : DrawScreenPoint(random_);
  // The last step is repeated, so that the finger rests at its end before it lifts.
  for (const float progress : {0.1f, 0.5f, 1.f, 1.f}) {
    InputFeed::FingerMove(kFinger, Lerp(point, end, progress));
    Pass();
    if (Chance(8)) InputFeed::SecondFingerTap(end);
    if (Chance(2)) Disturb();
  }
  if (Chance(25)) {
    // The first finger is still down here, so the second press overlaps the drag.
    const ReachableControl other = DrawTarget();
    Note("other finger on " + other.kind);
    InputFeed::FingerDown(kOtherFinger, other.point);
    Pass();
    InputFeed::FingerUp(kOtherFinger, other.point);
  }
  // The finger lifts at the end of the path even if a disturbance has cancelled the touches on the
  // way.
  InputFeed::FingerUp(kFinger, end);
  Pass();
}

void Soak::UseKey() {
  const Key key = OneOf(kKeys);
  Note(fmt::format("key {}", static_cast<int>(key)));
  InputFeed::KeyDown(key);
  Pass(random_.Float(0, kLongestHold));
  // The finger acts while the key is still held, which mixes the two kinds of input.
  if (Chance(30)) UseFinger(DrawTarget().point);
  InputFeed::KeyUp(key);
}

void Soak::Disturb() {
  const int kind = random_.Int(0, 10);
  Note(fmt::format("disturbance {}", kind));
  // 0 pauses and resumes, 1 and 2 cancel the touches, 3 and 4 change the screen's size, and the
  // rest turn the wheel.
  if (kind == 0) {
    InputFeed::CancelAll();
    Host().SetPaused(true);
    Host().SetPaused(false);
  } else if (kind < 3) {
    InputFeed::CancelAll();
  } else if (kind < 5) {
    Host().Resize(random_.Float(1920, 2400));
  } else {
    InputFeed::Wheel(DrawScreenPoint(random_), random_.InsideUnitCircle() * 10.f);
  }
}

void Soak::Click(Vec2 point, float seconds) {
  InputFeed::FingerDown(kFinger, point);
  Pass(seconds);
  InputFeed::FingerUp(kFinger, point);
  // Time passes after the release too, so that the game can take it in before the next input.
  Pass();
}

}  // namespace game
