/*
 * Shows damage and healing as numbers that pop out of a block. The creator picks a pool by kind,
 * and the text formats the number, scales it, places it clear of the player and runs one tween
 * sequence that ends by freeing it. The label's own node holds the placement, while the outer node
 * carries the random shift and the motion, so the two do not disturb each other.
 */
#include "ground/feedback/damage_text.hpp"

#include "engine/base/random.hpp"
#include "engine/render/sprite.hpp"
#include "engine/text/label.hpp"
#include "engine/tween/tween.hpp"
#include "player/hud/battery/ground_battery_ui.hpp"
#include "player/player_manager.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

constexpr float kMaxScale = 3;
constexpr float kLimitedScale = 1;
// From the middle of the block to the edge of its number, in cells.
constexpr float kGapBelow = 0.75f;
constexpr float kGapBeside = 0.6f;
/// A wider number would run off the screen there.
constexpr float kWidestBeside = 3.6f;

const SaveDataSetting& Settings() { return *SaveManager::saveDataSetting; }

/// Where a number of `size` stands from its block so as to hide neither the block nor the player,
/// who is about to step there: beside a shaft and away from the battery, or else below the block.
Vec2 OutOfTheWay(Cell blockPos, Vec2 size) {
  // With no player to avoid, the number stays centred on the block.
  if (!PlayerManager::HasEntity()) return {0, 0};
  const Cell from = blockPos - PlayerManager::Entity().playerPos;
  // The block is in the player's column. A number 1 cell wide is centred 1.1 cells from the block,
  // on the side given by the negated BarSide.
  if (from.x == 0 && size.x <= kWidestBeside) {
    return {-groundBatteryUI::Entity().BarSide() * (kGapBeside + size.x / 2), 0};
  }
  // For a block above the player, the number's lower edge sits at the block's centre, which keeps
  // it off the player below.
  if (from.y > 0) return {0, size.y / 2};
  return {0, -kGapBelow - size.y / 2};
}

}  // namespace

std::string damageText::DamageToStr(int damage) {
  std::string digits = std::to_string(damage);
  const TextSeparateType type = Settings().textSeparateType;
  if (type == TextSeparateType::None) return digits;

  const int group = type == TextSeparateType::ThreeDigit ? 3 : 4;
  // Skips the minus sign, so that -123 does not become -,123.
  const int firstDigit = damage < 0 ? 1 : 0;
  // Works from the right, so a comma put in does not shift the places still to come. In groups of
  // three, 1234567 becomes 1234,567 and then 1,234,567.
  for (int at = static_cast<int>(digits.size()) - group; at > firstDigit; at -= group) {
    digits.insert(at, 1, ',');
  }
  return digits;
}

void damageText::SetText(int damage, Cell blockPos, float textScale) {
  SetUsable(false);
  // A requested scale of 5 comes out as 3, or as 1 when the player limits the size.
  const float scale =
      std::min(textScale, Settings().damageTextSizeLimit ? kLimitedScale : kMaxScale);
  // The last use faded the label to 0, so its alpha is reset.
  text->SetText(DamageToStr(damage)).SetAlpha(1);
  // Measured after the text is set, because the placement depends on the width of this very
  // number.
  const Vec2 size = text->PreferredSize() * scale / kPixelsPerWorldUnit;
  text->GetNode().SetScale(scale).SetPosition(OutOfTheWay(blockPos, size));

  RandomStream& random = Random::Cosmetic();
  Node& node = GetNode();
  node.SetPosition(Vec2(blockPos) + Vec2{random.Float(-0.2f, 0.2f), random.Float(0, 0.3f)});
  node.SetScale(0).SetActive(true);

  // Each count adds a tenth of a second. At 5 the fade starts at 0.9 seconds and the text is free
  // again at 1.1.
  const float plusTime = static_cast<float>(Settings().damageTextPlusAnimTimeCount) * 0.1f;
  Sequence(*this)
      .Insert(0, ScaleTo(node, 1, 0.2f))
      .Insert(0, MoveYTo(node, random.Float(0.2f, 0.3f), 0.3f).Relative())
      .Insert(0.3f, MoveYTo(node, -0.35f, plusTime + 0.2f).Relative())
      .Insert(0, MoveXTo(node, random.Float(-0.2f, 0.2f), 0.4f).Relative())
      .Insert(plusTime + 0.4f, FadeTo(text, 0, 0.2f))
      .OnComplete([this] {
        GetNode().SetActive(false);
        SetUsable(true);
      });
}

void BlockDamageTextCreator::OnCreate() {
  SceneEntity::OnCreate();
  // Each style has its own template and so its own pool; a freed text returns in the same style.
  objectPool_ = {normalTemplate, GetNode()};
  objectPoolCritical_ = {criticalTemplate, GetNode()};
  objectPoolHeal_ = {healTemplate, GetNode()};
}

void BlockDamageTextCreator::SetText(int damage, Cell blockPos, float textScale, bool critical) {
  int& sum = SaveManager::saveDataStatistics->AddDamageSum;
  sum = CappedSum(sum, damage);
  if (!Settings().damageTextOn) return;
  auto& pool = critical ? Entity().objectPoolCritical_ : Entity().objectPool_;
  pool.GetEntity().SetText(damage, blockPos, textScale);
}

void BlockDamageTextCreator::SetHealText(int healValue, Cell blockPos) {
  // Healing leaves the damage sum alone and is shown at scale 1.
  if (Settings().damageTextOn) Entity().objectPoolHeal_.GetEntity().SetText(healValue, blockPos, 1);
}

}  // namespace game
