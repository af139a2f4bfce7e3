/*
 * Runs a page's loop from a function, `steps`, and collects the actions that undo its changes, so
 * that a replay begins from the same state.
 */
#include "tutorial/pages/scripted_page.hpp"

#include "engine/render/image.hpp"
#include "engine/text/label.hpp"

namespace game::TutorialContents {

void ScriptedPage::ChangeSprite(Image& image, std::string_view sprite) {
  // The old sprite is read while the sequence is built and not when the step plays, so two changes
  // of one image both restore the sprite it started with.
  OnReset([&image, first = image.GetSprite()] { image.SetSprite(first); });
  seq.Call([&image, next = Sprite::Load(sprite)] { image.SetSprite(next); });
}

void ScriptedPage::Tap(Image& finger, Action onTap) {
  OnReset([&finger] { ResetFinger(finger); });
  FingerAnim(finger, 0.6f, 0.6f, std::move(onTap));
}

void ScriptedPage::ChangeText(Label& label, std::string text) {
  OnReset([&label, first = label.Text()] { label.SetText(first); });
  seq.Call([&label, text = std::move(text)] { label.SetText(text); });
}

void ScriptedPage::CreateSeq() {
  windowBase::CreateSeq();
  steps(*this);
}

void ScriptedPage::ResetValueMethod() {
  for (const Action& reset : resets_) reset();
}

}  // namespace game::TutorialContents
