/*
 * Builds a small scene for each test, works its widgets by node name and checks what the buttons,
 * the meter and the counter did. StartWith puts the sound scene and a Hud canvas in place before a
 * test adds its own widgets. The button listeners count into the shared `fired`, and Wait lets the
 * time of a hold pass, so the expected counts follow from the seconds given.
 */
#include "core/kit/buttons.hpp"

#include "core/buttons/button_companions.hpp"
#include "core/kit/controls.hpp"
#include "core/scene/stage_layers.hpp"
#include "core/sound/sound_scene.hpp"
#include "core/widgets/value_anim_text.hpp"
#include "engine/audio/audio.hpp"
#include "engine/time/clock.hpp"
#include "support/driver_test.hpp"

namespace game {
namespace {

const kit::Place kPlace = kit::Sized(400, 100);

class ButtonTest : public DriverTest {
 protected:
  // `build` is captured by value, so the scene callback stays valid even if it runs after this
  // call has returned.
  void StartWith(std::function<void(Node&)> build) {
    Start([build](Node& root) {
      BuildSound(root);
      build(AddCanvas(root, "canvas", Layer::Hud));
    });
  }

  // GoogleTest makes a new fixture for each test, so this starts at 0 unless one test runs several
  // rounds.
  int fired = 0;
};

TEST_F(ButtonTest, AClickSoundsOnlyWhenSomeoneListensAndTheButtonIsUsable) {
  StartWith([](Node& canvas) { kit::Button(canvas, "ok", kPlace, {.text = "OK"}); });
  auto& button = Find<CustomButton>("ok");
  Tap("ok");
  // Subscribed after the first tap on purpose: that tap meets a usable button without a listener,
  // the next one a listener on a disabled button. Both must stay silent.
  button.OnClickListener.Subscribe([this] { ++fired; });
  button.SetInteractable(false);
  Tap("ok");
  EXPECT_EQ(Audio::PlayCount("effects/button"), 0);
  EXPECT_FLOAT_EQ(kit::CaptionOf(button).Alpha(), 0.7f);

  button.SetInteractable(true);
  Tap("ok");
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(Audio::PlayCount("effects/button"), 1);
}

TEST_F(ButtonTest, ALongPressFillsAndFiresOnceEvenWhileTheGameIsPaused) {
  StartWith([](Node& canvas) { kit::LongPressButton(canvas, "hold", kPlace, {}, 1); });
  Find<CustomButtonLongPress>("hold").OnLongPressListener.Subscribe([this] { ++fired; });
  // With the game's time stopped, the hold must still advance, so it cannot depend on scaled time.
  Clock::SetTimeScale(0);
  Hold("hold", 0.9f);
  EXPECT_EQ(fired, 0);

  // A new press starts from zero: half of the one second shows about 0.5, with nothing left over
  // from the 0.9 s hold before it.
  Press("hold");
  Wait(0.5f);
  EXPECT_NEAR(Find<Image>("hold").GetMaterial().GetFloat("_FadeValue"), 0.5f, 0.03f);
  // Held 2.5 s in all, well past the second needed, yet the button fires once and not once per
  // second.
  Wait(2);
  Release();
  EXPECT_EQ(fired, 1);
}

TEST_F(ButtonTest, ARepeatingButtonSpeedsUpUntilItIsStopped) {
  StartWith([](Node& canvas) {
    // Fires after 2 s, then 0.5 s later, then every 0.2 s, as the last entry goes on repeating:
    // 2.0, 2.5, 2.7 and 2.9 make four by 3.05 s, and the fifth would come at 3.1 s.
    kit::RepeatButton(canvas, "more", kPlace, {}, 2).requiredTimeRepeat = {0.5f, 0.2f};
  });
  auto& button = Find<CustomButtonLongPressRepeat>("more");
  button.OnLongPressListener.Subscribe([this] { ++fired; });
  Press("more");
  Wait(3.05f);
  EXPECT_EQ(fired, 4);
  // The press is never released here, so the stop alone has to end the repeats and bring the scale
  // back.
  button.ForceStopPress();
  Wait(1);
  EXPECT_EQ(fired, 4);
  EXPECT_EQ(button.GetNode().Scale(), Vec2(1, 1));
}

TEST_F(ButtonTest, AHoldOnAButtonGreyedMeanwhileEndsWithoutFiring) {
  StartWith([](Node& canvas) {
    const kit::Place place = kit::Sized(400, 100);
    // The places are 100 high and 300 apart, so the three buttons do not overlap and each press
    // lands on the one it names.
    kit::LongPressButton(canvas, "long_press", place, {}, 1)
        .GetNode()
        .SetAnchoredPosition({0, 300});
    kit::RepeatButton(canvas, "repeating", place, {}, 1);
    kit::PausableLongPressButton(canvas, "pausable", place, {}, 1)
        .GetNode()
        .SetAnchoredPosition({0, -300});
  });
  for (const char* kind : {"long_press", "repeating", "pausable"}) {
    auto& button = Find<CustomButtonLongPress>(kind);
    fired = 0;
    int ups = 0;
    button.OnLongPressListener.Subscribe([this] { ++fired; });
    button.OnUpListener.Subscribe([&] { ++ups; });
    Press(kind);
    Wait(0.5f);
    button.SetInteractable(false);
    Wait(2);
    // The finger is still down when the button becomes usable again. The broken hold must not
    // resume, and the release that follows must not count as an up either.
    button.SetInteractable(true);
    Wait(2);
    Release();
    EXPECT_EQ(std::pair(fired, ups), std::pair(0, 0)) << kind;
    EXPECT_EQ(button.GetNode().Scale(), Vec2(1, 1)) << kind;

    // Long enough for the one second, but too short for the repeating button to fire a second
    // time.
    Hold(kind, 1.2f);
    EXPECT_EQ(fired, 1) << kind << ": a new hold on the usable button";
    // The up listener refers to the local `ups`, so it has to go before this round of the loop
    // ends.
    button.OnLongPressListener.Clear();
    button.OnUpListener.Clear();
  }
}

TEST_F(ButtonTest, StackedActionsRunLastFirstAndALockKeepsThemAll) {
  StartWith([](Node& canvas) {
    Node& button = kit::Button(canvas, "back", kPlace, {}).GetNode();
    button.Add<CustomButtonStackEvent>();
    kit::Lock(button);
  });
  auto& stack = Find<CustomButtonStackEvent>("back");
  std::string order;
  stack.AddEvent([&] { order += "a"; });
  stack.AddEvent([&] {
    order += "b";
    // Added while "b" is running: "c" must land on top and survive, so removing "b" may not take
    // "c" with it. The taps give b, c, a, and the fourth finds the stack empty.
    stack.AddEvent([&] { order += "c"; });
  });
  Tap("lock");
  EXPECT_EQ(order, "");

  Find("lock").SetActive(false);
  for (int i = 0; i < 4; ++i) Tap("back");
  EXPECT_EQ(order, "bca");
}

TEST_F(ButtonTest, AMeterCutsItsPreviewAtBothEnds) {
  StartWith([](Node& canvas) { kit::Segments(canvas, "meter", kPlace); });
  auto& meter = Find<progressMeter>("meter");
  // Draws the meter as text, one sign per active segment. Inactive ones are skipped, so the length
  // of the text equals `max` even after a longer meter was shown.
  const auto look = [&](int current, int max, int change) {
    meter.SetMeter(current, max, change);
    std::string text;
    for (const Node* segment : meter.GetNode().Children()) {
      if (!segment->IsActive()) continue;
      const Sprite& bar = segment->Require<Image>().GetSprite();
      text += bar == meter.fillBar    ? '#'
              : bar == meter.plusBar  ? '+'
              : bar == meter.minusBar ? '-'
                                      : '.';
    }
    return text;
  };
  EXPECT_EQ(look(3, 8, -1), "##-.....");
  // 3 + 4 would reach 7 and is cut at the maximum of 5; below, 3 - 5 would fall to -2 and is cut
  // at 0, which leaves three minus bars.
  EXPECT_EQ(look(3, 5, 4), "###++");
  EXPECT_EQ(look(3, 5, -5), "---..");
  EXPECT_EQ(look(0, 0, 0), "");
}

TEST_F(ButtonTest, ACounterGoesOnFromTheNumberOnScreen) {
  StartWith(
      [](Node& canvas) { kit::Text(canvas, "count", kPlace).GetNode().Add<ValueAnimText>(); });
  auto& counter = Find<ValueAnimText>("count");
  // Near a billion a 32-bit float moves in steps of 64 and would end on 1000000000, so the exact
  // last digit shows that the count keeps whole numbers.
  counter.InitSet(999'999'000);
  counter.ChangeValue(100);
  Wait(0.5f);
  counter.ChangeValue(899);
  Step();
  // One step into the second change the number is still close to 999,999,100, where the first
  // change ended, and has not jumped back or ahead.
  EXPECT_NEAR(std::stoi(Text("count")), 999'999'100, 30);
  Wait(1);
  EXPECT_EQ(Text("count"), "999999999");
}

}  // namespace
}  // namespace game
