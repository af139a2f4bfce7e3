/*
 * Writes a caption with a smaller, bracketed hint beneath it, on the first frame and again at each
 * change of locale. Subclasses replace only the hint.
 */
#include "core/buttons/long_press_button_text.hpp"

#include <fmt/core.h>

#include "engine/text/label.hpp"

namespace game {
namespace {

constexpr float kFontSize = 60;
constexpr float kSmallestFontSize = 30;
constexpr float kLineSpacing = -45;

}  // namespace

void longPressButtonText::OnFirstFrame() {
  SetText();
  Locale::changed.Subscribe(this, [this](Locale) { SetText(); });
}

void longPressButtonText::SetText() {
  // Without a label or a caption, the present text is left as it is.
  if (!buttonText || buttonStrLocString.IsEmpty()) return;
  buttonText->SetAutoSize(kSmallestFontSize, kFontSize).SetLineSpacing(kLineSpacing);
  buttonText->SetText(fmt::format("{}\n<size=60%>({})", buttonStrLocString.Resolve(), GetAddStr()));
}

std::string longPressButtonText::GetAddStr() const { return Localize("Common", "LongPress"); }

std::string longPressRepeatButtonText::GetAddStr() const {
  return Localize("Common", "KeepLongPress");
}

}  // namespace game
