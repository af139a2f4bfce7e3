/*
 * Builds a tutorial's pages from their templates on first showing, and shows and measures them by
 * child index. That index follows the order of pageTemplates, so the node must hold no other
 * children.
 */
#include "tutorial/window/tutorial_window.hpp"

#include "engine/text/label.hpp"

namespace game {

float tutorialSubWindow::FitHeight() {
  const Node& box = text->GetNode();
  // The text box stretches with the page, so taking off its extra size turns the text's height
  // into the page's.
  const float wanted = text->PreferredHeight(box.Size().x) - box.ExtraSize().y;
  // Rounded up before the cap: 310.2 gives 311, or 300 when maxHeight is 300.
  return GetNode().SetHeight(std::min(std::ceil(wanted), maxHeight)).Size().y;
}

void tutorialSubWindow::SwitchStats() {
  Node& page = GetNode().SetActive(!GetNode().IsActive());
  if (page.IsActive()) page.GetAbove<TutorialWindow>()->SetActive(true);
}

std::string TutorialWindow::GetLoc_KeyLabelBase(TutorialName name) {
  return std::string(ToString(name));
}

std::string TutorialWindow::GetLoc_KeyLabel_Title(TutorialName name) {
  return GetLoc_KeyLabelBase(name) + "_Title";
}

LocString TutorialWindow::Title(TutorialName name) {
  return LocString(Loc_TableLabel, GetLoc_KeyLabel_Title(name));
}

void TutorialWindow::SetActive(bool active) {
  if (active && GetNode().ChildCount() == 0) {
    for (const auto& pageTemplate : pageTemplates) Instantiate(pageTemplate, GetNode());
  }
  GetNode().SetActive(active);
}

void TutorialWindow::SetSubWindowActive(bool judge, int index) {
  GetNode().Child(index).SetActive(judge);
}

float TutorialWindow::GetSubWindowHeight(int index) {
  return GetNode().Child(index).Require<tutorialSubWindow>().FitHeight();
}

}  // namespace game
