#pragma once

#include <functional>
#include <vector>

#include "core/game.hpp"
#include "tutorial/pages/scripted_page.hpp"
#include "tutorial/tutorial_name.hpp"

namespace game {

/// What a page's builder draws on. Everything in it lives as long as the page, so the page's own
/// callbacks may capture it by reference.
struct TutorialPage {
  static constexpr float kWidth = 860;

  /// Where a page class goes: `page.root.Add<TutorialContents::bag0>()`.
  Node& root;
  /// The illustration, `kWidth` wide, with its origin in the middle. It clips what it holds.
  Node& art;
  /// The page's text, for setting its variables.
  Label& text;

  /// Gives the page a loop without a class of its own. `steps` runs when it is first shown.
  void Animate(std::function<void(TutorialContents::ScriptedPage&)> steps) const;
};

struct PagePlan {
  /// The height of the illustration; 0 for a page of text alone.
  float artHeight = 0;
  std::function<void(const TutorialPage&)> build;
};

/// Collects the tutorials' pages while the scene is built:
///
///     book.Add(TutorialName::Bag, {{420, DrawFillingBag}, {480, DrawFullBag}, {}});
///
/// The title is the entry "Bag_Title" of the table "Tutorial", and the pages' texts are "Bag_0",
/// "Bag_1" and so on. A page is built only when its tutorial is first played.
class TutorialBook {
 public:
  explicit TutorialBook(Node& detailArea) : detailArea_(detailArea) {}

  void Add(TutorialName name, const std::vector<PagePlan>& pages);

 private:
  Node& detailArea_;
};

}  // namespace game
