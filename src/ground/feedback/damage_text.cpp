#include "ground/feedback/damage_text.hpp"

#include "engine/base/random.hpp"
#include "engine/text/label.hpp"
#include "engine/tween/tween.hpp"
#include "state/inventory/general_bag_counts.hpp"
#include "state/save/save_manager.hpp"

namespace game {
namespace {

constexpr float kMaxScale = 3;
constexpr float kLimitedScale = 1;

const SaveDataSetting& Settings() { return *SaveManager::saveDataSetting; }

}  // namespace

std::string damageText::DamageToStr(int damage) {
  std::string digits = std::to_string(damage);
  const TextSeparateType type = Settings().textSeparateType;
  if (type == TextSeparateType::None) return digits;

  const int group = type == TextSeparateType::ThreeDigit ? 3 : 4;
  const int firstDigit = damage < 0 ? 1 : 0;
  for (int at = static_cast<int>(digits.size()) - group; at > firstDigit; at -= group) {
    digits.insert(at, 1, ',');
  }
  return digits;
}

void damageText::SetText(int damage, Cell blockPos, float textScale) {
  usable_ = false;
  text->GetNode().SetScale(
      std::min(textScale, Settings().damageTextSizeLimit ? kLimitedScale : kMaxScale));
  text->SetText(DamageToStr(damage)).SetAlpha(1);

  RandomStream& random = Random::Cosmetic();
  Node& node = GetNode();
  node.SetPosition(Vec2(blockPos) + Vec2{random.Float(-0.2f, 0.2f), random.Float(0, 0.3f)});
  node.SetScale(0).SetActive(true);

  const float plusTime = static_cast<float>(Settings().damageTextPlusAnimTimeCount) * 0.1f;
  Sequence(*this)
      .Insert(0, ScaleTo(node, 1, 0.2f))
      .Insert(0, MoveYTo(node, random.Float(0.2f, 0.3f), 0.3f).Relative())
      .Insert(0.3f, MoveYTo(node, -0.35f, plusTime + 0.2f).Relative())
      .Insert(0, MoveXTo(node, random.Float(-0.2f, 0.2f), 0.4f).Relative())
      .Insert(plusTime + 0.4f, FadeTo(text, 0, 0.2f))
      .OnComplete([this] {
        GetNode().SetActive(false);
        usable_ = true;
      });
}

void BlockDamageTextCreator::OnCreate() {
  SceneEntity::OnCreate();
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
  if (Settings().damageTextOn) Entity().objectPoolHeal_.GetEntity().SetText(healValue, blockPos, 1);
}

}  // namespace game
