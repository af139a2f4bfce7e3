/*
 * Makes a click on the button beside it play a sound and jump the sub-board menu to the map page.
 */
#include "player/map/ground_map_ui.hpp"

#include "core/buttons/custom_button.hpp"
#include "core/pause/sub_board_menu_manager.hpp"
#include "core/sound/sound_manager.hpp"
#include "player/map/sub_contents_map.hpp"

namespace game {

void groundMapUI::InitSet() {
  GetNode().Require<CustomButton>().OnClickListener.Subscribe(this, &groundMapUI::OpenMap);
}

void groundMapUI::OpenMap() {
  SoundManager::PlaySubButton();
  SubBoardMenuManager::Entity().JumpToPage<subContentsMap>();
}

}  // namespace game
