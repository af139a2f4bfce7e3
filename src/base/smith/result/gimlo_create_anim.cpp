/*
 * Plays the forging of one gimlo from a prepared list of blows. `PlayAnim` stops a running
 * sequence, lays out the images and starts the `Forge` routine, which takes the blows in list
 * order and then opens the result card. Ore images stay in `oreImages_` for later runs, so
 * `ResetValue` has to restore them before a start and again at the end.
 */
#include "base/smith/result/gimlo_create_anim.hpp"

#include "base/smith/result/complete_create_menu.hpp"
#include "base/smith/result/gimlo_create_info.hpp"
#include "core/data/ore/ore_data.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/util/color_ext.hpp"
#include "core/util/node_ext.hpp"
#include "engine/render/image.hpp"
#include "engine/render/particles/particle_emitter.hpp"
#include "engine/tween/animator/animator.hpp"
#include "engine/tween/tween.hpp"
#include "state/items/gimlo_info.hpp"

namespace game {
namespace {

struct Pace {
  float beforeOres;
  float flight;
  float afterBlow;
  float beforeLastBlow;
};

/// Asked at every step, so that the switch acts at once.
Pace CurrentPace() {
  return completeCreateMenu::SpeedCreateMode() ? Pace{0.1f, 0.25f, 0.1f, 0.4f}
                                               : Pace{0.3f, 0.4f, 0.7f, 0.5f};
}

}  // namespace

void gimloCreateAnim::PlayAnim(std::vector<AnimContent> contents, GimloPtr gimlo,
                               bool caseIsEnchanted) {
  // A previous `Forge` may still be in its closing wait; left running, it would reset and hide the
  // node in the middle of the new sequence.
  StopAllRoutines();
  ResetValue();
  GetNode().SetActive(true);
  // The last entry has no ore, so it gets no image. Four entries, for example, light up three
  // images; spare ones from a longer run stay hidden by `ResetValue`.
  for (size_t i = 0; i + 1 < contents.size(); ++i) {
    if (i == oreImages_.size()) oreImages_.emplace_back(Instantiate(oreTemplate, *oreParent));
    oreImages_[i]->SetSprite(contents[i].oreData->oreSprite);
    oreImages_[i]->GetNode().SetPosition(RecttransformExt::GetAreaPos(*oreArea)).SetActive(true);
  }
  gimloCaseImage->SetSprite(caseIsEnchanted ? enchantedGimloCaseSprite : gimloCaseSprite);
  StartRoutine(Forge(std::move(contents), std::move(gimlo)));
}

Routine gimloCreateAnim::Forge(std::vector<AnimContent> contents, GimloPtr gimlo) {
  co_await Seconds(CurrentPace().beforeOres);
  for (size_t i = 0; i + 1 < contents.size(); ++i) {
    const Vec2 target = gimloCaseImage->GetNode().Position();
    co_await MoveTo(oreImages_[i], target, CurrentPace().flight);
    co_await Swing();
    ScaleTo(oreImages_[i], 0, 0.2f);
    ScaleTo(gimloCaseImage, 0.9f, 0.05f).Yoyo();
    PlayParticle(contents[i], contents[i].oreData->oreColor);
    co_await Seconds(CurrentPace().afterBlow);
  }

  // The swing itself takes 0.1 s, so the pause is shortened by that much: at the fast pace, 0.3 s
  // plus the swing lands the blow after 0.4 s.
  co_await Seconds(CurrentPace().beforeLastBlow - kSwingTime);
  co_await Swing();
  PlayParticle(contents.back(), gimlo->GimloColor());
  co_await ScaleTo(gimloCaseImage, 0, 0.1f);

  gimloCreateInfo->OpenInfo(gimlo);
  co_await Seconds(1.5f);
  ResetValue();
  GetNode().SetActive(false);
}

Wait gimloCreateAnim::Swing() {
  hammer->Play("strike");
  return Seconds(kSwingTime);
}

void gimloCreateAnim::PlayParticle(const AnimContent& content, Color color) {
  starParticle->settings.bursts = {{0, content.starNum}};
  starParticle->Play();
  smithParticle->Play();
  SoundManager::PlayOneShot(content.hasEnchant ? superStrikeSound : strikeSound);
  strikeParticle->settings.color = {color, ColorExt::ToBright(color, 0.3f)};
  if (content.hasEnchant) strikeParticle->Play();
}

void gimloCreateAnim::ResetValue() {
  for (const auto& image : oreImages_) image->GetNode().SetActive(false).SetScale(1);
  gimloCaseImage->GetNode().SetScale(1);
}

}  // namespace game
