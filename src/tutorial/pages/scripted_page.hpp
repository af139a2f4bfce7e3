#pragma once

#include <functional>

#include "tutorial/pages/window_base.hpp"

namespace game::TutorialContents {

/// A page whose loop is short enough to be written where its pictures are placed; see
/// `TutorialPage::Animate`.
class ScriptedPage : public windowBase {
 public:
  using windowBase::seq;

  // Steps that are undone when the loop ends.

  /// A wait, a press that runs `onTap`, and a wait until the finger lifts.
  void Tap(Image& finger, Action onTap = {});
  void ChangeSprite(Image& image, std::string_view sprite);
  /// For a label of plain text, such as a count.
  void ChangeText(Label& label, std::string text);

  /// Adds to what is done before every start and after every loop.
  void OnReset(Action action) { resets_.push_back(std::move(action)); }

  std::function<void(ScriptedPage&)> steps;

 protected:
  void CreateSeq() override;
  void ResetValueMethod() override;

 private:
  std::vector<Action> resets_;
};

}  // namespace game::TutorialContents
