/*
 * Times each press and counts taps and long presses until either the player has shown the skill or
 * the tutorial is played; after that it switches itself off.
 */
#include "player/input/long_press_check.hpp"

#include "engine/time/clock.hpp"
#include "tutorial/tutorial_manager.hpp"

namespace game {
namespace {

constexpr int kLongPressesToKnow = 2;
constexpr int kMostTapsWithoutHelp = 24;

}  // namespace

void playerArrowInputLongPressCheck::OnFirstFrame() {
  if (TutorialManager::TutorialPlayed(TutorialName::LontPressMove)) Settle();
}

void playerArrowInputLongPressCheck::OnUpdate() {
  if (whilePress_) pressTime_ += Clock::Delta();
}

void playerArrowInputLongPressCheck::StartPress() {
  whilePress_ = true;
  ++tapCount_;
}

void playerArrowInputLongPressCheck::EndPress() {
  whilePress_ = false;
  if (knowLongPress_) return;
  // The count rises only for a press of at least 0.8 seconds, and the second one settles it.
  // Otherwise the 25th press, long ones included, brings the tutorial when it ends.
  if (pressTime_ >= longPressBorder && ++longPressCount_ >= kLongPressesToKnow) {
    Settle();
    TutorialManager::TutorialPlayed(TutorialName::LontPressMove) = true;
  } else if (tapCount_ > kMostTapsWithoutHelp) {
    Settle();
    TutorialManager::PlayTutorial(TutorialName::LontPressMove, 1);
  }
  pressTime_ = 0;
}

void playerArrowInputLongPressCheck::Settle() {
  knowLongPress_ = true;
  SetEnabled(false);
}

}  // namespace game
