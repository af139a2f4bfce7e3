/*
 * Builds the recycling screen: a meter card on top, the shared case list under it and a confirm
 * button, all wired into the menu component that is returned. The meter's own code sets the bars
 * from the saved count later, so their look here is only a starting state.
 */
#include "base/smith/recycle/recycle_scene.hpp"

#include "base/smith/recycle/recycle_gimlo_case_menu.hpp"
#include "base/smith/recycle/recycle_meter.hpp"
#include "base/smith/smith_screens.hpp"
#include "core/kit/surfaces.hpp"
#include "menu/framework/menu_scene.hpp"
#include "menu/lists/lists_scene.hpp"

namespace game {
namespace {

using namespace kit;

// Used for both the card and the room kept above the list, so the two change together.
constexpr float kMeterHeight = 220;

Image& BuildReward(Node& parent) { return Picture(parent, "reward", Sized(120, 120)); }

recycleMeter& BuildMeter(Node& screen) {
  Node& card = Card(screen, "meter", TopBand(kMenuTitleRoom + 6, kMeterHeight, 40));
  auto& meter = card.Add<recycleMeter>();
  meter.recycleSound = AudioClip::Load("effects/recycle");
  meter.createItemSound = AudioClip::Load("effects/reward");

  Node& steps = Box(card, "steps", Left(30, 4, 510, 160));
  for (int i = 0; i < recycleMeter::MaxMeterValue; ++i) {
    Node& step = Well(steps, "step", Column(i, recycleMeter::MaxMeterValue, 14));
    Picture(step, "mark", Fill(32), "icons/recycle").SetAlpha(0.25f);
    // The column number is also the index in `fillBar`, which makes the bars fill in column order.
    // The faint mark beneath shows through while a bar is scaled to 0.
    meter.fillBar[i] = Picture(step, "fill", Fill(12), "items/gimlo_case").GetNode();
  }
  Picture(card, "arrow", Left(566, 4, 96, 96), "icons/forward");
  Node& tray = Plate(card, "tray", Right(18, 4, 300, 184), "ui/grid_board").GetNode();
  Picture(tray, "gift", Sized(120, 120), "icons/gift").SetAlpha(0.3f);

  auto& reward = Box(card, "rewards", Center(0, 114, 0, 0)).Add<recycleGetItem>();
  reward.itemTemplate = BuildReward;
  // Weights in the order of `Reward`, adding up to 100: one, two or three hammers, a smith level,
  // an orb. At the maximum smith level its 22 is redrawn, leaving 78, so one hammer comes up in 40
  // of 78 draws, about 51%.
  reward.percentCalc = {.percent = {40, 24, 10, 22, 4}};
  meter.recycleGetItem = reward;
  return meter;
}

}  // namespace

smithMenuBase& BuildRecycle(Node& page, BuildingMenuManager& menus) {
  Node& screen = AddSmithScreen(page, "recycle", "Recycle");
  AddHelpButton(screen, TutorialName::RecycleGimloCase);
  auto& menu = screen.Add<recycleGimloCaseMenu>();
  // Other menus can use the same list, which is why the menu closes it on leaving.
  menu.bagGimloCaseList = SharedGimloCaseList(menus);
  menu.listParent = AddListParent(screen, kMeterHeight + 16);
  menu.recycleMeter = BuildMeter(screen);
  menu.decideButton = AddConfirmButton(screen, "Recycle_Do");
  return menu;
}

}  // namespace game
