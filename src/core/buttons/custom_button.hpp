#pragma once

#include "core/game.hpp"
#include "engine/ui/pointer_event.hpp"

namespace game {

/// The button of nearly every screen. Its node must carry an `Image`.
class CustomButton : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler {
 public:
  enum class ButtonSoundType { None, Decide, Cancel, Sub };

  Event<> OnClickListener;
  Event<> OnUpListener;
  Event<> OnDownListener;
  /// Played after the click's listeners; a click that nobody listens to is silent.
  ButtonSoundType buttonSoundType = ButtonSoundType::Decide;
  /// Whether the button greys itself while it is not interactable.
  bool autoSetLooks = true;

  /// While false the button ignores every pointer event.
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);

  void RemoveAllClickEvent() { OnClickListener.Clear(); }
  void RemoveAllUpEvent() { OnUpListener.Clear(); }
  void RemoveAllDownEvent() { OnDownListener.Clear(); }
  /// The present click listeners as one callback; empty when there are none.
  Action GetOnClickAction() const { return OnClickListener.AsFunction(); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  virtual void SetLooks();
  virtual void PointerClickMethod();
  virtual void PointerDownMethod() { OnDownListener.Raise(); }
  virtual void PointerUpMethod() { OnUpListener.Raise(); }

  Image& OwnImage() const;

 private:
  bool interactable_ = true;
};

/// A button that is never seen, only pressed.
class CustomButtonTransparent : public CustomButton {
 protected:
  void SetLooks() override;
};

}  // namespace game
