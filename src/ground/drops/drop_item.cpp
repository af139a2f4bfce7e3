/*
 * Runs one pooled icon from its cell to the player and then calls back. Both entry points end in
 * the Fly routine, which hops or shrinks the icon, waits, chases the player, shrinks it away and
 * hands it back to the pool. The icon is marked as taken from the start until the last step of
 * that routine.
 */
#include "ground/drops/drop_item.hpp"

#include "core/data/amulet/ore_amulet_data.hpp"
#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "player/player_manager.hpp"
#include "state/items/amulet_info.hpp"

namespace game {
namespace {

constexpr float kRestScale = 0.9f;
constexpr float kSecondsPerCell = 0.25f;

}  // namespace

void dropItem::InitSet() { playerTM_ = PlayerManager::Entity().GetNode(); }

void dropItem::PlayDropAnim(Sprite sprite, Cell startPos, AfterAnimMethod afterAnimMethod,
                            float idleTime, bool bounceMove) {
  SetUsable(false);
  sRenderer->SetSprite(std::move(sprite));
  // The previous flight ended at scale 0, so the scale has to be restored.
  GetNode().SetPosition(Vec2(startPos)).SetScale(1).SetActive(true);
  StartRoutine(Fly(std::move(afterAnimMethod), idleTime, bounceMove));
}

void dropItem::PlayDropAmulet(const AmuletInfo& amuletInfo, Cell startPos,
                              AfterAnimMethod afterAnimMethod) {
  const OreAmuletData& data = *amuletInfo.MainOreAmuletData();
  Node& amulet = amuletSRen->GetNode();
  amuletSRen->SetSprite(data.yokoSkinSprite).SetColor(amuletInfo.AmuletColor());
  amulet.SetPosition(data.GetCenterPos(amulet)).SetActive(true);
  // The empty sprite blanks the ordinary picture, leaving the amulet's own renderer to show the
  // item.
  PlayDropAnim({}, startPos, std::move(afterAnimMethod));
}

// Rises 0.2, then falls 0.1 to 0.5, so the icon comes to rest between 0.1 above and 0.3 below its
// start. The sideways drift and the scaling end with the fall, at 0.2 seconds.
Tween dropItem::Hop() {
  RandomStream& random = Random::Cosmetic();
  return Sequence(*this)
      .Append(MoveYTo(*this, 0.2f, 0.1f).Relative().Linear())
      .Append(MoveYTo(*this, -0.1f - random.Float(0, 0.4f), 0.1f).Relative().Linear())
      .Insert(0, MoveXTo(*this, random.Float(-0.35f, 0.35f), 0.2f).Relative())
      .Insert(0.05f, ScaleTo(*this, kRestScale, 0.15f));
}

Routine dropItem::Fly(AfterAnimMethod afterAnimMethod, float idleTime, bool bounceMove) {
  Node& node = GetNode();
  if (bounceMove) {
    co_await Hop();
  } else {
    co_await ScaleTo(node.SetScale(1.5f), kRestScale, 0.2f);
  }
  co_await Seconds(Random::Cosmetic().Float(idleTime, 1.5f * idleTime));

  const Vec2 start = node.Position();
  // The duration is fixed at takeoff, but the target is read anew each frame, so the icon arrives
  // on time even if the player walks off. A start 8 cells away takes 2 seconds; at zero distance
  // the loop is skipped, and with it the division.
  const float flightTime = glm::distance(start, playerTM_->WorldPosition()) * kSecondsPerCell;
  for (float elapsed = 0; elapsed < flightTime;) {
    co_await NextFrame();
    elapsed += Clock::Delta();
    node.SetPosition(Lerp(start, playerTM_->WorldPosition(), std::min(elapsed / flightTime, 1.f)));
  }

  co_await ScaleTo(node, 0, 0.3f);
  Guarded(afterAnimMethod);
  // Hidden again because the next use of this icon may be an ordinary item.
  amuletSRen->GetNode().SetActive(false);
  node.SetActive(false);
  // Comes last, since from here on the pool may hand the icon out again.
  SetUsable(true);
}

}  // namespace game
