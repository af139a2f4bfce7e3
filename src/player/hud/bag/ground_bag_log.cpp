/*
 * Keeps one tab per sprite in the log: a repeated item raises the count of its tab, a new one
 * takes a slot from the pool. Each count sets the closing timer anew. A closing tab first leaves
 * the active list, then shrinks, and only then becomes usable again.
 */
#include "player/hud/bag/ground_bag_log.hpp"

#include "engine/render/image.hpp"
#include "engine/text/label.hpp"

namespace game {
namespace {

constexpr float kTabPitch = 130;
constexpr float kSlideFrom = -300;
/// A tab stays this long after its last item.
constexpr float kTabSeconds = 2;

}  // namespace

void groundBagLogSlot::SetItem(const Sprite& sprite, int index) {
  SetUsable(false);
  image->SetSprite(sprite);
  SetCount(1);
  GetNode().SetAnchoredPosition({kSlideFrom, 0}).SetScale(1).SetActive(true);
  // SetPos keeps the current x, so the slide's start must be set before it. Index 2 gives y -260.
  SetPos(index);
  AnchoredMoveXTo(*this, 0, 0.5f).Eased(Ease::OutBack).Unscaled();
}

void groundBagLogSlot::AddItem() {
  SetCount(count_ + 1);
  countTextTween_.SetTween(ScaleTo(countText, 1.2f, 0.1f).Yoyo().Eased(Ease::InOutQuad).Unscaled());
}

void groundBagLogSlot::CloseTab() {
  // Leaving the list first keeps AddLog from counting on a tab that is shrinking.
  groundBagLog->LogClosed(*this);
  ScaleTo(*this, 0, 0.2f).Unscaled().OnComplete([this] {
    GetNode().SetActive(false);
    SetUsable(true);
  });
}

void groundBagLogSlot::SetPos(int index) {
  GetNode().SetAnchoredPosition({GetNode().AnchoredPosition().x, -kTabPitch * index});
}

void groundBagLogSlot::SetCount(int count) {
  count_ = count;
  countText->SetText("×" + std::to_string(count));
  closeTween_.SetTween(DelayedCall(*this, kTabSeconds, [this] { CloseTab(); }).Unscaled());
}

void groundBagLog::AddLog(const Sprite& sprite) {
  for (const Ref<groundBagLogSlot>& slot : activeSlots_) {
    if (slot->image->GetSprite() == sprite) return slot->AddItem();
  }
  groundBagLogSlot& slot = logPools_.GetEntity();
  // The size is read before the slot is added, so the first tab gets index 0.
  slot.SetItem(sprite, static_cast<int>(activeSlots_.size()));
  activeSlots_.emplace_back(slot);
}

void groundBagLog::LogClosed(groundBagLogSlot& slot) {
  std::erase(activeSlots_, Ref(slot));
  int index = 0;
  for (const Ref<groundBagLogSlot>& other : activeSlots_) other->SetPos(index++);
}

}  // namespace game
