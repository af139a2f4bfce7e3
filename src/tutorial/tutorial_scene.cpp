/*
 * Assembles the tutorial system on the stage: the managers, a canvas that carries Tutorial and
 * TutorialManager, one window shared by all tutorials, and last the tutorials themselves. The
 * canvas starts disabled and the window at scale 0, so building it shows nothing.
 */
#include "tutorial/tutorial_scene.hpp"

#include "core/kit/buttons.hpp"
#include "core/scene/stage_layers.hpp"
#include "engine/render/canvas.hpp"
#include "engine/ui/key_binding.hpp"
#include "tutorial/notices/notice_scene.hpp"
#include "tutorial/notices/screen_top_notice_manager.hpp"
#include "tutorial/pages/all_tutorials.hpp"
#include "tutorial/pages/tutorial_book.hpp"
#include "tutorial/window/tap_rhythm.hpp"
#include "tutorial/window/tutorial.hpp"
#include "tutorial/window/tutorial_back_button.hpp"
#include "tutorial/window/tutorial_window.hpp"

namespace game {
namespace {

using namespace kit;

// The window's margins around its pages.
constexpr float kSide = 60;
constexpr float kAbove = 104;
constexpr float kBelow = 68;

LocString TutorialText(std::string key) {
  return LocString(TutorialWindow::Loc_TableLabel, std::move(key));
}

tutorialBackButton& BuildBackButton(Node& parent, Tutorial& tutorial) {
  CustomButton& button =
      Button(parent, "advance", Bottom(0, 150, 480, 150), {.text = TutorialText("Next")});
  button.autoSetLooks = false;
  Node& node = button.GetNode().SetScale(0);
  node.Add<KeyBinding>(Key::Enter, Key::Escape);
  auto& back = node.Add<tutorialBackButton>();
  back.tutorial = tutorial;

  Node& next = CaptionOf(button).GetNode();
  // A child of the "Next" caption, so hiding the caption hides the arrow too.
  Picture(next, "arrow", Right(10, 0, 56, 56), "icons/triangle_right");
  back.nextOb = next;
  // Takes over the offsets and font size of the "Next" caption, so that one label can replace the
  // other in the same place.
  back.closeOb = Text(node, "close", {{0, 0}, {1, 1}, next.OffsetMin(), next.OffsetMax()},
                      TutorialText("Close"), kOutlined.Size(CaptionOf(button).FontSize()))
                     .GetNode()
                     .SetActive(false);
  return back;
}

}  // namespace

Tutorial& BuildTutorialsAndNotices(const StageLayers& layers) {
  layers.managers.AddChild("notice_queue").Add<ScreenTopNoticeManager>();
  layers.managers.AddChild("tap_rhythm").Add<TapRhythm>();
  BuildItemNotices(layers.root);

  Node& canvas = AddCanvas(layers.root, "tutorial", Layer::Tutorial);
  canvas.Require<Canvas>().SetEnabled(false);
  auto& tutorial = canvas.Add<Tutorial>();
  // Added after Tutorial, because TutorialManager::OnCreate requires that component on the same
  // node.
  canvas.Add<TutorialManager>();
  canvas.Add<tutorialTestDebug>();

  // The size holds the page width and the margins, 860 + 2 * 60 = 980 wide and 104 + 68 = 172
  // high, which leaves no height for a page yet.
  const WindowParts window =
      Window(AddSafeArea(canvas), "window",
             Center(0, 110, TutorialPage::kWidth + 2 * kSide, kAbove + kBelow),
             TutorialText("TitleBase").With("TutorialName", ""));
  tutorial.openTutorial = AudioClip::Load("effects/notice");
  tutorial.backPanelImage = window.veil;
  tutorial.backPanelImage->SetAlpha(0);
  tutorial.localizeStringEvent_Title = window.title;
  tutorial.windowRTM = window.body.SetScale(0);
  tutorial.detailRTM = Box(window.body, "pages", Fill(kSide, kAbove, kSide, kBelow));
  tutorial.detailRTM->Add<RectMask>();
  tutorial.tutorialBackButton = BuildBackButton(window.root, tutorial);
  tutorial.waitFill = Bar(window.root, "reading", Bottom(0, 211, 320, 28), kGreen);
  // The fill is only the moving part, so its parent is hidden to take away the whole bar.
  tutorial.waitFill->GetNode().Parent()->SetActive(false);

  // The book can be a local: the windows live on nodes under `detailRTM`, and their page templates
  // do not refer to the book. It needs `detailRTM` to be set first.
  TutorialBook book(*tutorial.detailRTM);
  AddAllTutorials(book);
  return tutorial;
}

}  // namespace game
