/*
 * Runs the sequence that remaking a ground and moving to one have in common. OpenMenu picks the
 * window by comparing the menu's stage mode with the active one, and a long press in that window
 * starts EventCommon. That routine plays the lead-in and asks for a fade, whose callback,
 * ChangeGround, swaps the ground. Subclasses hook in through the virtual lead-ins and through
 * CreateMethod and MoveMethod, which run between the dropping of the old maps and the loading of
 * the new. The screen cover and music notice begun at the start are ended by the callback given to
 * the fade in.
 */
#include "base/ground_maker/ground_maker_base.hpp"

#include "core/buttons/long_press_button.hpp"
#include "core/motion/fade_canvas.hpp"
#include "core/motion/screen_cover.hpp"
#include "core/sound/bgm.hpp"
#include "core/sound/sound_list.hpp"
#include "core/sound/sound_manager.hpp"
#include "engine/locale/loc_string.hpp"
#include "engine/render/camera.hpp"
#include "ground/grid/ground_manager.hpp"
#include "menu/framework/building_menu_manager.hpp"
#include "player/camera/player_cameras.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/save/save_data_ground.hpp"

namespace game {

void buildingMenuGroundMakerBase::InitSet(BuildingMenuManager& buildingMenuManager) {
  BuildingMenuBase::InitSet(buildingMenuManager);
  createButton->OnLongPressListener.Subscribe(this, &buildingMenuGroundMakerBase::OnClickCreate);
  moveButton->OnLongPressListener.Subscribe(this, &buildingMenuGroundMakerBase::OnClickMove);
}

void buildingMenuGroundMakerBase::OpenMenu() {
  BuildingMenuBase::OpenMenu();
  const bool inPlay = targetStageMode() == StageManager::ActiveStageMode();
  createWindow->SetActive(inPlay);
  moveWindow->SetActive(!inPlay);
  inPlay ? SetCreateWindow() : SetMoveWindow();
}

void buildingMenuGroundMakerBase::OnClickCreate() {
  StartRoutine(
      EventCommon("FadeTitle_RebuildGround", BeforeCreateEvent(), [this] { CreateMethod(); }));
}

void buildingMenuGroundMakerBase::OnClickMove() {
  StartRoutine(EventCommon("FadeTitle_MoveStage", BeforeMoveEvent(), [this] { MoveMethod(); }));
}

Routine buildingMenuGroundMakerBase::EventCommon(const char* titleKey, Routine beforeEventCor,
                                                 Action uniqueAction) {
  ScreenCover::SetActive(true);
  BGM::Entity().StartScreenTopNotice();
  co_await std::move(beforeEventCor);
  // The lambda copies the action, because this routine ends without waiting for the fade and its
  // parameters go with it.
  FadeCanvas::Entity().FadeOut([this, uniqueAction] { ChangeGround(uniqueAction); },
                               Localize("Building_GroundMaker", titleKey), 0.5f);
}

// The order matters: the old maps go first, then the action changes the save data or the stage
// mode, and only then does loading start, so that it works from the new state.
void buildingMenuGroundMakerBase::ChangeGround(const Action& uniqueAction) {
  GroundManager::Entity().DestroyMaps();
  uniqueAction();
  GroundManager::Entity().StartLoadGround();
  manager->CloseMenu();
  FadeCanvas::Entity().FadeIn(1, 1, [] {
    ScreenCover::SetActive(false);
    BGM::Entity().EndScreenTopNotice();
  });
}

// The buttons take 0.3 s to shrink but only 0.2 s is waited, so the subclass's part begins while
// they are still closing. The sound and the camera shake follow once that part is over.
Routine buildingMenuGroundMakerBase::BeforeCreateEvent() {
  SoundManager::PlayButton();
  co_await Seconds(0.5f);
  ScaleTo(createButton, 0.f, 0.3f);
  ScaleTo(manager->BackButtonTM(), 0.f, 0.3f);
  co_await Seconds(0.2f);
  co_await BeforeCreateEventUnique();
  SoundManager::PlayOneShot(SoundList::Entity().groundMakerCreate);
  Shake(playerCameras::Entity().GetCam(playerCameras::CamMode::Menu), 1.3f, 0.07f, 11);
  co_await Seconds(0.7f);
}

void buildingMenuGroundMakerBase::CreateMethod() {
  SaveDataGroundOtherBase& other = StageManager::CurrentGroundOtherSaveData();
  // The warp machines standing in the old ground go back to the bag: three saved positions add
  // three machines. They must be counted before `other` is recreated below.
  GeneralBagWarpMachine::AddMachine(static_cast<int>(other.warpMachinePosList.size()));
  StageManager::CurrentGroundBlockSaveData().RecreateData();
  other.RecreateData();
  // Undoes the shrinking from BeforeCreateEvent; otherwise both buttons would still have scale 0
  // when the menu is next opened.
  createButton->GetNode().SetScale(1);
  manager->BackButtonTM().SetScale(1);
}

Routine buildingMenuGroundMakerBase::BeforeMoveEvent() {
  SoundManager::PlayOneShot(SoundList::Entity().groundMakerMove);
  co_await Seconds(0.2f);
}

void buildingMenuGroundMakerBase::MoveMethod() { StageManager::ChangeStageMode(targetStageMode()); }

}  // namespace game
