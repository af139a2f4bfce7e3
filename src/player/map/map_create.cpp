/*
 * Keeps the map picture, the player's icon and the marks in step with the ground. InitSet makes
 * the texture that UpdateMap paints, so it must run first. Icon and marks are placed by plain cell
 * coordinates.
 */
#include "player/map/map_create.hpp"

#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "player/player_manager.hpp"
#include "state/ground/stage_manager.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

constexpr float kIconShownSeconds = 1;
constexpr float kIconHiddenSeconds = 0.4f;

}  // namespace

void mapCreate::InitSet() {
  // The extra row is for the surface: the rows go from 0 down to -GROUNDHEIGHT, both included.
  mapTex_ = Texture(GROUNDWIDTH, GROUNDHEIGHT + 1, TextureFilter::Point);
  mapImg->SetSprite(Sprite(mapTex_)).SetNativeSize();
  iconImagePlayer->SetColor(colors.playerColor);
  iconImageWarp->SetColor(colors.warpColor);
  playerIconRTM->GetBelow<Image>()->SetColor(colors.playerColor);
}

void mapCreate::UpdateMap() {
  PaintMap(mapTex_.Edit(), colors);
  playerIconRTM->SetAnchoredPosition(Vec2(PlayerManager::Entity().playerPos));
  SetMark();
  SetAltarMark();
}

void mapCreate::SetMark() {
  markParent->DestroyChildren();
  for (const Cell& cell : StageManager::CurrentGroundOtherSaveData().mapMarkPosList) {
    Node& mark = Instantiate(markTemplate, *markParent).SetAnchoredPosition(Vec2(cell));
    mark.GetBelow<Label>()->SetText(std::to_string(-cell.y));
  }
  // Marks just made still have their template's scale.
  SetMarksScale();
}

void mapCreate::SetAltarMark() {
  altarMarkParent->DestroyChildren();
  for (const Cell& cell : MarkedAltars()) {
    Instantiate(altarMarkTemplate, *altarMarkParent).SetAnchoredPosition(Vec2(cell));
  }
  SetMarksScale();
}

void mapCreate::SetMarksScale() {
  // Cancels the zoom of the map's parent: at a zoom of 20 a mark gets 1.5, and 20 * 1.5 is again
  // 30. The saved zoom must not be 0.
  const float scale = kMarkScale / SaveManager::saveDataSetting->MapScale;
  for (const Ref<Node>& parent : {markParent, altarMarkParent}) {
    for (Node* mark : parent->Children()) mark->SetScale(scale);
  }
}

Routine mapCreate::Blink() {
  while (true) {
    // Begins with the icon on, so it is visible as soon as the page opens.
    playerIconRTM->SetActive(true);
    co_await RealSeconds(kIconShownSeconds);
    playerIconRTM->SetActive(false);
    co_await RealSeconds(kIconHiddenSeconds);
  }
}

}  // namespace game
