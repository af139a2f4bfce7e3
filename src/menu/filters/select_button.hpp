#pragma once

#include "core/game.hpp"
#include "core/motion/mono_tween.hpp"
#include "engine/ui/pointer_event.hpp"

namespace game {

/// A button of a filter that stays lit while it is chosen.
class selectButtonBase : public Component, public PointerDownHandler, public PointerClickHandler {
 public:
  Ref<Image> buttonImage;
  Event<> OnClickListener;

  bool Selected() const { return selected_; }
  void SetSelected(bool judge);

  /// Keeps the press from the section, which would slide away under the finger.
  void OnPointerDown(const PointerEvent& /*event*/) override {}
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  virtual bool RefusesClick() const = 0;

 private:
  bool selected_ = false;
  MonoTweenComplete tween_;
};

/// Stands for every value. Only choosing another button switches it off.
class selectButtonAll final : public selectButtonBase {
 protected:
  bool RefusesClick() const override { return Selected(); }
};

/// Stands for one value, and is covered until the player has met that.
class selectButtonNormal final : public selectButtonBase {
 public:
  Ref<Node> coverOb;

  bool Unlocked() const { return !coverOb->IsActive(); }
  void Unlock() { coverOb->SetActive(false); }

 protected:
  bool RefusesClick() const override { return !Unlocked(); }
};

}  // namespace game
