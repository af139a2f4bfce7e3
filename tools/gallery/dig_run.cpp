/*
 * Shoots the first moments of a game, then the player digging at several depths with different
 * equipment. The opening follows an ordinary start from the welcome card to the first dig, while
 * the other scenarios skip the tutorials. The enchanted and busy runs put on their equipment in
 * the callback given to StartPastTutorials. Shots of a dig in progress go through
 * ShootWhileDigging, which releases the arrow again for the next step.
 */
#include "base/buildings/building_sites.hpp"
#include "core/data/totem/totem_data.hpp"
#include "gallery.hpp"
#include "player/camera/ground_zoom_ui.hpp"
#include "player/player_manager.hpp"
#include "support/game/equip_samples.hpp"

namespace game {
namespace {

const GalleryScenario kOpening("opening", [](Gallery& gallery) {
  gallery.StartGame();
  // The welcome card is open, and the bar where its button will come fills.
  gallery.Wait(3.3f);
  gallery.Shot("welcome_reading");
  gallery.DismissNotices();
  // Waits on the model's height, not on time, so that the shot catches the fall itself. The waits
  // after it count from this moment.
  gallery.WaitUntil([&] { return gallery.Find("player/model").WorldPosition().y < 4; });
  gallery.Shot("falling");
  gallery.Wait(0.8f);
  gallery.Shot("landed");
  gallery.Wait(1);
  gallery.Shot("down_only");
  gallery.DigDown(2);
  gallery.Wait(1);
  gallery.Shot("first_dig");
});

// The arrow stays pressed until Release, and waiting for WhileDig puts the shot 0.3 seconds into a
// dig that has begun. A block must therefore lie in the arrow's direction.
void ShootWhileDigging(Gallery& gallery, const char* arrow, const char* name) {
  gallery.Press(arrow);
  gallery.WaitUntil([] { return PlayerManager::Entity().WhileDig(); });
  gallery.Wait(0.3f);
  gallery.Shot(name);
  gallery.Release();
  gallery.Wait(0.5f);
}

const GalleryScenario kDigRun("dig_run", [](Gallery& gallery) {
  gallery.StartPastTutorials();
  gallery.WalkToColumn(sites::kEquip.column);
  gallery.Wait(1);
  gallery.Shot("surface");
  gallery.WalkToColumn(0);
  gallery.DigDown(7);
  ShootWhileDigging(gallery, "arrows/down", "down");
  ShootWhileDigging(gallery, "arrows/right", "right");
  // Moves out of the column dug from the surface, so that the up arrow meets a block and not the
  // open shaft.
  gallery.Go(Direction::Left, 3);
  ShootWhileDigging(gallery, "arrows/up", "up");
  gallery.Find<groundZoomUI>("run").UnlockZoomButton();
  gallery.Press("zoom/button");
  gallery.Wait(1);
  gallery.Shot("zoom");
});

const GalleryScenario kEnchanted("dig_enchanted", [](Gallery& gallery) {
  gallery.SetScreenHeight(2340);
  gallery.StartPastTutorials([] {
    EquipGimlo(
        90, 2,
        {Enchant("CriticalChanceUp", 3), Enchant("CriticalTorch", 3), Enchant("DigSpeedUp", 2)});
    EquipTotems({TotemDataList::Entity().powerTotem, TotemDataList::Entity().pierceTotem});
    EquipBlessings({BlessingOf("DigSpeedUp"), BlessingOf("CriticalChanceUp")});
  });
  gallery.Wait(0.3f);
  gallery.Shot("announced");
  gallery.WarpTo({0, -205});
  // Depth is negative y: eight cells down from -205 is about -213.
  gallery.DigDown(8);
  ShootWhileDigging(gallery, "arrows/down", "deep");
});

const GalleryScenario kBusy("dig_busy", [](Gallery& gallery) {
  gallery.StartPastTutorials([] {
    EquipGimlo(1200, 6,
               {Enchant("CriticalChanceUp", 3), Enchant("CriticalChanceUp", 3), Enchant("Guts", 3),
                Enchant("Master", 3), Enchant("CriticalSpeed", 2), Enchant("QuickStart"),
                Enchant("Efficiency", 3), Enchant("Speedy"), Enchant("BoostStart")});
    EquipTotems({TotemDataList::Entity().growthTotem, TotemDataList::Entity().powerTotem});
  });
  gallery.Wait(2);
  gallery.WarpTo({0, -850});
  gallery.DigDown(3);
  ShootWhileDigging(gallery, "arrows/down", "down");
  gallery.Go(Direction::Right, 2);
  ShootWhileDigging(gallery, "arrows/right", "right");
});

}  // namespace
}  // namespace game
