/*
 * Replays how newly got copies of a totem fill its meter bar by bar, raise its level and, once the
 * highest level is full, turn into ruin coins. SetLooks draws the meter as it was before the
 * copies, and LvAnim then plays them one by one. LvAnim needs that call first, with the same totem
 * and count, since it grows the bars that CreateDisplay left in fills_. Both work back from the
 * count in the bag, which must already include the new copies.
 */
#include "workshop/artifacts/totem_lv_anim.hpp"

#include "core/data/common/common_data.hpp"
#include "core/data/totem/totem_data.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/text/text_variables.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "engine/tween/tween.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "workshop/artifacts/artifact_menu.hpp"
#include "workshop/artifacts/artifact_rewards.hpp"

namespace game {
namespace {

constexpr float kIconPulse = 0.85f;
constexpr Cell kCoinSpread{130, 110};

Sprite LevelIcon(int level) { return CommonData::Entity().totemLvIconSprites.at(level); }

}  // namespace

// Say level 2 needs 3 copies and level 3 needs 6: a count of 4 is level 2, so the meter has 6 - 3
// = 3 bars, of which 4 - 3 = 1 is filled. At the highest level `next` stays at MaxLv, so the last
// level's bars are kept, and the filled ones are capped at their number.
totemLvAnim::BarFill totemLvAnim::GetBarFillNum(int count) {
  const int next = std::min(TotemData::CalcLvByCount(count) + 1, TotemData::MaxLv);
  const int start = TotemData::GetRequiredCount(next - 1);
  const int bars = TotemData::GetRequiredCount(next) - start;
  return {bars, std::min(count - start, bars)};
}

void totemLvAnim::SetLooks(const TotemData* totem, int count) {
  // With 10 copies in the bag, 3 of them new, the meter is drawn for 7.
  CreateDisplay(totem, GeneralBagTotem::GetCount(totem) - count);
}

void totemLvAnim::CreateDisplay(const TotemData* totem, int count) {
  const int level = TotemData::CalcLvByCount(count);
  lvIcon->SetSprite(LevelIcon(level));
  // Hidden by alpha and not switched off, so that LevelUp can fade the line in at level 1.
  enchaCanvasGroup->SetAlpha(level > 0 ? 1 : 0);
  ShowEnchant(totem, level);

  const auto [bars, filled] = GetBarFillNum(count);
  // The old fills are children of these bars, so the list is emptied along with them.
  lvMeterParent->DestroyChildren();
  fills_.clear();
  for (int i = 0; i < bars; ++i)
    fills_.emplace_back(barTemplate(*lvMeterParent, i, bars).SetScale(i < filled ? 1.f : 0.f));
}

void totemLvAnim::ShowEnchant(const TotemData* totem, int level) {
  const auto enchant = TotemData::CreateEnchantStatsByLv(totem, level);
  // A level without an enchant gets an empty variable, or the line would keep the text of the one
  // before.
  enchantLocStrEvent->SetVariable(
      "Value", enchant ? enchant->GetLocVar_Enchant(true) : std::make_shared<EnchantVar>());
}

Routine totemLvAnim::LvAnim(const TotemData* totem, int count) {
  const bool speedy = buildingMenu_ArtifactOpen::SpeedOpenMode();
  const int owned = GeneralBagTotem::GetCount(totem);
  // `shown` is the number of copies before the one being played: with 7 owned and 2 new it runs
  // through 5 and 6. A count of 0 plays nothing.
  for (int shown = owned - count; shown < owned; ++shown) {
    const auto [bars, filled] = GetBarFillNum(shown);
    // Below the highest level a full meter has already moved on to the next level's bars, so this
    // copy is surplus.
    if (filled == bars) {
      ScatterRuinCoins();
      co_await ScaleTo(lvIcon, kIconPulse, speedy ? 0.07f : 0.1f).Linear().Yoyo();
      continue;
    }
    SoundManager::PlayOneShot(getSound);
    // Not awaited, so the icon pulses while the bar grows.
    ScaleTo(lvIcon, kIconPulse, 0.1f).Linear().Yoyo();
    co_await ScaleTo(fills_.at(filled), 1, speedy ? 0.2f : 0.3f).Eased(Ease::OutBack);
    // The copy that fills the last bar is the one that reaches the level, hence shown + 1.
    if (filled + 1 == bars) co_await LevelUp(totem, shown + 1);
  }
}

Routine totemLvAnim::LevelUp(const TotemData* totem, int count) {
  const int level = TotemData::CalcLvByCount(count);
  co_await Seconds(0.3f);
  SoundManager::PlayOneShot(lvUpSound);
  lvIconAnimImg->SetSprite(LevelIcon(level)).SetAlpha(0).GetNode().SetScale(3).SetActive(true);
  FadeTo(lvIconAnimImg, 1, 0.5f);
  co_await ScaleTo(lvIconAnimImg, 1, 0.5f).Eased(Ease::OutBack);
  // By speed, so 2 is the change of alpha per second and the fade from 0 to 1 takes half a second.
  if (level == 1) co_await FadeTo(enchaCanvasGroup, 1, 2).BySpeed();

  SoundManager::PlayOneShot(updateEnchantSound);
  ShowEnchant(totem, level);
  enchantLocStrEvent->GetNode().SetScale(0.9f);
  co_await ScaleTo(enchantLocStrEvent, 1.3f, 0.2f);
  co_await ScaleTo(enchantLocStrEvent, 1, 0.2f);
  co_await Seconds(0.3f);

  // The meter is squeezed flat while CreateDisplay swaps its bars, so the change in their number
  // is not seen. CreateDisplay also gives lvIcon the new picture, after which the icon on top of
  // it can go.
  co_await ScaleYTo(lvMeterParent, 0, 0.1f);
  CreateDisplay(totem, count);
  lvIconAnimImg->GetNode().SetActive(false);
  co_await ScaleYTo(lvMeterParent, 1, 0.1f).Delayed(0.1f);
  co_await Seconds(0.3f);
}

// Starts the coins and returns at once. A coin lives for up to 0.2 + 0.3 + 3 + 0.14 = 3.64 s,
// longer than the pulse LvAnim waits for, so coins of several surplus copies overlap.
void totemLvAnim::ScatterRuinCoins() {
  RandomStream& random = Random::Cosmetic();
  SoundManager::PlayOneShot(getRuinCoinSound);
  for (int i = 0; i < kRuinCoinsPerSurplusTotem; ++i) {
    Node& coin = Instantiate(ruinCoinTemplate, *ruinCoinParent).SetScale(0);
    coin.SetPosition(
        {random.Int(-kCoinSpread.x, kCoinSpread.x), random.Int(-kCoinSpread.y, kCoinSpread.y)});
    Sequence(coin)
        .Wait(random.Float(0, 0.2f))
        .Append(ScaleTo(coin, 1, 0.3f).Eased(Ease::OutBack))
        .Wait(3)
        .Append(ScaleTo(coin, 0, 0.14f))
        .Call([&coin] { coin.Destroy(); });
  }
}

}  // namespace game
