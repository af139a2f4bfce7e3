/*
 * Throws small stat icons up from the cells that have just got power, one for each point of
 * change. The manager delays and starts them, takes them from a pool and plays the sounds; each
 * icon runs its own flight and gives itself back at the end.
 */
#include "workshop/amulet/overlays/stat_change_icons.hpp"

#include <utility>

#include "core/sound/sound_manager.hpp"
#include "core/util/util_method.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "engine/tween/tween.hpp"

namespace game::AmuletMenu {
namespace {

constexpr float kIconInterval = 0.1f;

}  // namespace

void statsChangeIcon::PlayAnim(bool up, AmuletStat stat, Vec2 localPos) {
  iconImg->SetSprite(up ? upSprite : downSprite);
  statText->SetText(AmuletStatExt::GetStatImgStr(stat));
  RandomStream& random = Random::Cosmetic();
  const int across = random.Int(0, 25);
  const Vec2 start =
      localPos + Vec2{UtilMethod::ApplyRandomNumSign(across, random), random.Int(0, 25)};
  // The icon is marked as taken before it flies, so the pool can tell it from a free one. The end
  // of the path undoes this.
  SetUsable(false);
  Node& icon = GetNode().SetPosition(start).SetScale(1).SetActive(true);

  const int sideways = random.Int(20, 50);
  const float drift = UtilMethod::ApplyRandomNumSign(sideways, random);
  const float rise = random.Int(80, 120);
  const float fall = random.Int(30, 50);
  // Tweens go on while the screen is closed, so an icon in flight always returns to the pool.
  ScaleTo(icon, 0, 0.2f).Delayed(0.6f).Unscaled();
  // The path and the shrinking end together, at 0.6 + 0.2 = 0.8 seconds. With a drift of 30, a
  // rise of 100 and a fall of 40, the icon passes (30, 100) and ends at (57, 60) from its start.
  MoveAlong(icon, {start + Vec2(drift, rise), start + Vec2(1.9f * drift, rise - fall)}, 0.8f,
            PathType::CatmullRom)
      .Unscaled()
      .OnComplete([this] {
        GetNode().SetActive(false);
        SetUsable(true);
      });
}

void statChangeIconManager::UpdateDisplay(UpdateType type, const AmuletInfo& amulet,
                                          const StageCells& cells) {
  if (type != UpdateType::OnSetOre) return;
  for (Cell cell : cells.newElectedTileList) {
    const AmuletInfo::CaseGridInfo& tile = amulet.GetCaseGridInfo(cell);
    // The sign picks the arrow and the size the number of icons: -2 gives two icons pointing down.
    // A change of 0 gives none.
    const int change = AmuletInfoExt::ToStatsValue(tile.gridType);
    PlayIconAnimGridPos(change > 0, tile.targetStat, cell, std::abs(change));
  }
}

void statChangeIconManager::PlayIconAnimGridPos(bool up, AmuletStat stat, Cell gridPos, int count) {
  PlayIconAnim(up, stat, kCaseGrid.CellCentre(gridPos), count);
}

void statChangeIconManager::PlayIconAnim(bool up, AmuletStat stat, Vec2 localPos, int count) {
  for (int i = 0; i < count; ++i) {
    DelayedCall(*this, i * kIconInterval, [=, this] { SetIcon(up, stat, localPos); }).Unscaled();
  }
}

void statChangeIconManager::SetIcon(bool up, AmuletStat stat, Vec2 localPos) {
  objectPool_.GetEntity().PlayAnim(up, stat, localPos);
  // The exchange reads the flag and clears it in one step, so later icons of the same direction
  // stay silent until it is set again. Up and down have separate flags, so one does not mute the
  // other.
  if (std::exchange(up ? canPlayUp_ : canPlayDown_, false)) {
    SoundManager::PlayOneShotRand(up ? upSound : downSound, 0.75f);
  }
}

}  // namespace game::AmuletMenu
