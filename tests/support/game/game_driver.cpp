/*
 * Starts the whole game on edited saves and moves the player through the field with the real arrow
 * buttons. Notices can come up at almost any moment and take over the screen, so the walking and
 * waiting steps watch for them, dismiss them and carry on. WarpTo is the shortcut that skips
 * walking. When the scene is torn down, an audit checks the saves that the test leaves behind.
 */
#include "support/game/game_driver.hpp"

#include <array>

#include "app/game_scene.hpp"
#include "engine/base/log.hpp"
#include "ground/drops/drop_item_creator.hpp"
#include "ground/grid/ground_block_base.hpp"
#include "ground/grid/ground_blocks.hpp"
#include "ground/grid/ground_manager.hpp"
#include "player/player_manager.hpp"
#include "state/save/save_limits.hpp"
#include "state/save/save_manager.hpp"
#include "state/startup/game_manager.hpp"
#include "state/startup/state_fitting.hpp"
#include "tutorial/notices/screen_top_notice_manager.hpp"

namespace game {
namespace {

// Indexed by the value of Direction, so the order must match that enum.
constexpr std::array kArrows{"arrows/up", "arrows/right", "arrows/down", "arrows/left"};
constexpr std::array kNoticeButtons{"tutorial/advance", "discovery/close", "got_amulet/close",
                                    "got_case/close"};
constexpr float kNoticePoll = 0.25f;
constexpr int kMostNoticePolls = 2000;

bool NoticeIsUp() { return ScreenTopNoticeManager::Entity().WhileAnim(); }

/// Fails a story that ends in a state which the next start would throw away as damaged.
class SaveAudit : public Component {
 public:
  // Each save is checked in its own try, so one damaged save does not hide the next, and no
  // std::exception leaves the destructor. The logged error is what fails the test.
  ~SaveAudit() override {
    for (const SaveData* saveData : SaveManager::All()) {
      try {
        saveData->Check(SaveLimits::Current());
      } catch (const std::exception& error) {
        Log::Error(std::string(saveData->ClassName()) + " would not load: " + error.what());
      }
    }
  }
};

}  // namespace

void GameDriver::StartGame(const Action& editSaves) {
  // The pending edit lives behind a shared pointer, so copies of this builder share it. The first
  // build takes it out and leaves it empty; a later build finds nothing to run.
  Start([pending = std::make_shared<Action>(editSaves)](Node& root) {
    if (const Action edit = std::exchange(*pending, {})) {
      // Subscribed before the scene is built, so the listener is in place when the load is
      // announced. FitLoadedState follows the edit, to work on the edited values.
      GameManager::OnLoadedListener.Subscribe([edit] {
        edit();
        FitLoadedState();
      });
    }
    BuildGameScene(root);
    root.AddChild("save_audit").Add<SaveAudit>();
  });
}

void GameDriver::StartPastTutorials(const Action& editSaves) {
  StartGame([editSaves] {
    std::vector<bool>& played = SaveManager::saveDataGeneral->TutorialPlayed;
    played.assign(played.size(), true);
    std::vector<int>& found = SaveManager::saveDataStatistics->GetOre;
    // Index 0 is left alone. Counts already above 1 are kept.
    for (size_t ore = 1; ore < found.size(); ++ore) found[ore] = std::max(found[ore], 1);
    if (editSaves) editSaves();
  });
}

void GameDriver::DismissNotices() {
  for (int polls = 0; NoticeIsUp(); ++polls) {
    // 2000 polls of 0.25 seconds allow about 500 seconds of waiting in all.
    if (polls == kMostNoticePolls) Fail(Aim::Line::current(), "A notice will not close");
    for (const char* button : kNoticeButtons) {
      // A notice may offer no button yet, for example while it is still moving; the loop then just
      // waits for the next poll.
      if (CanTap(button)) Tap(button);
    }
    Wait(kNoticePoll);
  }
}

Cell GameDriver::PlayerCell() { return PlayerManager::Entity().playerPos; }

void GameDriver::Go(Direction dir, int cells, float limit) {
  // The goal is fixed before the first step. If a notice breaks off a walk of 5 cells after 2, the
  // next round holds the arrow for the remaining 3.
  const Cell goal = PlayerCell() + DirectionExt::ToV2Int(dir) * cells;
  const PlayerManager& player = PlayerManager::Entity();
  do {
    DismissNotices();
    if (PlayerCell() != goal) {
      // The player's cell changes when the last step begins; the arrow is let go right then.
      HoldUntil(
          kArrows[static_cast<size_t>(dir)], [&] { return PlayerCell() == goal || NoticeIsUp(); },
          limit);
    }
    // Needed because the goal cell is reached while the last step is still running. A notice also
    // ends the wait, since the player may not come to rest until it is dismissed.
    WaitUntil([&] { return !player.WhileAction() || NoticeIsUp(); });
  } while (NoticeIsUp());
}

void GameDriver::WalkToColumn(int x) {
  // Zero steps still go through Go, which dismisses notices and waits for the player to rest.
  const int steps = x - PlayerCell().x;
  Go(steps < 0 ? Direction::Left : Direction::Right, std::abs(steps));
}

void GameDriver::WarpTo(Cell cell) {
  // The rows around the target are loaded first, so that the block lookup below can find what
  // stands there.
  GroundManager::Entity().FireLoadGroundMethod(cell.y);
  if (GroundBlockBase* block = GroundBlocks::BlockAt(cell))
    block->GroundBlockBase::DestroyBlock(false);
  PlayerManager::Entity().WarpPlayer(cell);
  Step(2);
  DismissNotices();
}

void GameDriver::CollectDrops() {
  do {
    DismissNotices();
    WaitUntil([] { return DropItemCreator::InFlight() == 0 || NoticeIsUp(); });
  } while (NoticeIsUp());
}

}  // namespace game
