/*
 * Shoots the notices for found items, a page of amulet cards and the pages of the tutorials. They
 * all play on the small stage of BuildNoticeStage, where a notice can be called up directly
 * without earning it. ShootAndPress then waits for the notice, shoots it and closes it, which
 * leaves the stage free for the next one. The tutorial scenarios are made in a loop over the
 * names, so a new tutorial gets its own scenario.
 */
#include <deque>

#include "core/kit/surfaces.hpp"
#include "core/scene/stage_layers.hpp"
#include "engine/scene/scene.hpp"
#include "gallery.hpp"
#include "state/items/case_creators.hpp"
#include "state/items/views/item_panels_scene.hpp"
#include "support/game/notice_stage.hpp"
#include "support/game/sample_amulet.hpp"
#include "tutorial/notices/get_amulet_manager.hpp"
#include "tutorial/notices/screen_top_notice_manager.hpp"
#include "tutorial/window/tutorial.hpp"
#include "tutorial/window/tutorial_window.hpp"

namespace game {
namespace {

using Bonus = AmuletInfo::BonusEffectType;
using Curse = AmuletInfo::CurseState;

// The button counts as tappable before the notice has settled, hence the extra 0.8 seconds. The
// wait after the tap lets the notice close before the caller starts another.
void ShootAndPress(Gallery& gallery, const std::string& button, std::string_view name) {
  gallery.WaitUntil([&] { return gallery.CanTap(button); });
  gallery.Wait(0.8f);
  gallery.Shot(name);
  gallery.Tap(button);
  gallery.Wait(0.5f);
}

const GalleryScenario kNotices("notices", [](Gallery& gallery) {
  gallery.Start(BuildNoticeStage);
  // Marked as played before the first notice, so that the tutorial counts as seen when the enchant
  // is discovered.
  TutorialManager::TutorialPlayed(TutorialName::EnchantGroup) = true;
  NewDiscoveryManager::Entity().PlayDiscovery(3, true);
  ShootAndPress(gallery, "discovery/close", "ore");
  NewDiscoveryManager::Entity().PlayDiscovery(15, false);
  ShootAndPress(gallery, "discovery/close", "enchant");
  GetOreTreeCaseManager::Entity().PlayGetOreTreeCase(OreTreeCaseCreator::CreateOreTreeCase(18));
  ShootAndPress(gallery, "got_case/close", "case");

  for (const auto& [bonus, name] :
       {std::pair{Bonus::None, "amulet"}, {Bonus::Enchant, "enchanted"}, {Bonus::Totem, "totem"}}) {
    GetAmuletManager::Entity().PlayGetAmulet(SampleAmulet(bonus));
    ShootAndPress(gallery, "got_amulet/close", name);
  }
  GetAmuletManager::Entity().PlayGetAmulet(SampleAmulet(Bonus::Totem, Curse::Curse));
  // Catches the cursed amulet partway through its reveal; ShootAndPress takes the second picture
  // once the notice can be closed.
  gallery.Wait(4.1f);
  gallery.Shot("reveal");
  ShootAndPress(gallery, "got_amulet/close", "cursed");
});

void BuildAmuletCards(Node& root) {
  const std::vector amulets{SampleAmulet(Bonus::None), SampleAmulet(Bonus::Enchant, Curse::Purify),
                            SampleAmulet(Bonus::Totem), SampleAmulet(Bonus::Totem, Curse::Curse)};
  Node& page = kit::Box(AddCanvas(root, "cards", Layer::BuildingMenu), "page", kit::Fill(40));
  for (int i = 0; i < std::ssize(amulets); ++i) {
    AmuletInfo& amulet = *amulets[i];
    // Cards 1 and 3 get full power, card 0 none and card 2 four, so the power display is seen
    // empty, partly filled and full.
    amulet.currentPowerCount = i % 2 == 1 ? amulet.maxPowerCount : i * 2;
    Node& card = kit::Card(page, "card", kit::Row(i, 4, 20));
    BuildAmuletCase(card, kit::Left(30, 4, 360, 360)).Show(amulet);
    BuildAmuletPowerStar(card, kit::TopLeft(430, 36, 500, 64).Pivot({0, 0.5f})).SetDisplay(amulet);
    BuildAmuletStatsDisplay(card, kit::Fill(430, 120, 40, 40)).SetDisplay(amulet);
  }
}

const GalleryScenario kAmuletPanels("amulet_panels", [](Gallery& gallery) {
  gallery.Start(BuildNoticeStage);
  Instantiate(BuildAmuletCards, Scene::Root());
  gallery.Shot("cards");
});

void ShootTutorial(Gallery& gallery, TutorialName name) {
  gallery.Start(BuildNoticeStage);
  const TutorialWindow* window = TutorialManager::Entity().tutorial->GetTargetWindow(name);
  // A name without a window ends here with no pictures, and the scenario does not fail.
  if (!window) return;
  TutorialManager::ForcePlayTutorial(name, 0);
  // One press of the button moves on by one page. The shots share a name and are told apart by the
  // gallery's number: 01-page, 02-page.
  for (int page = 0; page < window->GetSubWindosCount(); ++page) {
    ShootAndPress(gallery, "tutorial/advance", "page");
  }
}

/// One scenario for each tutorial: "tutorial_Start" and so on.
const std::deque<GalleryScenario> kTutorials = [] {
  // Scenarios are later handed out by pointer, and a deque leaves its elements in place as it
  // grows, where a vector would move them.
  std::deque<GalleryScenario> scenarios;
  for (int i = 0; i < kTutorialNameCount; ++i) {
    const auto name = static_cast<TutorialName>(i);
    scenarios.emplace_back("tutorial_" + std::string(ToString(name)),
                           [name](Gallery& gallery) { ShootTutorial(gallery, name); });
  }
  return scenarios;
}();

}  // namespace
}  // namespace game
