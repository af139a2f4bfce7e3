/*
 * Stores a found amulet and then presents it, in a queued window or through the short display.
 * When its turn comes, RealPlayGetAmulet starts OpenWindow, which fills the window, shows it,
 * plays the curse reveal if there is one and waits until the player closes it. For a cursed amulet
 * the window is filled from a decoy, and RevealCurse later puts the real tiles and star in its
 * place.
 */
#include "tutorial/notices/get_amulet_manager.hpp"

#include "core/data/totem/totem_data.hpp"
#include "core/motion/tween_method.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/text/text_variables.hpp"
#include "engine/base/random.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "state/items/amulet_info.hpp"
#include "state/items/views/amulet_case_view.hpp"
#include "state/items/views/amulet_power_star.hpp"
#include "state/items/views/info_fav_component.hpp"
#include "state/items/views/item_views.hpp"
#include "state/save/save_manager.hpp"
#include "tutorial/notices/amulet_decoy.hpp"
#include "tutorial/notices/screen_top_notice_manager.hpp"

namespace game {
namespace {

using BonusEffectType = AmuletInfo::BonusEffectType;
using CurseState = AmuletInfo::CurseState;

constexpr float kPlainHeight = 1180;
constexpr float kHeightWithBonus = 1280;
constexpr int kTotemSubSize = 90;
constexpr float kHeadGap = 8;
constexpr Cell kBurstReach{400, 300};
constexpr float kCurseVolume = 1.7f;

/// From -`reach` to `reach`, both left out.
float Scatter(RandomStream& random, int reach) {
  // A first draw of 150 gives 150 if the second is 1, and -150 if it is 0.
  return random.Int(0, reach) * (random.Int(0, 2) == 1 ? 1.0f : -1.0f);
}

}  // namespace

void GetAmuletManager::PlayGetAmulet(AmuletPtr amuletInfo) {
  // Comes before any display, so the amulet is kept even if the window is skipped and no short
  // display is set. The pointer is copied here because it is still needed below.
  GeneralBagAmulet::Add(amuletInfo);
  if (!SaveManager::saveDataSetting->skipGetAmuletWindow) {
    ScreenTopNoticeManager::Entity().SetAnimInList(std::move(amuletInfo));
  } else if (getAmuletShortDisplay) {
    getAmuletShortDisplay(*amuletInfo);
  }
}

void GetAmuletManager::RealPlayGetAmulet(AmuletPtr amuletInfo) {
  StartRoutine(OpenWindow(std::move(amuletInfo)));
}

Routine GetAmuletManager::OpenWindow(AmuletPtr amuletInfo) {
  const bool cursed = amuletInfo->curseState == CurseState::Curse;
  // The decoy lives only until the end of this statement, so Fill must finish with it and keep no
  // reference. The real amulet goes along as the second argument.
  Fill(cursed ? *MakeAmuletDecoy(*amuletInfo) : *amuletInfo, amuletInfo);
  co_await Pause();
  co_await Appear();
  if (cursed) co_await RevealCurse(amuletInfo);
  co_await RealSeconds(0.3f);
  co_await StayUntilClosed();
  Release();
}

Routine GetAmuletManager::RevealCurse(AmuletPtr amuletInfo) {
  co_await RealSeconds(0.7f);
  curseSkullTM->SetActive(true);
  SoundManager::PlayOneShot(skullAppearSound);
  co_await RealSeconds(2);

  BurstParticles();
  caseView->ShowCursedTiles(*amuletInfo);
  amuletPowerStar->SetDisplay(*amuletInfo);
  // The bonus on display belonged to the decoy, so it goes when the real tiles appear.
  bonusTotemText->GetNode().SetActive(false);
  bonusEnchaText->GetNode().SetActive(false);
  curseEffectOb->SetActive(true);
  SoundManager::PlayOneShot(curseSound, kCurseVolume);
  TweenMethod::DoBeat(curseEffectOb, 1.1f, 0.3f).Unscaled();
  co_await RealSeconds(1.5f);
  curseSkullTM->SetActive(false);
}

void GetAmuletManager::Fill(const AmuletInfo& shown, const AmuletPtr& got) {
  icon->SetDisplay(shown);
  caseView->Show(shown);
  materials->Show(shown);
  amuletPowerStar->SetDisplay(shown);
  ShowBonus(shown);
  curseEffectOb->SetActive(false);
  // Gets the real amulet even while a decoy is shown, so that the control acts on the one in the
  // inventory.
  infoFavComponent->SetInfo(got);

  // The curse is read from the real amulet, as the decoy has none. A cursed amulet thus gets the
  // height of 1280 even if its decoy has no bonus, and the window need not grow when the curse
  // effect appears.
  const bool plain =
      shown.bonusEffectType == BonusEffectType::None && got->curseState == CurseState::None;
  windowRTM->SetHeight(plain ? kPlainHeight : kHeightWithBonus);
}

void GetAmuletManager::ShowBonus(const AmuletInfo& shown) {
  bonusEnchaText->GetNode().SetActive(shown.bonusEffectType == BonusEffectType::Enchant);
  bonusTotemText->GetNode().SetActive(shown.bonusEffectType == BonusEffectType::Totem);
  if (shown.bonusEffectType == BonusEffectType::Enchant) {
    // The level is the number of effect tiles, so a decoy with its single tile shows level 1.
    const int level = static_cast<int>(shown.effectTilePosList.size());
    bonusEnchaText->SetVariable("Value",
                                std::make_shared<EnchantVar>(shown.effectTileBonusIndex, level));
  } else if (shown.bonusEffectType == BonusEffectType::Totem) {
    const TotemData& totem = *TotemDataList::Get(shown.effectTileBonusIndex);
    bonusTotemText->SetText(totem.GetTotemNameWithSubSize(kTotemSubSize, false));
    Node& head = bonusTotemImg->SetSprite(totem.headSprite).GetNode();
    // Sets the picture to the left of the centred text, which must be set first because its width
    // is measured. With a text 300 wide and a picture 80 wide, x is -(300 + 80) / 2 - 8 = -198;
    // the picture then ends at -158, 8 short of the text's edge at -150.
    head.SetPosition({-(bonusTotemText->FittedSize().x + head.Size().x) / 2 - kHeadGap, 0});
  }
}

void GetAmuletManager::BurstParticles() {
  RandomStream& random = Random::Cosmetic();
  for (Node* particle : curseParticleParent->Children()) {
    // The particles are reused, so position and alpha are reset before each burst; the last one
    // left them scattered and faded out.
    particle->SetScale(random.Float(0.6f, 1.1f)).SetPosition({}).SetRotation(random.Int(0, 360));
    const Vec2 goal{Scatter(random, kBurstReach.x), Scatter(random, kBurstReach.y)};
    MoveTo(particle, goal, random.Float(0.8f, 1)).Unscaled();
    Graphic& image = particle->Require<Image>().SetAlpha(1);
    // The fade ends 1.2 to 1.4 seconds after the burst, within the 1.5 seconds that RevealCurse
    // waits before it hides the skull.
    FadeTo(image, 0, 0.4f).Delayed(random.Float(0.8f, 1)).Unscaled();
  }
}

}  // namespace game
