/*
 * Turns page plans into tutorial windows whose pages are built late. Add creates an inactive
 * window node and gives it one template for each plan. When called, a template builds the page's
 * root, art and text, and then runs the plan's draw function.
 */
#include "tutorial/pages/tutorial_book.hpp"

#include <fmt/format.h>

#include "core/kit/surfaces.hpp"
#include "engine/render/canvas.hpp"
#include "tutorial/window/tutorial_window.hpp"

namespace game {
namespace {

constexpr float kMaxPageHeight = 1220;
constexpr float kArtBorder = 6;
constexpr float kTextGap = 30;
constexpr float kTextMargin = 10;
constexpr kit::TextStyle kPageText = kit::kParagraph.Size(44);

/// The frame lies over the illustration and hides its square corners.
Node& BuildArt(Node& page, float height) {
  // With a height of 0 the picture is switched off but still built, so a page of text alone has an
  // art node for TutorialPage to refer to.
  Node& area = kit::Box(page, "picture", kit::TopBand(0, height)).SetActive(height > 0);
  kit::Plate(area, "back", kit::Fill(), "ui/inset_paper");
  Node& art = kit::Box(area, "art", kit::Fill(kArtBorder));
  art.Add<RectMask>();
  kit::Plate(area, "frame", kit::Fill(), "ui/rounded_outline", kit::kInk).SetPatternScale(0.75f);
  return art;
}

tutorialSubWindow& BuildPage(Node& window, TutorialName name, int index, const PagePlan& plan) {
  Node& root = kit::Box(window, fmt::format("page{}", index), kit::TopBand(0, 0).Pivot({0.5f, 1}));
  root.SetActive(false);
  Node& art = BuildArt(root, plan.artHeight);

  const std::string key = fmt::format("{}_{}", TutorialWindow::GetLoc_KeyLabelBase(name), index);
  // Art 420 high puts the text 450 below the page's top; without art the text starts at the top.
  const float top = plan.artHeight > 0 ? plan.artHeight + kTextGap : 0;
  Label& text = kit::Text(root, "text", kit::Fill(kTextMargin, top, kTextMargin, 0),
                          LocString(TutorialWindow::Loc_TableLabel, key), kPageText);

  auto& page = root.Add<tutorialSubWindow>();
  page.text = text;
  page.maxHeight = kMaxPageHeight;
  // Comes last, because the builder receives the finished root, art and text.
  if (plan.build) plan.build({root, art, text});
  return page;
}

}  // namespace

void TutorialPage::Animate(std::function<void(TutorialContents::ScriptedPage&)> steps) const {
  root.Add<TutorialContents::ScriptedPage>().steps = std::move(steps);
}

void TutorialBook::Add(TutorialName name, const std::vector<PagePlan>& pages) {
  if (pages.empty()) throw std::invalid_argument("A tutorial needs at least one page");
  Node& node = kit::Box(detailArea_, TutorialWindow::GetLoc_KeyLabelBase(name)).SetActive(false);
  auto& window = node.Add<TutorialWindow>();
  window.tutorialName = name;
  for (const PagePlan& plan : pages) {
    const int index = window.GetSubWindosCount();
    // Captures copies, since the caller's list of plans may be gone by the time the template runs.
    window.pageTemplates.push_back([name, index, plan](Node& parent) -> tutorialSubWindow& {
      return BuildPage(parent, name, index, plan);
    });
  }
}

}  // namespace game
