/*
 * Edits one line of text held as code points, with a caret index into them and an uncommitted
 * composition shown at the caret. At most one input holds the shared `editing` reference, so
 * starting one ends the other. Typing, erasing and caret moves change this state and then call
 * Show, which rebuilds the label and restarts the blink; the late update places the caret node.
 */
#include "engine/ui/text_input.hpp"

#include "engine/base/run.hpp"
#include "engine/render/image.hpp"
#include "engine/scene/node.hpp"
#include "engine/text/label.hpp"
#include "engine/text/utf8.hpp"
#include "engine/time/clock.hpp"

namespace engine {
namespace {

constexpr float kCaretWidth = 4;
constexpr double kBlinkSeconds = 1;

RunStatic<Ref<TextInput>> editing;

// Working in code points lets the caret and the limit step over whole characters where UTF-8 would
// need several bytes.
std::u32string Decode(std::string_view text) {
  std::u32string codes;
  while (!text.empty()) codes += TakeCodePoint(text);
  return codes;
}

std::string Encode(std::u32string_view codes) {
  std::string text;
  for (const char32_t code : codes) AppendUtf8(text, code);
  return text;
}

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsControl(char32_t c) { return c < ' ' || (c >= 0x7f && c < 0xa0); }

}  // namespace

std::string TextInput::Text() const { return Encode(text_); }

void TextInput::SetText(std::string_view text) {
  text_ = Decode(text);
  caret_ = static_cast<int>(text_.size());
  Show();
}

TextInput* TextInput::Editing() { return editing->Get(); }

void TextInput::BeginEditing() {
  if (Editing() == this || !IsLive()) return;
  if (Editing()) Editing()->EndEditing();
  *editing = this;
  caret_ = static_cast<int>(text_.size());
  if (!caretNode_) {
    caretNode_ = label->GetNode().AddChild("caret");
    caretNode_->Add<Image>().SetColor(label->GetColor()).raycastTarget = false;
  }
  Show();
}

void TextInput::EndEditing() {
  // This makes the call harmless on an input that is not being edited, as when OnDisable makes it.
  // Past this line the caret node exists, because BeginEditing made it.
  if (Editing() != this) return;
  *editing = nullptr;
  // An unfinished composition is dropped and is not part of the text that `editEnded` carries.
  composition_.clear();
  caretNode_->SetActive(false);
  Show();
  editEnded.Raise(Text());
}

void TextInput::OnPointerClick(const PointerEvent&) {
  if (interactable) BeginEditing();
}

void TextInput::Type(std::string_view text) {
  composition_.clear();
  const size_t before = text_.size();
  for (const char32_t character : Decode(text)) {
    // Each character is tested against the text as grown so far, so a long paste is cut off at the
    // limit. Typing "ab" at caret 1 of "xy" gives "xaby" with the caret at 3.
    if (Accepts(character)) text_.insert(text_.begin() + caret_++, character);
  }
  Show();
  if (text_.size() != before) changed.Raise(Text());
}

void TextInput::Compose(std::string_view text) {
  composition_ = Decode(text);
  Show();
}

void TextInput::PressKey(Key key) {
  // While a word is being composed the keys are the input method's.
  if (!composition_.empty()) return;
  const int length = static_cast<int>(text_.size());
  switch (key) {
    case Key::Enter:
    case Key::Escape:
      return EndEditing();
    case Key::Backspace:
      // At the start of the text this passes -1, which Erase ignores, as it does Delete's index at
      // the end.
      return Erase(caret_ - 1);
    case Key::Delete:
      return Erase(caret_);
    case Key::Left:
    case Key::Right:
      caret_ = std::clamp(caret_ + (key == Key::Left ? -1 : 1), 0, length);
      break;
    case Key::Home:
    case Key::Up:
      caret_ = 0;
      break;
    case Key::End:
    case Key::Down:
      caret_ = length;
      break;
  }
  Show();
}

void TextInput::OnLateUpdate() {
  if (Editing() != this) return;
  // The caret shows in the first half of each period: 2.3 seconds after an edit the remainder is
  // 0.3 and it is visible, at 2.7 it is hidden.
  const double blink = std::fmod(Clock::RealNow() - lastEditTime_, kBlinkSeconds);
  caretNode_->SetActive(blink < kBlinkSeconds / 2)
      .SetSize({kCaretWidth, label->FittedFontSize()})
      .SetPosition(label->CaretPosition(caret_ + static_cast<int>(composition_.size())));
}

void TextInput::OnDisable() {
  Control::OnDisable();
  EndEditing();
}

bool TextInput::Accepts(char32_t character) const {
  if (characterLimit > 0 && std::ssize(text_) >= characterLimit) return false;
  switch (filter) {
    case TextFilter::Alphanumeric:
      return IsDigit(character) || IsLetter(character);
    case TextFilter::Integer:
      // Nothing may go in front of a leading minus: with "-5" and the caret at 0, a typed 3 is
      // refused.
      if (caret_ == 0 && text_.starts_with('-')) return false;
      return IsDigit(character) || (character == '-' && caret_ == 0);
    case TextFilter::Any:
      // Masked text skips the font test because only stars are drawn.
      return !IsControl(character) && (masked || Label::CanDraw(character));
  }
}

void TextInput::Erase(int index) {
  if (index < 0 || index >= std::ssize(text_)) return;
  text_.erase(index, 1);
  caret_ = index;
  Show();
  changed.Raise(Text());
}

void TextInput::Show() {
  std::u32string shown = text_;
  // The composition goes in before the masking, so it is starred too, and it hides the
  // placeholder.
  shown.insert(caret_, composition_);
  if (masked) shown.assign(shown.size(), '*');
  label->SetRichText(false).SetText(Encode(shown));
  if (placeholder) placeholder->SetActive(shown.empty());
  lastEditTime_ = Clock::RealNow();
}

}  // namespace engine
