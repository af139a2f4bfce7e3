#pragma once

#include <string>
#include <string_view>

#include "engine/ui/control.hpp"
#include "engine/ui/key.hpp"

namespace engine {

class Label;

/// Which characters a text input lets through. None lets through what the fonts cannot draw.
enum class TextFilter { Any, Alphanumeric, Integer };

/// One line of text that the player types. A click starts the editing; Enter, Escape, a press
/// elsewhere or hiding the input ends it. The text is never read as rich text.
class TextInput : public Control, public PointerClickHandler {
 public:
  /// Shows the text; the input gives it a caret.
  Ref<Label> label;
  /// Optional: shown while the text is empty.
  Ref<Node> placeholder;
  TextFilter filter = TextFilter::Any;
  /// In characters; 0 for no limit.
  int characterLimit = 0;
  /// Shows stars in place of the characters.
  bool masked = false;

  /// Both are raised by the player's editing only.
  Event<const std::string&> changed;
  Event<const std::string&> editEnded;

  std::string Text() const;
  /// Takes the text as it is, past the filter and the limit.
  void SetText(std::string_view text);

  /// The input that has the keyboard, or null.
  static TextInput* Editing();
  void BeginEditing();
  void EndEditing();

  void OnPointerClick(const PointerEvent& event) override;

  // The keyboard, as `Input` passes it on.
  void Type(std::string_view text);
  void Compose(std::string_view text);
  void PressKey(Key key);

 protected:
  void OnFirstFrame() override { Show(); }
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  bool Accepts(char32_t character) const;
  void Erase(int index);
  void Show();

  std::u32string text_;
  std::u32string composition_;
  int caret_ = 0;
  double lastEditTime_ = 0;
  Ref<Node> caretNode_;
};

}  // namespace engine
