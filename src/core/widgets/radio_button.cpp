/*
 * Turns a finger going down into a pushed state, a sound and a tween, and lets a group release the
 * other buttons. A button marks itself pushed before it raises its event; the group then clears
 * the rest and passes the index on. A press on a button that is already pushed shakes it and
 * raises nothing.
 */
#include "core/widgets/radio_button.hpp"

#include "core/data/common/common_data.hpp"
#include "core/motion/tween_method.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/render/image.hpp"

namespace game {
namespace {

constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeStrength = 10;
constexpr int kShakeVibrato = 12;
constexpr float kBeatScale = 0.85f;
constexpr float kBeatSeconds = 0.15f;

}  // namespace

void RadioButton::SetPushed(bool judge) {
  pushed_ = judge;
  const CommonData& common = CommonData::Entity();
  GetNode().Require<Image>().SetSprite(judge ? common.radioButtonPushSprite
                                             : common.radioButtonNormalSprite);
}

void RadioButton::OnPointerDown(const PointerEvent&) {
  if (pushed_) {
    SoundManager::PlayCancel();
    monoTween_.SetTween(Shake(GetNode(), kShakeSeconds, kShakeStrength, kShakeVibrato).Unscaled());
    return;
  }
  SetPushed(true);
  SoundManager::PlaySubButton();
  monoTween_.SetTween(TweenMethod::DoBeat(GetNode(), kBeatScale, kBeatSeconds).Unscaled());
  OnPushedListener.Raise();
}

void RadioButtonGroup::InitSet(int firstPosIndex) {
  for (int index = 0; index < GetNode().ChildCount(); ++index) {
    auto& button = GetNode().Child(index).Require<RadioButton>();
    // A second call would append the same buttons again.
    radioButtons_.emplace_back(button);
    // An index outside the children leaves all of them unpushed.
    button.SetPushed(index == firstPosIndex);
    button.OnPushedListener.Subscribe(this, [this, index] { OnPushed(index); });
  }
}

void RadioButtonGroup::OnPushed(int index) {
  for (const auto& button : radioButtons_) {
    // The pressed button has already set itself.
    if (button != radioButtons_[index]) button->SetPushed(false);
  }
  OnPushButtonListener.Raise(index);
}

}  // namespace game
