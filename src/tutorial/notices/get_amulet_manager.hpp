#pragma once

#include <functional>

#include "core/scene/scene_entity.hpp"
#include "engine/audio/audio_clip.hpp"
#include "state/items/item_fwd.hpp"
#include "tutorial/notices/notice_frame.hpp"

namespace game {

class AmuletCaseView;
class AmuletMaterialsView;
class AmuletView;
class amuletPowerStar;
class infoFavComponent;

/// Takes a found amulet into the inventory and presents it. A cursed one first poses as an
/// ordinary amulet, until a skull gives it away.
class GetAmuletManager : public SceneEntity<GetAmuletManager>, public NoticeFrame {
 public:
  /// The amulet is in the inventory at once; its window takes its turn among the notices.
  void PlayGetAmulet(AmuletPtr amuletInfo);

  /// For the notice queue, when the amulet's turn has come.
  void RealPlayGetAmulet(AmuletPtr amuletInfo);

  /// Plays the short pop-up that the player may choose in place of the window.
  std::function<void(const AmuletInfo&)> getAmuletShortDisplay;

  Ref<AmuletView> icon;
  Ref<AmuletCaseView> caseView;
  Ref<AmuletMaterialsView> materials;
  /// Its string names the enchant as "Value".
  Ref<Label> bonusEnchaText;
  Ref<Label> bonusTotemText;
  Ref<Image> bonusTotemImg;
  Ref<game::infoFavComponent> infoFavComponent;
  Ref<game::amuletPowerStar> amuletPowerStar;
  AudioClip skullAppearSound;
  AudioClip curseSound;
  Ref<Node> curseSkullTM;
  Ref<Node> curseParticleParent;
  Ref<Node> curseEffectOb;

 private:
  Routine OpenWindow(AmuletPtr amuletInfo);
  Routine RevealCurse(AmuletPtr amuletInfo);
  void Fill(const AmuletInfo& shown, const AmuletPtr& got);
  void ShowBonus(const AmuletInfo& shown);
  void BurstParticles();
};

}  // namespace game
