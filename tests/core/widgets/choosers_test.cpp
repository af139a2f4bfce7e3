/*
 * Presses and drags a slider with two handles and a row of radio buttons, then checks values,
 * raised events, sounds and looks. Sound is built in the fixture because several tests count
 * played effects. Screen positions come from slider values, so a test can press between two steps.
 */
#include "core/data/common/common_data.hpp"
#include "core/sound/sound_scene.hpp"
#include "core/widgets/double_slider.hpp"
#include "core/widgets/radio_button.hpp"
#include "engine/audio/audio.hpp"
#include "engine/render/image.hpp"
#include "engine/scene/scene.hpp"
#include "engine/time/clock.hpp"
#include "support/driver_test.hpp"

namespace game {
namespace {

using Range = std::array<int, 2>;

class ChoosersTest : public CanvasTest {
 protected:
  ChoosersTest() { Instantiate(BuildSound, Scene::Root()); }

  /// From 0 to 8, a hundred units to a step.
  DoubleSlider& AddSlider() {
    Node& bar = AddPad(*canvas, "bar", {800, 60});
    auto& slider = bar.Add<DoubleSlider>();
    slider.maxValue = 8;
    slider.fillMask = bar.AddChild("fill");
    for (auto& handle : slider.handles) {
      handle = bar.AddChild("handle").SetAnchor({0, 0.5f});
      handle->AddChild().Add<Image>();
    }
    return slider;
  }

  // The bar is 800 wide for 8 steps, so value 0 lies at x 140 and value 8 at 940.
  static Vec2 At(float value) { return {140 + 100 * value, kMiddle.y}; }
};

TEST_F(ChoosersTest, APressBringsTheNearerHandleWithoutTheMoveSound) {
  struct Case {
    Range before;
    float press;
    Range after;
  };
  auto& slider = AddSlider();
  // From {2, 8}, 4.9 is 2.9 from the lower handle and 3.1 from the upper, so the lower moves to 5.
  // A tie, 4 between 2 and 6, moves the upper. With both on 5, the side of the press decides.
  // Halves round to the even step: 2.5 to 2 and 3.5 to 4.
  for (const Case& c :
       {Case{{2, 8}, 4.9f, {5, 8}}, Case{{2, 6}, 4, {2, 4}}, Case{{5, 5}, 4.2f, {4, 5}},
        Case{{5, 5}, 5.8f, {5, 6}}, Case{{0, 8}, 2.5f, {2, 8}}, Case{{0, 8}, 3.5f, {4, 8}}}) {
    slider.values = c.before;
    Tap(At(c.press));
    EXPECT_EQ(slider.values, c.after) << c.press;
  }
  EXPECT_EQ(Audio::PlayCount("effects/slider_move"), 0);
}

TEST_F(ChoosersTest, ADraggedHandleStopsAtTheOtherAndAtTheEnd) {
  auto& slider = AddSlider();
  slider.values = {2, 4};
  std::vector<Range> raised;
  slider.OnValueChanged.Subscribe([&](int lower, int upper) { raised.push_back({lower, upper}); });

  Drag(At(2), At(7.4f));
  // The lower handle stops at 4 though the finger goes on to 7.4. Events and sounds come per
  // changed value, not per movement.
  EXPECT_EQ(raised, (std::vector<Range>{{3, 4}, {4, 4}}));
  EXPECT_EQ(Audio::PlayCount("effects/slider_move"), 2);

  // Both handles are on 4, so a press at 5 takes the upper one, which then stops at 8 although the
  // finger reaches 9.3.
  Drag(At(5), At(9.3f));
  EXPECT_EQ(slider.fillMask->WorldRect().min.x, At(4).x);
  EXPECT_EQ(slider.fillMask->WorldRect().max.x, At(8).x);
  EXPECT_EQ(slider.handles[1]->WorldPosition(), At(8));
  EXPECT_EQ(Find<Image>("handle[1]").GetColor(), kWhite);
}

TEST_F(ChoosersTest, OneRadioButtonIsPushedAndRefusesAnotherPush) {
  Node& row = canvas->AddChild("row");
  for (const float x : {-300, 0, 300}) AddPad(row, "tab", {200, 100}, {x, 0}).Add<RadioButton>();
  auto& group = row.Add<RadioButtonGroup>();
  std::vector<int> raised;
  group.OnPushButtonListener.Subscribe([&](int index) { raised.push_back(index); });
  // The listener is already subscribed, yet the first selection raises nothing: the list below
  // holds just the 2.
  group.InitSet(0);
  Clock::SetTimeScale(0);

  // The push counts when the finger goes down, before any release.
  Press("tab[2]");
  EXPECT_EQ(raised, std::vector{2});
  Release();
  Tap("tab[2]");
  Tap("tab[2]");
  // Leaves time for the refusals' motion to finish, on real time since scaled time is stopped; the
  // button must then be back at its own place and scale.
  Wait(0.5f);
  EXPECT_EQ(raised, std::vector{2});
  EXPECT_EQ(Audio::PlayCount("effects/cancel"), 2);
  EXPECT_EQ(Find<Image>("tab[0]").GetSprite(), CommonData::Entity().radioButtonNormalSprite);
  EXPECT_EQ(Find<Image>("tab[2]").GetSprite(), CommonData::Entity().radioButtonPushSprite);
  EXPECT_EQ(row.Child(2).AnchoredPosition(), Vec2(300, 0));
  EXPECT_EQ(row.Child(2).Scale(), Vec2(1, 1));
}

}  // namespace
}  // namespace game
