/*
 * Takes pictures of the amulet workshop while working its bench step by step. One scenario solves
 * a cursed amulet, sets help chips and then wears an amulet; the other completes a starter amulet.
 * Each step acts on the screen that the one before it left, so the order cannot be changed freely.
 */
#include "base/upgrade/first_amulet.hpp"
#include "gallery.hpp"
#include "state/inventory/general_bag_items.hpp"
#include "support/game/amulet_steps.hpp"
#include "support/game/sample_amulet.hpp"

namespace game {
namespace {

const GalleryScenario kAmulet("amulet_workshop", [](Gallery& gallery) {
  gallery.StartPastTutorials();
  GeneralBagAmulet::Add(SampleAmulet(AmuletInfo::BonusEffectType::Totem));
  GeneralBagAmulet::Add(CursedAmulet());
  EnterAmuletWorkshop(gallery);
  gallery.Shot("nothing_worn");
  OpenAmuletBench(gallery);
  gallery.Shot("cursed");
  for (const ChipMove& move : kCurseSolution) {
    SetChip(gallery, move.slot, move.corner, move.turns);
    gallery.Wait(0.25f);
    // The loop variable is a reference into the array, so comparing addresses finds the second
    // move, and the picture shows the solution partly laid.
    if (&move == &kCurseSolution[1]) gallery.Shot("powering");
  }
  gallery.Wait(2);
  gallery.Shot("purifying");
  gallery.Wait(1);
  gallery.Shot("purified");
  gallery.TapWhenReady("bench/page");
  SetChip(gallery, "help_3", {2, -1});
  SetChip(gallery, "help_2", {2, 2}, 0);
  SetChip(gallery, "help_0", {0, 3});
  // This chip was already set at {2, -1}, so here it is set anew at {1, 3}.
  SetChip(gallery, "help_3", {1, 3});
  gallery.Wait(1);
  gallery.Shot("help_chips");
  gallery.Tap("bench/done");
  gallery.Wait(0.2f);
  gallery.Shot("choice");
  gallery.Tap("menus/back");
  gallery.TapWhenReady("amulet/to_wear");
  gallery.TapWhenReady("item_list/slot_0");
  gallery.Shot("equip");
  gallery.Tap("amulet/wear/action");
  gallery.Wait(0.3f);
  gallery.Shot("worn");
  OpenAmuletBench(gallery, 1);
  gallery.Shot("totem");
});

const GalleryScenario kFirstAmulet("amulet_first", [](Gallery& gallery) {
  gallery.StartPastTutorials([] { GeneralBagAmulet::Add(CreateStarterAmulet()); });
  EnterAmuletWorkshop(gallery);
  OpenAmuletBench(gallery);
  gallery.Shot("bare");
  for (const ChipMove& move : kStarterSolution)
    SetChip(gallery, move.slot, move.corner, move.turns);
  // The same finished board is pictured twice, a quarter of a second after the last chip and again
  // a second later.
  gallery.Wait(0.25f);
  gallery.Shot("full_set");
  gallery.Wait(1);
  gallery.Shot("at_rest");
});

}  // namespace
}  // namespace game
