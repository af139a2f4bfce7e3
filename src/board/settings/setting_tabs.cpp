/*
 * Connects the controls of the three settings tabs to their saved fields and to the parts of the
 * game that must react at once. InitSet does the binding for each tab, with callbacks for time
 * labels, frame rate, control height and music volume. The sound tab also checks in OnEnable which
 * of its switches the player can use yet.
 */
#include "board/settings/setting_tabs.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "core/buttons/custom_button.hpp"
#include "core/sound/bgm.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/widgets/radio_button.hpp"
#include "engine/render/canvas.hpp"
#include "engine/text/label.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "player/input/player_arrow_input.hpp"
#include "player/input/player_ui_pos.hpp"
#include "state/save/save_manager.hpp"
#include "state/startup/game_manager.hpp"

namespace game {
namespace {

/// How long a damage number stays at the least.
constexpr int kDamageTextTenths = 6;
constexpr float kSeeThroughAlpha = 0.3f;
constexpr float kUnavailableAlpha = 0.25f;

/// Shows a slider's value, plus `baseTenths`, as seconds.
struct SecondsLabel {
  Ref<Label> label;
  int baseTenths = 0;
  bool tick = false;

  void operator()(int steps) const {
    // Steps are tenths of a second: with a base of 6, step 0 reads "0.6" and step 4 reads "1.0".
    label->SetVariable("Value", fmt::format("{:.1f}", 0.1 * (baseTenths + steps)));
    // Left off for the init callback, so that filling in the label makes no sound; only a moved
    // slider ticks.
    if (tick) SoundManager::PlaySliderMove();
  }
};

void SelectNextLocale() {
  const std::span<const Locale> locales = Locale::Available();
  const size_t current = std::ranges::find(locales, Locale::Selected()) - locales.begin();
  // The remainder wraps from the last language to the first: with three locales, index 2 gives 3 %
  // 3 = 0.
  Locale::Select(locales[(current + 1) % locales.size()]);
}

void SetAvailable(const Toggle& toggle, bool available) {
  // The toggle's node must already carry a CanvasGroup, which BuildSoundTab adds.
  auto& group = toggle.GetNode().Require<CanvasGroup>();
  group.interactable = available;
  group.SetAlpha(available ? 1 : kUnavailableAlpha);
}

}  // namespace

void settingDig::InitSet() {
  SetToggle(&SaveDataSetting::skipItemGetAnim, *itemGetAnimSkipToggle);
  SetToggle(&SaveDataSetting::richDigEffect, *richDigEffectToggle);
  SetToggle(&SaveDataSetting::damageTextOn, *damageTextOnToggle);
  // Comes after the binding of damageTextOnToggle, whose loaded state decides how the details
  // start out.
  SetDetailArea(*damageTextDetailCanvasGroup, *damageTextOnToggle);
  SetToggle(&SaveDataSetting::damageTextSizeLimit, *damageTextSizeLimitToggle);

  RadioButtonGroup& separator = *damageTextSeparateRadioButtonGroup;
  // The button index is stored as the enum's number, so the order of the buttons must follow the
  // values of TextSeparateType.
  separator.InitSet(static_cast<int>(SaveManager::saveDataSetting->textSeparateType));
  separator.OnPushButtonListener.Subscribe([](int index) {
    SaveManager::saveDataSetting->textSeparateType = static_cast<TextSeparateType>(index);
  });

  SetSlider(&SaveDataSetting::damageTextPlusAnimTimeCount, *damateTextTimeSlider,
            {.initMethod = SecondsLabel{damageTextTimeLocStrEvent, kDamageTextTenths},
             .changeMethod = SecondsLabel{damageTextTimeLocStrEvent, kDamageTextTenths, true}});
}

void settingGeneral::InitSet() {
  SetToggle(&SaveDataSetting::uiSkeltonWhenAction, *skeltonUIToggle);
  SetDetailArea(*skeltonUIDetailCanvasGroup, *skeltonUIToggle);
  SetSlider(&SaveDataSetting::uiSkeltonAnimTimeCount, *skeltonUITimeSlider,
            {.initMethod = SecondsLabel{skeltonUITimeLocStrEvent},
             .changeMethod = SecondsLabel{.label = skeltonUITimeLocStrEvent, .tick = true}});

  // The argument can be ignored because SetToggle stores the new value before it calls this. It
  // runs once at setup too, which applies the saved choice.
  const auto setFrameRate = [](bool) { GameManager::SetFPS(); };
  SetToggle(&SaveDataSetting::highPerformance, *highPerformanceToggle,
            {.initMethod = setFrameRate, .changeMethod = setFrameRate});

  SetSlider(&SaveDataSetting::PlayerUIPosY, *uiPosSlider,
            {.changeMethod = [this](int) { playerUIPos->SetPos(); },
             .startInputMethod = [this] { ShowControlsBehind(); },
             .endInputMethod = [this] { subBoardMenuCanvasGroup->SetAlpha(1); }});
}

void settingGeneral::ShowControlsBehind() {
  // The menu turns see-through only while the arrows' node is at exactly full horizontal scale; at
  // any other scale it stays opaque.
  if (playerArrowInput->GetNode().Scale().x == 1)
    subBoardMenuCanvasGroup->SetAlpha(kSeeThroughAlpha);
}

void settingSound::InitSet() {
  SetSliderFloat(&SaveDataSetting::SoundVolume, *soundSlider);
  SetSliderFloat(&SaveDataSetting::BGMVolume, *bgmSlider,
                 {.changeMethod = [](float) { BGM::Entity().ForceSetVolume(); }});
  languageButton->OnClickListener.Subscribe(SelectNextLocale);
  SetToggle(&SaveDataSetting::skipGetAmuletWindow, *skipGetAmuletToggle);
  SetToggle(&SaveDataSetting::skipGetVesselWindow, *skipGetVesselToggle);
}

void settingSound::OnEnable() {
  // Read again on every enable, so something unlocked since the last visit makes its switch usable
  // without running InitSet again.
  SetAvailable(*skipGetAmuletToggle, SaveManager::saveDataGeneral->amuletUnlocked);
  SetAvailable(*skipGetVesselToggle, SaveManager::saveDataGeneral->oreTreeUnlocked);
}

}  // namespace game
