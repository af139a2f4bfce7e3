/*
 * Passes set-up and opening on to the components of the page's own node; each opening redraws the
 * map first, then centres it on the player and refreshes the mark button and depth display.
 */
#include "player/map/sub_contents_map.hpp"

#include "player/map/map_controls.hpp"
#include "player/map/map_create.hpp"

namespace game {

void subContentsMap::InitSet() {
  GetNode().Require<mapCreate>().InitSet();
  GetNode().Require<mapScale>().InitSet();
  GetNode().Require<mapMove>().InitSet();
  GetNode().Require<mapMarkSetter>().InitSet();
}

void subContentsMap::OpenWindow() {
  SubBoardMenuContentsBase::OpenWindow();
  GetNode().Require<mapCreate>().UpdateMap();
  GetNode().Require<mapMove>().MoveToPlayer();
  GetNode().Require<mapMarkSetter>().UpdateButton();
  GetNode().Require<mapDepthMeter>().UpdateDisplay();
}

}  // namespace game
