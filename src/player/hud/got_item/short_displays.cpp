/*
 * Plays the short pop-up for a found item: it grows at a random place, waits, wobbles, waits again
 * and shrinks. For an amulet the picture is dressed first, then the shared PopUp starts Anim.
 */
#include "player/hud/got_item/short_displays.hpp"

#include "engine/base/random.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "state/items/amulet_info.hpp"

namespace game {

void ShortDisplayElement::PopUp() {
  // Stays in use until Anim has hidden the node, so that another find in the meantime gets a
  // different element.
  SetUsable(false);
  RandomStream& random = Random::Cosmetic();
  GetNode()
      .SetPosition({random.Float(0.3f, 0.7f), random.Float(0.6f, 0.8f)})
      .SetScale(0)
      .SetActive(true);
  StartTask(Anim());
}

Routine ShortDisplayElement::Anim() {
  co_await ScaleTo(*this, 1, 0.4f).Eased(Ease::OutBack);
  co_await Seconds(1.3f);
  co_await RotateTo(*this, -12, 0.18f).Linear().Yoyo(4);
  co_await Seconds(1.6f);
  co_await ScaleTo(*this, 0, 0.4f).Eased(Ease::InBack);
  GetNode().SetActive(false);
  SetUsable(true);
}

void getAmuletShortDisplayElement::PlayAnim(const AmuletInfo& amulet) {
  const OreAmuletData& look = *amulet.MainOreAmuletData();
  amuSRen->SetSprite(look.yokoSkinSprite).SetColor(amulet.AmuletColor());
  // This moves the picture's node, while PopUp places the element's, so neither overwrites the
  // other.
  amuSRen->GetNode().SetPosition(look.GetCenterPos(amuSRen->GetNode()));
  PopUp();
}

}  // namespace game
