/*
 * Runs the artifact menu, either as the big haniwa's screen or as a loop over single artifacts. In
 * the loop `SetBeforeIdentify` presents an artifact and arms the tap panel, a tap runs
 * `IdentifyAnim`, and the next button leads back to the start. The artifact is used up and its
 * result credited before any animation plays. The tap panel and the screen cover keep a second tap
 * from starting a step while one is running.
 */
#include "workshop/artifacts/artifact_menu.hpp"

#include "core/buttons/custom_button.hpp"
#include "core/data/haniwa/haniwa_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "core/motion/screen_cover.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/widgets/event_trigger_method.hpp"
#include "engine/render/canvas.hpp"
#include "engine/text/label.hpp"
#include "engine/tween/tween.hpp"
#include "menu/framework/building_menu_manager.hpp"
#include "player/stats/player_equip_info.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/haniwa_info.hpp"
#include "state/save/save_manager.hpp"
#include "tutorial/tutorial_manager.hpp"
#include "workshop/artifacts/artifact_info_panels.hpp"
#include "workshop/artifacts/artifact_rewards.hpp"
#include "workshop/artifacts/artifact_stage.hpp"
#include "workshop/artifacts/batch/big_haniwa_open_menu.hpp"

namespace game {
namespace {

using TitleType = menuTitle::TitleType;

constexpr float kButtonTime = 0.2f;
constexpr int kClearsForSpeedToggle = 6;
constexpr int kHaniwaForPartsTutorial = 3;

bool OffersSpeedToggle() {
  // Clears of all ruins count together, so 3, 2 and 1 are enough. The 64-bit start value makes the
  // whole sum 64-bit.
  const std::vector<int>& clears = SaveManager::saveDataRuin->ruinClearCounts;
  return std::accumulate(clears.begin(), clears.end(), int64_t{0}) >= kClearsForSpeedToggle;
}

void QueueTotemTutorials(const TotemData& totem) {
  TutorialManager::PlayTutorial(TutorialName::Totem, 1);
  if (totem.GetCurrentLv() > 0) TutorialManager::PlayTutorial(TutorialName::TotemLevel, 1);
}

void QueueHaniwaTutorials(const HaniwaInfo& haniwa) {
  using Stat = HaniwaDataBase::HaniwaStatsType;
  constexpr std::array kStatTutorials{std::pair(Stat::Time, TutorialName::HaniwaStatsTime),
                                      std::pair(Stat::Luck, TutorialName::HaniwaStatsLuck),
                                      std::pair(Stat::Sight, TutorialName::HaniwaStatsSight)};
  // The first haniwa brings only the basic lesson. The one on parts waits for a later haniwa, with
  // at least three in the bag.
  if (!TutorialManager::TutorialPlayed(TutorialName::Haniwa)) {
    TutorialManager::PlayTutorial(TutorialName::Haniwa, 1);
  } else if (GeneralBagHaniwa::GetContentsSum() >= kHaniwaForPartsTutorial) {
    TutorialManager::PlayTutorial(TutorialName::HaniwaParts, 1);
  }
  if (haniwa.hasBEn) TutorialManager::PlayTutorial(TutorialName::HaniwaEncha, 1);
  for (const auto& [stat, tutorial] : kStatTutorials) {
    // Head and body are both checked, so a haniwa with Time on one and Luck on the other queues
    // two lessons.
    if (haniwa.HeadData()->statsType == stat || haniwa.BodyData()->statsType == stat) {
      TutorialManager::PlayTutorial(tutorial, 0.5f);
    }
  }
}

}  // namespace

void menuTitle::SetText(TitleType type) {
  // The strings must stand in the order of `TitleType`; `at` throws if one is missing at the end.
  locStrEvent->SetText(titleLocStrings.at(static_cast<size_t>(type)));
}

bool buildingMenu_ArtifactOpen::IsBigHaniwaMode() {
  // The count alone is not enough: until every listed tutorial has been played, even a full bag
  // opens the normal screen.
  return GeneralBagArtifact::GetSum() >= BigHaniwaCount &&
         std::ranges::all_of(BigHaniwaTutorials, [](TutorialName name) -> bool {
           return TutorialManager::TutorialPlayed(name);
         });
}

// Returns a reference into the saved settings, so the toggle's handler changes the setting by
// assigning to the call.
bool& buildingMenu_ArtifactOpen::SpeedOpenMode() {
  return SaveManager::saveDataSetting->SpeedyOpenArtifact;
}

void buildingMenu_ArtifactOpen::InitSet(BuildingMenuManager& buildingMenuManager) {
  BuildingMenuBase::InitSet(buildingMenuManager);
  EventTriggerMethod::SetEvent(tapPanel->GetNode(), PointerEventKind::Down,
                               [this] { StartRoutine(IdentifyAnim()); });
  nextButton->OnClickListener.Subscribe(this, [this] { StartRoutine(OnClickNext()); });
  // Set silently, because a normal change would run the handlers and play the button sound.
  speedAnimToggle->SetOnSilently(SpeedOpenMode());
  speedAnimToggle->changed.Subscribe(this, [](bool on) {
    SoundManager::PlaySubButton();
    SpeedOpenMode() = on;
  });
  bigHaniwaOpenMenu->InitSet(*this);
}

void buildingMenu_ArtifactOpen::OpenMenu() {
  BuildingMenuBase::OpenMenu();
  const bool big = IsBigHaniwaMode();
  normalOb->SetActive(!big);
  bigOb->SetActive(big);
  if (big) {
    bigHaniwaOpenMenu->OpenMenu();
    return;
  }
  NextButtonTM().SetScale(0);
  StartRoutine(SetBeforeIdentify(false));
}

void buildingMenu_ArtifactOpen::CloseMenu() {
  BuildingMenuBase::CloseMenu();
  // Totems only raise the flag, so the equipment is refreshed once on closing, however many were
  // gained. The exchange also clears the flag for the next visit.
  if (std::exchange(updateEquipInfo, false)) playerEquipInfo::Entity().SetEquip(true);
}

void buildingMenu_ArtifactOpen::SetTapPanelActive(bool active) {
  tapPanel->interactable = active;
  tapPanel->blocksRaycasts = active;
}

Node& buildingMenu_ArtifactOpen::NextButtonTM() const { return *nextButton->GetNode().Parent(); }

Routine buildingMenu_ArtifactOpen::SetBeforeIdentify(bool haveAnim) {
  // Taps stay off until the new artifact stands in place. With an empty bag the routine ends
  // before they are turned on, so a tap cannot call `Use` with nothing there.
  SetTapPanelActive(false);
  // Started and not awaited, so that the old result and the sheet go away at the same time.
  StartRoutine(artifactAfterIdentify->ResetValue(haveAnim));
  co_await artifactIdentifyInfo->ResetValue(haveAnim);

  const bool any = GeneralBagArtifact::NotEmpty();
  menuTitle->SetText(any ? TitleType::TapToIdentify : TitleType::NoTarget);
  speedAnimToggle->GetNode().SetActive(any && OffersSpeedToggle());
  if (!any) {
    artifactBeforeIdentify->SetNoTarget();
    co_return;
  }
  co_await artifactBeforeIdentify->SetTarget(GeneralBagArtifact::GetData(0), haveAnim);
  SetTapPanelActive(true);
}

IdentifyData buildingMenu_ArtifactOpen::IdentifyFirstArtifact() {
  const IdentifyData data = artifactCreator->CreateArtifact(*GeneralBagArtifact::Use());
  if (data.IsTotem()) {
    // Crediting has to come before the reveal, since `artifactInfoTotem` compares the total in the
    // bag with the copies gained.
    CreditTotems(data.totemData, data.totemCount);
    updateEquipInfo = true;
    return data;
  }
  // Until the lesson on parts has been played, a rolled bonus is taken off again. `data` is const,
  // but the haniwa behind its pointer is not, and the panel shows this same object.
  if (!TutorialManager::TutorialPlayed(TutorialName::HaniwaParts)) {
    data.haniwaInfo->bEn = {};
    data.haniwaInfo->hasBEn = false;
  }
  GeneralBagHaniwa::Add(data.haniwaInfo);
  return data;
}

Routine buildingMenu_ArtifactOpen::IdentifyAnim() {
  // Stays up over all the waits below; each path must lower it again or the screen remains
  // blocked.
  ScreenCover::SetActive(true);
  SetTapPanelActive(false);
  ScaleTo(manager->BackButtonTM(), 0, kButtonTime);
  const IdentifyData data = IdentifyFirstArtifact();

  artifactBeforeIdentify->IdentifyAnim(data);
  menuTitle->SetText(TitleType::IdentifyResult);
  speedAnimToggle->GetNode().SetActive(false);
  co_await artifactAfterIdentify->IdeltifyAnim(data);
  co_await artifactIdentifyInfo->ShowInfo(data);

  // Only offered while artifacts remain. It is not awaited, but takes the same time as the back
  // button below.
  if (GeneralBagArtifact::NotEmpty()) ScaleTo(NextButtonTM(), 1, kButtonTime);
  co_await ScaleTo(manager->BackButtonTM(), 1, kButtonTime);
  ScreenCover::SetActive(false);
  // Lessons are queued once the cover is down and the result is fully shown.
  if (data.IsTotem()) {
    QueueTotemTutorials(*data.totemData);
  } else {
    QueueHaniwaTutorials(*data.haniwaInfo);
  }
}

Routine buildingMenu_ArtifactOpen::OnClickNext() {
  ScreenCover::SetActive(true);
  // Runs alongside the buttons' exit. The cover may lift before the next artifact is ready, and by
  // then the disabled tap panel holds taps back.
  StartRoutine(SetBeforeIdentify(true));
  ScaleTo(NextButtonTM(), 0, kButtonTime);
  co_await ScaleTo(manager->BackButtonTM(), 0, kButtonTime);
  ScreenCover::SetActive(false);
}

}  // namespace game
